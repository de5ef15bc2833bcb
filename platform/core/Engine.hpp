#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Contract.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Screen.hpp"

namespace platform {

// A subsystem driven by the frame loop at fixed points (input, tweens, physics, drawing).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Step 1: read this frame's input, drain queues filled from other threads.
  virtual void beginFrame(float /*dt*/) {}
  // Step 3, once per physics step, after the components' per-step calls.
  virtual void physicsStep(float /*step*/) {}
  // Step 5: per-frame tweens.
  virtual void frameUpdate(float /*dt*/) {}
  // Step 7.
  virtual void draw() {}
  // Between frames: how long this system can go without a frame if nothing comes from outside
  // (input, the window, another thread); 0 while it has work for the next one.
  virtual double restFor() const { return std::numeric_limits<double>::infinity(); }
};

struct Time {
  float deltaTime = 0;          // this frame's time
  double time = 0;              // total frame time so far
  std::uint64_t frameCount = 0; // frames begun
  double physicsTime = 0;       // total time of physics steps run
  std::uint64_t physicsSteps = 0;
};

// Builds a scene's objects from a name (the scene-file loader, or a test's builder). On failure it
// logs why, once, and returns false; whatever it built is dropped.
using SceneSource = std::function<bool(Scene& scene, const std::string& name)>;

// Owns the loaded scenes and runs the frame loop:
//  1 input, 2 first-frame calls, 3 physics steps (component calls, systems, routines),
//  4 per-frame calls, finished loads and their routines, 5 per-frame tweens,
//  6 after-updates calls, 7 draw, 8 end-of-frame routines, then removal of destroyed objects.
class Engine {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kMaxCatchUp = 0.333f;

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame that lasted `dt` seconds.
  void runFrame(float dt);
  const Time& time() const { return time_; }
  int targetFrameRate() const { return targetFrameRate_; }

  // Between frames: how long the engine can rest before it has something to do of its own (a
  // delay ends, a component's own count runs out), if nothing comes from outside. 0 while
  // anything moved, loads, waits for a frame or is drawn; infinity when only an event from
  // outside can give it work. A window's loop sleeps that long; exact-frame runs never ask.
  [[nodiscard]] double restFor() const;
  // For a component that counts time itself: it needs a frame within `seconds` of this one.
  void needFrameWithin(double seconds);

