/*
 * Wires a registry, resources, a loader and an engine together for each test, so that a scene load
 * by name reads JSON from a temporary folder belonging to that test. Tests write files there
 * first, then load through the engine and run frames. Probe takes the field values, Marker counts
 * what was really created, and FakeMaterials stands behind the two material hooks, path to handle
 * and handle to path.
 */
#pragma once
// Component types with every kind of designer-set field, and a folder of scene files, shared by
// the scene-file tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneResources.hpp"
#include "platform/scene/SceneWriter.hpp"

namespace scenetest {

using namespace platform;

enum class Mode { Pull, Hold };

struct Probe : Component {
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Mode mode = Mode::Pull;
  // Same enum as mode, but registered with a name table, so files give it as "Pull" or "Hold" and
  // other names are refused.
  Mode named = Mode::Pull;
  Vec2 size{0};
  Vec3 offset{0};
  Color32 tint;
  Color glow;
  Ref<GameObject> target;
  Ref<Probe> partner;
  std::vector<Ref<GameObject>> parts;
  std::vector<float> weights;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};

// Counts creations, to show that a refused file made nothing.
struct Marker : Component {
  // Shared by the whole process, so the SceneFileTest constructor sets it back to 0 for each test.
  static inline int creations = 0;
  void onCreate() override { ++creations; }
};

inline void registerTestComponents(ComponentRegistry& registry) {
  registry.add<Probe>("Probe")
      .field("flag", &Probe::flag)
      .field("count", &Probe::count)
      .field("speed", &Probe::speed)
      .field("label", &Probe::label)
      .field("mode", &Probe::mode)
      .field("named", &Probe::named, {{"Pull", Mode::Pull}, {"Hold", Mode::Hold}})
      .field("size", &Probe::size)
      .field("offset", &Probe::offset)
      .field("tint", &Probe::tint)
      .field("glow", &Probe::glow)
      .field("target", &Probe::target)
      .field("partner", &Probe::partner)
      .field("parts", &Probe::parts)
      .field("weights", &Probe::weights)
      .field("mesh", &Probe::mesh)
      .field("material", &Probe::material);
  registry.add<Marker>("Marker");
}

// The drawing side defines Material; these tests only need distinct, named handles to one.
class FakeMaterials {
 public:
  std::shared_ptr<Material> get(const std::string& path) {
    // A path outside "Materials/" gives null, which a load reports as an unknown material.
    if (path.rfind("Materials/", 0) != 0) return nullptr;
    // Asking again for a path returns the same handle, so tests can compare materials by pointer.
    for (const auto& [name, m] : made_)
      if (name == path) return m;
    // The handle owns a string and only borrows its address as a Material pointer. That makes it
    // unique, but it must never be dereferenced as a Material.
    auto holder = std::make_shared<std::string>(path);
    made_.emplace_back(path, std::shared_ptr<Material>(holder, reinterpret_cast<Material*>(holder.get())));
    return made_.back().second;
  }
  // Finds the path by address, the reverse of get; a material not made here gives an empty name.
  std::string name(const Material& m) const {
    for (const auto& [name, made] : made_)
      if (made.get() == &m) return name;
    return {};
  }

 private:
  std::vector<std::pair<std::string, std::shared_ptr<Material>>> made_;
};

class SceneFileTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run at the same time out of each other's folders.
  // The initialisers rely on the declaration order of the members: dir_ before resources_, and
  // registry_ and resources_ before loader_.
  SceneFileTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("tether_scenes_" + std::to_string(getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        resources_(dir_.string()),
        loader_(registry_, resources_) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    registerTestComponents(registry_);
    resources_.setMaterialResolver([this](Engine&, const std::string& p) { return materials_.get(p); });
    resources_.setMaterialNamer([this](Engine&, const Material& m) { return materials_.name(m); });
    engine_.setSceneSource(loader_.source());
    Marker::creations = 0;
  }
  ~SceneFileTest() override { std::filesystem::remove_all(dir_); }

  std::string scenePath(const std::string& name) const {
    return (dir_ / "scenes" / (name + ".json")).string();
  }
  void writeFile(const std::string& relative, const std::string& text) const {
    std::ofstream(dir_ / relative) << text;
  }
  void writeScene(const std::string& name, const std::string& text) const {
    writeFile("scenes/" + name + ".json", text);
  }
  // Loads through the engine and runs the frame that finishes the load.
  Scene* loadScene(const std::string& name) {
    // Asked for between frames, the load finishes in the very next one. A refused load is also
    // done by then, and the result is null.
    const Operation op = engine_.loadSceneAsync(name);
    engine_.runFrame(1.f / 60);
    EXPECT_TRUE(op->isDone());
    return engine_.findScene(name);
  }

  std::filesystem::path dir_;
  ComponentRegistry registry_;
  SceneResources resources_;
  FakeMaterials materials_;
  SceneLoader loader_;
  Engine engine_;
};

}  // namespace scenetest
