#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Transform.hpp"

namespace platform {

class Scene;

// A node of a scene: name, layer, own active flag, transform, children and components.
// Objects are owned by their parent (or their scene, for roots); hold a Ref<GameObject> to
// one that is not in your own subtree.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void setLayer(int layer);
  Scene& scene() const { return *scene_; }
  Engine& engine() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `newParent` (nullptr: a root of its scene). With
  // `keepWorld`, its world position, rotation and scale stay as they were.
  void setParent(GameObject* newParent, bool keepWorld = true);
  // A descendant by slash-separated path of names ("End/Look"), or nullptr.
  [[nodiscard]] GameObject* find(std::string_view path) const;
  // Path of names from the scene root, for messages.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Creation of components that have not yet had it happens inside this call when the
  // object becomes active in the hierarchy; routines stop when it becomes inactive.
  void setActive(bool active);

  // Marks this object and its subtree at once; they are removed at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Lookups skip inactive objects unless asked; disabled components are still found.
  template <class T>
  [[nodiscard]] T* getComponent() const;
  template <class T>
  [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] T* getComponentInParent(bool includeInactive = false) const;

  // Visits this object and its subtree depth first in child order; stops when `fn` is false.
  bool visit(const std::function<bool(GameObject&)>& fn, bool includeInactive = true);

 private:
  friend class Scene;
  friend class Engine;
  void attachComponent(std::shared_ptr<Component> c, unsigned phases);
  void updateActiveInHierarchy(bool parentActive);
  void markDestroyed();

  Scene* scene_;
  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *c;
  attachComponent(std::move(c), phasesOf<T>());
  return ref;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<GameObject*>(this)->visit(
      [&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return true;
        found = o.getComponent<T>();
        return found == nullptr;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->visit(
      [&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return true;
        for (const auto& c : o.components_)
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (auto* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace platform
