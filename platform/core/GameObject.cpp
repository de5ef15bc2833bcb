#include "platform/core/GameObject.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children go before components so that nothing of a subtree outlives its parent's parts:
  // each child's subtree, in order, then the child. Walked with a list rather than by recursion,
  // so that no depth of tree can run out of stack. A child held elsewhere too keeps its subtree.
  struct Level {
    std::vector<std::shared_ptr<GameObject>> children;
    std::size_t next = 0;
  };
  std::vector<Level> levels;
  levels.push_back({std::move(children_), 0});
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.children.size()) {
      levels.pop_back();
      // The object whose children these were goes now, its children gone before it.
      if (!levels.empty()) levels.back().children[levels.back().next++].reset();
      continue;
    }
    std::shared_ptr<GameObject>& child = level.children[level.next];
    if (child.use_count() == 1 && !child->children_.empty()) {
      levels.push_back({std::move(child->children_), 0});
      continue;
    }
    child.reset();
    ++level.next;
  }
  components_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

// The back pointer and phases are set before the engine sees the component. Creation runs at once
// only for a live, active object in a loaded scene; on an inactive one it waits for activation,
// which calls `createSubtree`.
void GameObject::attachComponent(std::shared_ptr<Component> c, unsigned phases) {
  c->object_ = this;
  c->phases_ = phases;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine().structureChanged();
  engine().registerComponent(ref);
  if (scene_->isLoaded() && activeInHierarchy_ && !destroyed_) engine().create(ref);
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before unlinking, because world placement depends on the old parents.
  const Vec3 pos = transform_.position();
  const Quat rot = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();

  // Holds ownership across the move; erasing the old parent's pointer could otherwise delete this
  // object midway.
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    self = *it;
    siblings.erase(it);
  } else {
    self = scene_->detach(*this);
  }
  parent_ = newParent;
  // After the move, so that no world matrix is kept from under the old parent; the world
  // placement changes unless it is kept below, and drawing and physics must see that.
  engine().structureChanged();
  transform_.changed();
  if (newParent) {
    newParent->children_.push_back(self);
    if (&newParent->scene() != scene_) {
      Scene* target = &newParent->scene();
      visit([target](GameObject& o) {
        o.scene_ = target;
        return true;
      });
    }
  } else {
    scene_->addRoot(self);
  }
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 gives local 3. The floor keeps a parent scale of 0
    // from dividing by zero.
    transform_.setLocalScale(scale / glm::max(parentScale, Vec3(kNormalizeEpsilon)));
  }
  const bool wasActive = activeInHierarchy_;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (!wasActive && activeInHierarchy_ && scene_->isLoaded()) engine().createSubtree(*this);
}

// Each step takes the first direct child of that name and never backtracks: "End/Look" finds End
// here, then Look inside it. An empty path returns this object.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == head) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool wasActive = activeInHierarchy_;
  updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Reported even when an inactive parent leaves the hierarchy state unchanged.
  engine().onActiveChanged(*this, active);
  if (!wasActive && activeInHierarchy_ && scene_->isLoaded()) engine().createSubtree(*this);
}

void GameObject::updateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend only on this cached value, so if it stays the same the subtree is already
  // right.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine().noteActivityChange();
  if (!now)
    for (const auto& c : components_) engine().stopRoutinesOf(*c);
  for (const auto& child : children_) child->updateActiveInHierarchy(now);
}

void GameObject::destroy() {
  if (destroyed_) return;
  markDestroyed();
  engine().queueDestroy(*this);
}

void GameObject::markDestroyed() {
  destroyed_ = true;
  engine().noteActivityChange();
  for (const auto& c : components_) {
    c->destroyed_ = true;
    engine().stopRoutinesOf(*c);
  }
  for (const auto& child : children_) child->markDestroyed();
}

bool GameObject::visit(const std::function<bool(GameObject&)>& fn, bool includeInactive) {
  // Returning true skips an inactive subtree but lets the walk go on to its siblings; only a false
  // from `fn` ends it.
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!fn(*this)) return false;
  // Index loop: a visitor may add children.
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->visit(fn, includeInactive)) return false;
  return true;
}

}  // namespace platform
