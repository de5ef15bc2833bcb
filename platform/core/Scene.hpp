#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"

namespace platform {

// A set of root objects loaded together. A scene is built first (objects and components made,
// fields filled, nothing created), then handed to the engine, which runs creation over it.
class Scene {
 public:
  Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return engine_; }
  // True once the engine has run creation over it and until it is unloaded.
  bool isLoaded() const { return loaded_; }

  // A new active object, a root when `parent` is null.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // A root or descendant by slash-separated path of names, starting at a root's name.
  GameObject* find(std::string_view path) const;

  // Visits every object depth first in hierarchy order; stops when `fn` returns false.
  bool visit(const std::function<bool(GameObject&)>& fn, bool includeInactive = true) const;

 private:
  friend class Engine;
  friend class GameObject;
  void addRoot(std::shared_ptr<GameObject> o) { roots_.push_back(std::move(o)); }
  std::shared_ptr<GameObject> detach(GameObject& o);

  Engine& engine_;
  std::string name_;
  bool loaded_ = false;
  bool unloading_ = false;
  bool reportUnload_ = false;  // it was loaded, so its going is news
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace platform
