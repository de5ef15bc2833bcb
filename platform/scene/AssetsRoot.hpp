#pragma once
#include <string>

namespace platform {

// The assets folder: $TETHER_ASSETS if set, else ../assets next to the executable if it
// exists, else the source tree's assets folder.
std::string assetsRoot();

}  // namespace platform
