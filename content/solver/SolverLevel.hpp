#pragma once
#include <functional>
#include <string>

namespace platform {
class Scene;
}

namespace content {

// Fills a fresh level scene (not yet finished): a prefab builder, or a scene file read in.
// Returns false with a one-line `error` when the level cannot be built.
using LevelBuilder = std::function<bool(platform::Scene& scene, std::string* error)>;

// A level as the solver plays it: its scene name, its place in the level list (which decides
// the lives) and how to build it.
struct SolverLevel {
  std::string name;
  int position = 0;
  LevelBuilder build;
  // Moves open from each state, as the level's files tell it: the search grows with it, so that
  // solving many levels at once starts the branchiest first. 0 when not known.
  int branching = 0;
};

}  // namespace content