  // This engine's drawing surface.
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  // Counters bumped by every change of a transform, and of anything the UI shows, so that
  // physics and drawing can tell in one compare whether anything changed.
  std::uint64_t transformChanges() const { return transformChanges_; }
  void noteTransformChange() { ++transformChanges_; }
  std::uint64_t uiChanges() const { return uiChanges_; }
  void noteUiChange() { ++uiChanges_; }
  // Bumped after objects or components came, went or changed parents.
  std::uint64_t structureChanges() const { return structure_; }
  // Bumped whenever a component's `isActiveAndEnabled()` may have changed (an object activated
  // or deactivated in the hierarchy, a component enabled or disabled, anything destroyed).
  std::uint64_t activityChanges() const { return activityChanges_; }
  void noteActivityChange() { ++activityChanges_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // What this engine's scenes share (loaded materials, open fonts): one of each type, made on
  // first use and kept as long as the engine, so that two engines share nothing.
  template <class T>
  T& resource();

  // Systems, reachable by type; the frame loop calls them in the order they were added.
  template <class T, class... Args>
  T& addSystem(Args&&... args);
  template <class T>
  [[nodiscard]] T* findSystem() const;
  // A system the caller cannot do without.
  template <class T>
  T& system() const;

  // A scene to fill by hand; `finishScene` loads it (runs creation over it).
  Scene& newScene(std::string name);
  void finishScene(Scene& scene);
  // Loads a scene by name from the scene source on a later frame, additively.
  Operation loadSceneAsync(const std::string& name);
  void setSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
  const SceneSource& sceneSource() const { return sceneSource_; }
  // Destroys every object of the scene; it is dropped at the end of the frame.
  void unloadScene(Scene& scene);
  [[nodiscard]] Scene* findScene(std::string_view name) const;
  std::vector<Scene*> loadedScenes() const;

  // Lookups across the loaded scenes, in load order then hierarchy order.
  template <class T>
  [[nodiscard]] T* findFirst(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> findAll(bool includeInactive = false) const;
  // Every T of the loaded scenes in the same order, inactive objects included, kept between
  // frames: the tree is walked again only after objects or components came, went or moved.
  // Callers skip what is not active in the hierarchy themselves.
  template <class T>
  [[nodiscard]] const std::vector<T*>& all() const;

  // Lets trace and tests hear about objects and scenes coming and going.
  struct Listener {
    std::function<void(GameObject&, bool active)> activeChanged;
    std::function<void(GameObject&)> destroyed;
    std::function<void(const std::string& scene, bool loaded)> sceneChanged;
  };
  void setListener(Listener l) { listener_ = std::move(l); }

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;
  struct RoutineSlot {
    Routine::Handle handle;
    Component* owner;
    RoutineId id;
    bool dead = false;
  };
  struct PendingLoad {
    std::string name;
    Operation operation;
    std::uint64_t requestedFrame;  // loads wait for a frame after the one that asked
  };

  // Anything that changes what a lookup finds, or its order: objects and components added,
  // moved, removed; scenes loaded or unloaded.
  void structureChanged() { ++structure_; }
  void registerComponent(Component& c);
  void createSubtree(GameObject& root);
  void create(Component& c);
  void onActiveChanged(GameObject& o, bool active);
  void queueDestroy(GameObject& o);
  void stopRoutinesOf(const Component& c);
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  void resume(RoutineSlot& slot);
  void resumeRoutines(Wait kind);
  // The frame's phases, in their order.
  void readInput(float dt);
  void runFirstFrames();
  void runPhysicsSteps(float dt);
  void runFrameCalls();
  void runSystemUpdates(float dt);
  void drawFrame();
  void endFrame();
  void runPhase(Phase phase);
  void runPendingLoads();
  void removeDestroyed();

  // The change counters together, to tell a frame that changed nothing.
  std::uint64_t changeCount() const {
    return transformChanges_ + uiChanges_ + activityChanges_ + structure_;
  }

  Time time_;
  int targetFrameRate_ = 60;
  std::uint64_t changesAtFrameStart_ = 0;
  double frameNeededAt_ = std::numeric_limits<double>::infinity();
  Screen screen_;
  std::uint64_t transformChanges_ = 0;
  std::uint64_t uiChanges_ = 0;
  std::uint64_t activityChanges_ = 0;
  double physicsDebt_ = 0;
  // Before the scenes, so that it outlives what they hold.
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> resources_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  // Systems found by type, by the address of the type's description: comparing types by name
  // compares strings, and the game looks up its sound and tween systems many times a frame.
  mutable std::vector<std::pair<const std::type_info*, void*>> foundSystems_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  SceneSource sceneSource_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<Component*> frameList_, afterFrameList_, physicsList_;
  std::vector<Component*> firstFramePending_, firstFrameRunning_;
  std::vector<GameObject*> destroyQueue_;
  bool needsCleanup_ = false;
  std::vector<RoutineSlot> routines_;
  RoutineId nextRoutineId_ = 1;
  Routine::Handle running_{};
  bool stopRunning_ = false;
  bool announceActivity_ = true;
  Listener listener_;
  struct TrackedBase {
    virtual ~TrackedBase() = default;
    std::uint64_t structure = ~std::uint64_t{0};
  };
  template <class T>
  struct Tracked : TrackedBase {
    std::vector<T*> items;
  };
  std::uint64_t structure_ = 0;
  mutable std::vector<std::pair<std::type_index, std::unique_ptr<TrackedBase>>> tracked_;
};

template <class T, class... Args>
T& Engine::addSystem(Args&&... args) {
  auto s = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *s;
  systems_.push_back(std::move(s));
  systemTypes_.emplace_back(typeid(T));
  foundSystems_.clear();  // an exact match comes before one that is only derived from the type
  return ref;
}

template <class T>
T& Engine::resource() {
  for (auto& [type, held] : resources_)
    if (type == typeid(T)) return *static_cast<T*>(held.get());
  auto made = std::make_shared<T>();
  T& ref = *made;
  resources_.emplace_back(typeid(T), std::move(made));
  return ref;
}

template <class T>
T* Engine::findSystem() const {
  const std::type_info* type = &typeid(T);
  for (const auto& [known, system] : foundSystems_)
    if (known == type) return static_cast<T*>(system);
  T* found = nullptr;
  for (std::size_t i = 0; i < systems_.size() && !found; ++i)
    if (systemTypes_[i] == typeid(T)) found = static_cast<T*>(systems_[i].get());
  for (std::size_t i = 0; i < systems_.size() && !found; ++i) found = dynamic_cast<T*>(systems_[i].get());
  if (found) foundSystems_.emplace_back(type, found);
  return found;
}

template <class T>
T& Engine::system() const {
  T* found = findSystem<T>();
  if constexpr (kContracts)
    if (!found) contractBroken("engine", "no " + typeName(typeid(T)) + " system");
  return *found;
}

template <class T>
T* Engine::findFirst(bool includeInactive) const {
  for (const auto& s : scenes_) {
    if (!s->isLoaded()) continue;
    for (const auto& root : s->roots())
      if (T* t = root->getComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::findAll(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& s : scenes_) {
    if (!s->isLoaded()) continue;
    for (const auto& root : s->roots()) {
      auto part = root->getComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
  }
  return out;
}

template <class T>
const std::vector<T*>& Engine::all() const {
  Tracked<T>* list = nullptr;
  for (auto& [type, tracked] : tracked_)
    if (type == typeid(T)) list = static_cast<Tracked<T>*>(tracked.get());
  if (!list) {
    tracked_.emplace_back(typeid(T), std::make_unique<Tracked<T>>());
    list = static_cast<Tracked<T>*>(tracked_.back().second.get());
  }
  if (list->structure != structure_) {
    list->structure = structure_;
    list->items.clear();
    for (const auto& s : scenes_) {
      if (!s->isLoaded()) continue;
      for (const auto& root : s->roots())
        root->visit([&](GameObject& o) {
          for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) list->items.push_back(t);
          return true;
        });
    }
  }
  return list->items;
}

}  // namespace platform
