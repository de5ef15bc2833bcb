#pragma once
#include <filesystem>

namespace platform {

// The assets folder every loader reads from: $TETHER_ASSETS if set, else ../assets next to the
// executable's folder if it exists (a build tree), else ../share/tether/assets (an installed
// game), else the source tree's assets folder (TETHER_ASSETS_DIR). $TETHER_ASSETS is read
// on each call, so tests may point it elsewhere; the folders beside the program are looked for once.
std::filesystem::path assetsRoot();

}  // namespace platform
