#pragma once
#include <string_view>

namespace content {

// The content tools answer --help (or -h) anywhere on their command line with their usage.
inline bool asksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace content
