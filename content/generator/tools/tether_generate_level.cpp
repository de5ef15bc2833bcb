// Writes a generated level of straight hooks, for benchmarks and solver tests:
//   tether_generate_level <hooks> <file.level | file.json>
// A .level file gets the level source, a .json file the scene the game loads.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/generator/StraightHooks.hpp"
#include "content/levels/LevelSceneFile.hpp"
#include "platform/services/AtomicFile.hpp"

int main(int argc, char** argv) {
  int hooks = 0;
  const std::string count = argc == 3 ? argv[1] : "";
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), hooks);
  if (argc != 3 || ec != std::errc() || end != count.data() + count.size() || hooks < 1) {
    std::fprintf(stderr, "usage: tether_generate_level <hooks, from 1> <file.level | file.json>\n");
    return 2;
  }
  const std::filesystem::path target = argv[2];
  std::string error;
  if (target.extension() == ".level") {
    error = platform::writeFileAtomically(target, content::straightHooksSource(hooks));
  } else if (target.extension() == ".json") {
    content::writeLevelScene(content::straightHooks(hooks), target.string(), &error);
  } else {
    error = target.string() + ": the file must end in .level or .json";
  }
  if (error.empty()) return 0;
  std::fprintf(stderr, "tether_generate_level: %s\n", error.c_str());
  return 1;
}
