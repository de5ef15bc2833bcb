#pragma once
// Shipped levels as the solver reads them, in the level list's order.
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/SolverLevel.hpp"

namespace content {

// Where a level comes from: its scene file as the build writes it (what ships), or its source.
enum class LevelForm { SceneFile, Source };

struct LevelPlaces {
  // content/levels/ORDER: the level list.
  std::filesystem::path orderFile;
  // The build's assets/scenes, holding <name>.json.
  std::filesystem::path scenesDir;
  // content/levels, holding <name>.level.
  std::filesystem::path sourcesDir;
};

// The levels named in `names` (positions as in the list), or the first `count` of the list when
// `names` is empty (all of it for a negative count). False with one error line.
bool readLevels(const LevelPlaces& places, LevelForm form, const std::vector<std::string>& names,
                int count, std::vector<SolverLevel>* levels, std::string* error);

// A level loaded from its scene file for every replay (the text is read once).
bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error);

// A level built from its source for every replay (the source is read once).
bool levelFromSource(const std::filesystem::path& sourceFile, int position, SolverLevel* level,
                     std::string* error);

}  // namespace content
