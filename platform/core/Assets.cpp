#include "platform/core/Assets.hpp"

#include <cstdlib>

namespace platform {

namespace {
// Where the program's own place says the assets are; looked for once, as the program does not
// move (the menu asks for the root every frame, through the links file).
std::filesystem::path besideTheProgram() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A build tree (build/app/tether, build/assets), then an installed game (bin/tether,
    // share/tether/assets).
    const auto above = exe.parent_path().parent_path();
    for (const auto& candidate : {above / "assets", above / "share" / "tether" / "assets"})
      if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return TETHER_ASSETS_DIR;
}
}  // namespace

std::filesystem::path assetsRoot() {
  if (const char* env = std::getenv("TETHER_ASSETS"); env && *env) return env;
  static const std::filesystem::path found = besideTheProgram();
  return found;
}

}  // namespace platform
