#pragma once
// One slot of the TweenEngine's pool; private to platform/tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {

enum class TweenKind : std::uint8_t {
  WorldPosition,
  LocalPosition,
  LocalAxis,
  Scale,
  RotateShortest,
  RotateEuler,
  RotateBySelf,
  RotateByParent,  // a world axis, turned into the parent's space at start
  Float,
  Color,
  Sequence,
};

inline constexpr std::uint32_t kNoChild = UINT32_MAX;

// A sequence's timeline item: an inner tween or a callback, at a time from the timeline's start.
struct SequenceEntry {
  double at = 0;
  std::uint32_t child = kNoChild;
  TweenCallback callback;
};

struct Tween {
  std::uint32_t self = 0;
  std::uint32_t generation = 0;
  std::uint32_t parent = kNoChild;  // the sequence that drives it
  bool alive = false;
  bool nested = false;
  bool paused = false;
  bool physics = false;
  bool begun = false;      // had its first update
  bool startedUp = false;  // start value read
  TweenKind kind = TweenKind::Float;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int axis = 0;
  float delay = 0;
  float duration = 0;   // one cycle; a sequence's timeline length
  double elapsed = 0;   // since the first update (top level only)
  double position = -1; // where on its own timeline it was last put; -1 before the first time
  double innerTime = -1;  // a sequence's time within its current cycle
  TweenId id;

  Ref<GameObject> target;
  std::weak_ptr<void> anchor;
  bool anchored = false;
  Vec4 from{0}, to{0};  // linear kinds; rotate-by keeps the axis in xyz and the angle in w
  Quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Color()> getColor;
  std::function<void(Color)> setColor;

  TweenCallback onStart, onUpdate, onLoop, onComplete, onKill;
  std::vector<SequenceEntry> entries;  // ordered by time

  // Delay plus every cycle: the room it takes in a sequence.
  double span() const { return delay + double(duration) * (loops < 1 ? 1 : loops); }
};

}  // namespace platform
