/*
 * Takes the folder from the first source that is set, counting an empty argument or variable as
 * unset, with the current folder as last resort.
 */
#include "platform/services/UserDataFolder.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/core/Log.hpp"

namespace platform {

std::filesystem::path userDataFolder(const char* overrideFromCommandLine) {
  if (overrideFromCommandLine && *overrideFromCommandLine) return overrideFromCommandLine;
  if (const char* env = std::getenv("TETHER_DATA_DIR"); env && *env) return env;
  char* pref = SDL_GetPrefPath("tether", "Tether");
  if (!pref) {
    log::error(std::string("no per-user data folder (") + SDL_GetError() +
               "); using the current folder");
    return ".";
  }
  std::filesystem::path folder(pref);
  // The path holds its own copy, so SDL's string can be released.
  SDL_free(pref);
  return folder;
}

}  // namespace platform
