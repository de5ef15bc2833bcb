#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/tween/SequenceHandle.hpp"
#include "platform/tween/TweenHandle.hpp"

namespace platform {

class GameObject;
struct Tween;
enum class TweenKind : std::uint8_t;

enum class Axis { X, Y, Z };
enum class Space { Self, World };

// Owns every tween. A tween starts at the first tween update of its kind (per frame, or per
// physics step) after it was made; its delay and then its duration count from that update, and
// it reads its start value when the delay is over. Transform tweens hold a weak reference to
// their object, getter/setter tweens an optional anchor: a tween whose target is gone is killed
// quietly (no callbacks) on its next update. Making, killing or completing tweens from inside a
// tween callback is safe.
class TweenEngine : public EngineSystem {
 public:
  TweenEngine();
  ~TweenEngine() override;
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  void physicsStep(float step) override;
  void frameUpdate(float dt) override;
  // Delays, and tweens that stay where they are (timers), rest until they start or end.
  double restFor() const override;

  // Transform tweens, from the value found at start to `end`.
  TweenHandle moveTo(GameObject& object, Vec3 end, float duration);       // world position
  TweenHandle moveLocalTo(GameObject& object, Vec3 end, float duration);  // local position
  TweenHandle moveLocalAxisTo(GameObject& object, Axis axis, float end, float duration);
  TweenHandle scaleTo(GameObject& object, float end, float duration);  // uniform local scale
  TweenHandle scaleTo(GameObject& object, Vec3 end, float duration);
  // Local rotation by the shortest path to `end`.
  TweenHandle rotateTo(GameObject& object, Quat end, float duration);
  TweenHandle rotateTo(GameObject& object, Vec3 endEulerDegrees, float duration);
  // Local Euler angles taken literally: 0 -> 360 is a full turn.
  TweenHandle rotateEulerTo(GameObject& object, Vec3 endEulerDegrees, float duration);
  // Adds `degrees` about `axis` (the object's own, or the world's) to the local rotation.
  TweenHandle rotateBy(GameObject& object, Vec3 axis, float degrees, float duration,
                       Space space = Space::Self);
  // Any value through a getter and a setter; `anchor` going away kills the tween quietly.
  TweenHandle floatTo(std::function<float()> get, std::function<void(float)> set, float end,
                      float duration, std::weak_ptr<void> anchor = {});
  TweenHandle colorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                      float duration, std::weak_ptr<void> anchor = {});
  // A delay: tweens the (already 1) uniform scale of an empty object to 1; act in onComplete.
  TweenHandle timer(GameObject& object, float seconds);
  // An empty timeline to append to; it is one tween for ids, counts and kills.
  [[nodiscard]] SequenceHandle sequence();

  // Tweens (sequences as one) from creation until they complete or are killed.
  int liveCount() const { return live_; }
  // A tween with this id is playing or paused.
  bool isTweening(const TweenId& id) const;
  // Returns how many tweens were ended.
  int kill(const TweenId& id, bool complete = false);
  int complete(const TweenId& id) { return kill(id, true); }
  void killAll(bool complete = false);
  void pause(const TweenId& id);
  void play(const TweenId& id);

  // A reservation, not a limit: going past it grows the pools and logs one warning.
  void setCapacity(int tweens, int sequences = 0);

 private:
  friend class TweenHandle;
  friend class SequenceHandle;
  // Implementation in TweenEngine.cpp; see Tween.hpp.
  enum class Step { Running, Finished, Killed };

  TweenHandle make(Tween&& prototype);
  TweenHandle transformTween(GameObject& object, TweenKind kind, Vec4 end, float duration);
  Tween* resolve(std::uint32_t index, std::uint32_t generation) const;
  Tween& root(Tween& t) const;
  void adopt(Tween& sequence, std::uint32_t child, float at, bool append);
  void update(bool physics, float dt);
  Step advance(Tween& t, double position, bool callbacks);
  static double restOf(const Tween& t);
  Step advanceSequence(Tween& sequence, double time, bool callbacks);
  void restartTimeline(Tween& t);
  void startUp(Tween& t);
  void apply(Tween& t, float progress);
  bool targetGone(const Tween& t) const;
  void jumpToEnd(Tween& t);
  void endTween(Tween& t, bool complete);
  void finish(Tween& t);
  void markDead(Tween& t);
  void flush();
  // Ended slots are reused only after the update pass that ended them (never under a callback).

  std::vector<std::unique_ptr<Tween>> slots_;  // stable addresses while callbacks run
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;      // top-level tweens in creation order
  std::vector<std::uint32_t> released_;    // ended, freed at the next flush
  int live_ = 0;
  int inUse_ = 0;
  int capacity_ = 0;
  bool warnedCapacity_ = false;
};

}  // namespace platform
