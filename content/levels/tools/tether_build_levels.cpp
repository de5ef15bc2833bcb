// Builds level scene files from level sources:
//   tether_build_levels <source.level> <scene.json>
// A bad source gives one line naming its file, line and what is wrong, and writes nothing. So does
// a level whose intended play taps what the player cannot see (content::findSightFaults), one line
// for each such tap; a level named in SIGHT_KNOWN beside ORDER (being reworked) is built with
// them as warnings, and refused once it has none, so that the list only shrinks.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelOrder.hpp"
#include "content/levels/LevelParser.hpp"
#include "content/levels/LevelSceneFile.hpp"
#include "content/solver/SightCheck.hpp"

namespace {

// The level's place in the ORDER beside its source (its lives); 0 for a level not listed there.
int positionOf(const std::filesystem::path& source) {
  const std::filesystem::path order = source.parent_path() / "ORDER";
  if (!std::filesystem::exists(order)) return 0;
  const auto names = content::readLevelOrder(order.string());
  const auto at = std::find(names.begin(), names.end(), source.stem().string());
  return at == names.end() ? 0 : static_cast<int>(at - names.begin());
}

bool knownToHide(const std::filesystem::path& source) {
  const std::filesystem::path known = source.parent_path() / "SIGHT_KNOWN";
  if (!std::filesystem::exists(known)) return false;
  const auto names = content::readLevelOrder(known.string());
  return std::find(names.begin(), names.end(), source.stem().string()) != names.end();
}

bool seenAsTapped(const content::LevelSource& level, const std::filesystem::path& source) {
  content::SolverLevel played;
  played.name = source.stem().string();
  played.position = positionOf(source);
  played.build = [&level](platform::Scene& scene, std::string*) {
    content::buildLevel(scene, level);
    return true;
  };
  std::vector<std::string> faults;
  std::string error;
  if (!content::findSightFaults(played, level.solution, &faults, &error)) {
    std::cerr << source.string() << ": " << error << "\n";
    return false;
  }
  const bool known = knownToHide(source);
  if (known && faults.empty()) {
    std::cerr << source.string() << ": every tap is seen now: take it off SIGHT_KNOWN\n";
    return false;
  }
  for (const std::string& fault : faults)
    std::cerr << source.string() << ": " << (known ? "warning: " : "") << fault << " is less than half seen\n";
  return known || faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: tether_build_levels <source.level> <scene.json>\n";
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  try {
    const content::LevelSource level = content::readLevel(source);
    if (!seenAsTapped(level, source)) return 1;
    std::string error;
    if (!content::writeLevelScene(level, target, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  } catch (const content::LevelSourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
