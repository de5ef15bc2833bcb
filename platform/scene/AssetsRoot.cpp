#include "platform/scene/AssetsRoot.hpp"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string assetsRoot() {
  if (const char* env = std::getenv("TETHER_ASSETS"); env && *env) return env;
  // An installed game carries its assets beside the bin folder.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path().parent_path() / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return TETHER_ASSETS_DIR;
}

}  // namespace platform
