// Builds level scene files from level sources:
//   tether_build_levels <source.level> <scene.json>
// A bad source gives one line naming its file, line and what is wrong, and writes nothing.
#include <iostream>
#include <string>

#include "content/levels/LevelParser.hpp"
#include "content/levels/LevelSceneFile.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tether_build_levels <source.level> <scene.json>\n";
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  try {
    std::string error;
    if (!content::writeLevelScene(content::readLevel(source), target, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  } catch (const content::LevelSourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
