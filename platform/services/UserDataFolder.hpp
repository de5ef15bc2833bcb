#pragma once
#include <filesystem>

namespace platform {

// Where settings and the log live: the command line's folder if given, else $TETHER_DATA_DIR,
// else the system's per-user folder for the game (SDL's preference path).
std::filesystem::path userDataFolder(const char* overrideFromCommandLine);

}  // namespace platform
