#pragma once
// Shipped levels as the solver reads them, in the order of the main scene's level list.
#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/SolverLevel.hpp"

namespace content {

// Where a level comes from: its scene file as the build writes it (what ships), or its source.
enum class LevelForm { SceneFile, Source };

struct LevelPlaces {
  // The scene files: Main.json, whose level manager lists the levels, and <name>.json.
  std::filesystem::path scenesDir;
  // The level sources, <name>.level.
  std::filesystem::path sourcesDir;
};

// The level manager's `scenes` in the main scene file; empty with one error line without one.
[[nodiscard]] std::vector<std::string> levelList(const std::filesystem::path& scenesDir, std::string* error);

// The levels named in `names` (at their positions in the list), or the first `count` of the list
// when `names` is empty (all of it for a negative count). False with one error line.
[[nodiscard]] bool readLevels(const LevelPlaces& places, LevelForm form, const std::vector<std::string>& names,
                int count, std::vector<SolverLevel>* levels, std::string* error);

// A level loaded from its scene file for every replay (the text is read once).
[[nodiscard]] bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error);

// A level built from its source for every replay (the source is read once).
[[nodiscard]] bool levelFromSource(const std::filesystem::path& sourceFile, int position, SolverLevel* level,
                     std::string* error);

}  // namespace content
