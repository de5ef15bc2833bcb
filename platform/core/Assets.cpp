/*
 * Works out the assets folder, falling back to the path fixed at build time.
 */
#include "platform/core/Assets.hpp"

#include <cstdlib>

namespace platform {

std::filesystem::path assetsRoot() {
  if (const char* env = std::getenv("TETHER_ASSETS"); env && *env) return env;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two levels up: /opt/game/bin/app gives /opt/game/assets.
    const auto installed = exe.parent_path().parent_path() / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return TETHER_ASSETS_DIR;
}

}  // namespace platform
