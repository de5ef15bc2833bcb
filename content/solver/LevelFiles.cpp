/*
 * Turns levels on disk into SolverLevel values that can build their scene again and again.
 * readLevels takes the order from the main scene through levelList, finds each wanted name in it,
 * and hands the name with its position to levelFromFile or levelFromSource. Both fill in name,
 * position and branching at once and leave in `build` a closure that runs later, after the reading
 * call has returned. The closures therefore own what they need: the path of a scene file, or a
 * shared parsed source.
 */
#include "content/solver/LevelFiles.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelParser.hpp"
#include "game/GameComponents.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/FieldContext.hpp"
#include "platform/scene/SceneParser.hpp"

namespace content {

namespace {

constexpr const char* kMainScene = "Main.json";

// Filled on the first call and then shared by every scene build in the process; the platform's
// components are registered before the game's.
const platform::ComponentRegistry& sceneRegistry() {
  static const platform::ComponentRegistry registry = [] {
    platform::ComponentRegistry r;
    platform::registerPlatformComponents(r);
    game::RegisterGameComponents(r);
    return r;
  }();
  return registry;
}

bool readText(const std::filesystem::path& file, std::string* text, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

// The member `key` of `j` when it is an array (the lookup keeps pointing into `j`).
template <class Json>
const Json* arrayAt(const Json& j, const char* key) {
  // Null stands for a missing key, a value of another kind and a `j` that is no object, so callers
  // can chain lookups without checking each step.
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  return it != j.end() && it->is_array() ? &*it : nullptr;
}

// Depth first through the scene's objects, every component until `visit` returns true.
template <class Json, class Visit>
bool visitComponents(const Json* objects, const Visit& visit) {
  // An object without children passes null here, which ends the recursion.
  if (!objects) return false;
  for (const auto& object : *objects) {
    if (const Json* components = arrayAt(object, "components"))
      for (const auto& component : *components)
        if (component.is_object() && visit(component)) return true;
    if (visitComponents(arrayAt(object, "children"), visit)) return true;
  }
  return false;
}

// The first LevelManager's "scenes".
const nlohmann::json* findScenes(const nlohmann::json* objects) {
  const nlohmann::json* scenes = nullptr;
  // Stops at the first LevelManager that has a "scenes" array; one without it is passed over and
  // the search goes on.
  visitComponents(objects, [&scenes](const nlohmann::json& component) {
    if (component.value("type", std::string()) == "LevelManager") scenes = arrayAt(component, "scenes");
    return scenes != nullptr;
  });
  return scenes;
}

// The scene file's document; false with one error line.
bool parseScene(const std::filesystem::path& sceneFile, platform::Json* doc, std::string* error) {
  std::string text;
  if (!readText(sceneFile, &text, error)) return false;
  try {
    *doc = platform::Json::parse(text);
  } catch (const platform::Json::exception& e) {
    if (error) *error = sceneFile.string() + ": " + platform::jsonErrorMessage(e);
    return false;
  }
  return true;
}

// Moves open from each state: a tap on each button, alone or after each view of a pair of
// perspective antennas.
int branchingOf(int buttons, int perspectiveAntennas) {
  // The pairs are ordered, since looking from a to b is another view than from b to a. With 3
  // buttons and 2 antennas that is 3 * (2 * 1 + 1) = 9 moves; with 0 or 1 antenna the product is 0
  // and each button counts once.
  return buttons * (perspectiveAntennas * (perspectiveAntennas - 1) + 1);
}

int sceneBranching(const platform::Json& doc) {
  int buttons = 0;
  int perspective = 0;
  // The visitor returns false throughout, so the walk covers the whole scene instead of stopping
  // at a match.
  visitComponents(arrayAt(doc, "objects"), [&](const platform::Json& component) {
    const std::string type = component.value("type", std::string());
    // The kinds of button; title letters take taps too, but the solver leaves them alone.
    if (type == "Starter" || type == "Turner" || type == "Switcher") ++buttons;
    if (type == "Antena" && component.value("antenaType", std::string()) == "Perspective") ++perspective;
    return false;
  });
  return branchingOf(buttons, perspective);
}

}  // namespace

std::vector<std::string> levelList(const std::filesystem::path& scenesDir, std::string* error) {
  const std::filesystem::path mainFile = scenesDir / kMainScene;
  std::string text;
  if (!readText(mainFile, &text, error)) return {};
  // Parsing without exceptions: malformed text gives a discarded value, which is no object, so
  // arrayAt returns null and the case ends in the same error as a missing list.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* scenes = findScenes(arrayAt(doc, "objects"));
  std::vector<std::string> names;
  if (scenes)
    for (const auto& name : *scenes)
      if (name.is_string()) names.push_back(name.get<std::string>());
  if (names.empty() && error)
    *error = mainFile.string() + ": no LevelManager with a \"scenes\" list";
  return names;
}

bool levelFromFile(const std::filesystem::path& sceneFile, int position, SolverLevel* level,
                   std::string* error) {
  platform::Json doc;
  if (!parseScene(sceneFile, &doc, error)) return false;
  level->name = sceneFile.stem().string();
  level->position = position;
  // The document is needed here only for this count, but parsing it now also reports an unreadable
  // or malformed file before any build is tried.
  level->branching = sceneBranching(doc);
  // Read again for each build (a search builds its level twice): every level's parsed scene kept
  // in memory would be copied with each of the many worlds a search forks, and slow every fork.
  level->build = [sceneFile](platform::Scene& scene, std::string* buildError) {
    platform::Json sceneDoc;
    if (!parseScene(sceneFile, &sceneDoc, buildError)) return false;
    // Fresh resources for every build: they remember each mesh they make.
    platform::SceneResources resources = platform::makeSceneResources();
    platform::SceneParser parser(sceneRegistry(), resources);
    // Field errors can surface while parsing or while resolving materials. Both come before
    // parser.build, so a level that fails here never gets as far as that step.
    try {
      parser.parse(sceneDoc);
      parser.resolveMaterials(scene.engine());
    } catch (const platform::FieldError& e) {
      if (buildError) *buildError = sceneFile.string() + ": " + e.what();
      return false;
    }
    parser.build(scene);
    return true;
  };
  return true;
}

bool levelFromSource(const std::filesystem::path& sourceFile, int position, SolverLevel* level,
                     std::string* error) {
  // Shared and const: copies of the `build` closure all refer to this one parsed source, and the
  // last of them frees it.
  std::shared_ptr<const LevelSource> source;
  try {
    source = std::make_shared<const LevelSource>(readLevel(sourceFile.string()));
  } catch (const LevelSourceError& e) {
    if (error) *error = e.what();
    return false;
  }
  level->name = sourceFile.stem().string();
  level->position = position;
  const auto perspective = std::count_if(source->antennas.begin(), source->antennas.end(),
                                         [](const AntennaSource& a) { return a.type == game::AntenaType::Perspective; });
  level->branching = branchingOf(static_cast<int>(source->buttons.size()), static_cast<int>(perspective));
  // Captures the pointer by value, which keeps the source alive after this function returns.
  // Nothing is read from disk here, so the error argument stays unused.
  level->build = [source](platform::Scene& scene, std::string*) {
    buildLevel(scene, *source);
    return true;
  };
  return true;
}

bool readLevels(const LevelPlaces& places, LevelForm form, const std::vector<std::string>& names,
                int count, std::vector<SolverLevel>* levels, std::string* error) {
  const std::vector<std::string> order = levelList(places.scenesDir, error);
  // levelList has already set the error in each case where it returns an empty list.
  if (order.empty()) return false;
  std::vector<std::string> wanted = names;
  if (wanted.empty()) {
    // A count beyond the list is cut to its length: 50 asked of a list of 20 gives 20, and -1
    // gives 20 as well.
    const std::size_t n = count < 0 ? order.size() : std::min(order.size(), static_cast<std::size_t>(count));
    wanted.assign(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n));
  }
  for (const std::string& name : wanted) {
    const auto at = std::find(order.begin(), order.end(), name);
    if (at == order.end()) {
      if (error) *error = (places.scenesDir / kMainScene).string() + ": no level \"" + name + "\" in the list";
      return false;
    }
    // The position is the index in the full list, not in `wanted`: asking only for the fourth
    // level still gives it position 3.
    const int position = static_cast<int>(at - order.begin());
    SolverLevel level;
    const bool read =
        form == LevelForm::SceneFile
            ? levelFromFile(places.scenesDir / (name + ".json"), position, &level, error)
            : levelFromSource(places.sourcesDir / (name + ".level"), position, &level, error);
    if (!read) return false;
    // Levels are appended, so what the caller already had in `levels` stays, and so do those read
    // before a later one fails.
    levels->push_back(std::move(level));
  }
  return true;
}

}  // namespace content
