/*
 * Keeps the root objects of a scene and reaches the rest through them. A new object goes into
 * either the root list or its parent's child list, and lookup and traversal go through the roots
 * in list order.
 */
#include "platform/core/Scene.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"

namespace platform {

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  // A child joins its parent's scene, even when that is not the scene this was called on.
  auto obj = std::make_shared<GameObject>(parent ? parent->scene() : *this, std::move(name));
  GameObject& ref = *obj;
  engine_.structureChanged();
  if (parent) {
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy();
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return ref;
}

// "a/b/c" picks the root "a" and passes "b/c" on to it. The first root with the name decides: a
// later one of the same name is not tried.
GameObject* Scene::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_)
    if (r->name() == head)
      return slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
  return nullptr;
}

bool Scene::visit(const std::function<bool(GameObject&)>& fn, bool includeInactive) const {
  // By index, with the size read again each time, because `fn` may add roots and so invalidate
  // iterators.
  for (std::size_t i = 0; i < roots_.size(); ++i)
    if (!roots_[i]->visit(fn, includeInactive)) return false;
  return true;
}

std::shared_ptr<GameObject> Scene::detach(GameObject& o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &o; });
  if (it == roots_.end()) return nullptr;
  // This copy keeps the object alive once the list has let go of it.
  auto self = *it;
  roots_.erase(it);
  return self;
}

}  // namespace platform
