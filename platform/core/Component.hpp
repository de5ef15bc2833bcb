#pragma once
#include <memory>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {

class Collider;
class Engine;
class GameObject;
class Transform;

// Which lifecycle calls a component type overrides; lets the frame loop skip the rest.
enum Phase : unsigned {
  kPhaseFirstFrame = 1u << 0,
  kPhaseFrame = 1u << 1,
  kPhaseAfterFrame = 1u << 2,
  kPhasePhysicsStep = 1u << 3,
};

// Behaviour attached to an object. Subclasses override the calls they need; the engine calls
// them on the main thread at fixed moments of the frame.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  bool hasObject() const { return object_ != nullptr; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool created() const { return created_; }

  // Runs `routine` until its first wait; it then belongs to this component and stops when the
  // object is destroyed or deactivated.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Lifecycle, in the order a frame calls them.
  virtual void onCreate() {}
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onAfterFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onTriggerBegin(Collider& /*other*/) {}
  virtual void onPointerPressed() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool firstFrameDone_ = false;
  bool destroyed_ = false;
  unsigned phases_ = 0;
};

template <class T>
constexpr unsigned phasesOf() {
  unsigned p = 0;
  if constexpr (!std::is_same_v<decltype(&T::onFirstFrame), void (Component::*)()>)
    p |= kPhaseFirstFrame;
  if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) p |= kPhaseFrame;
  if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), void (Component::*)()>)
    p |= kPhaseAfterFrame;
  if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>)
    p |= kPhasePhysicsStep;
  return p;
}

}  // namespace platform
