/*
 * Animates object transforms, floats and colours over time from a pool of reusable slots. The
 * making methods fill a slot through make(); each physics step or frame then goes through
 * update(), which moves a tween with advance(), and a sequence drives its inner tweens through
 * advanceSequence(). Ending happens in two stages: markDead() only flags a tween, and flush()
 * empties its slot at the end of an update, so callbacks can end tweens in the middle of a pass. A
 * slot's generation tells a handle to its present tween from one to an earlier tween.
 */
#include "platform/tween/TweenEngine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/Tween.hpp"

namespace platform {

namespace {

// Frame times summed in floating point land a hair off whole durations; this keeps a 0.3 s
// tween run with 0.1 s frames ending on the third frame.
constexpr double kEpsilon = 1e-5;

// The two figures are only added up: tweens and sequences share one pool, 250 slots to begin with.
constexpr int kDefaultTweens = 200;
constexpr int kDefaultSequences = 50;

// The range leaves out its start and takes in its end, so steps that follow each other report a
// mark once: for a mark at 0.2, the step 0.1 to 0.2 counts and 0.2 to 0.3 does not.
bool crossed(double from, double to, double mark) {
  return from + kEpsilon < mark && mark <= to + kEpsilon;
}

// expired() is true both for an anchor whose owner has died and for one never given. Comparing
// ownership with an empty weak_ptr tells them apart, so that a tween without an anchor is not
// taken for one whose owner is gone.
bool hasOwner(const std::weak_ptr<void>& w) {
  const std::weak_ptr<void> none;
  return w.owner_before(none) || none.owner_before(w);
}

void run(const TweenCallback& fn) {
  if (fn) fn();
}

}  // namespace

TweenEngine::TweenEngine() { setCapacity(kDefaultTweens, kDefaultSequences); }

TweenEngine::~TweenEngine() = default;

// Slots are added but not removed; a smaller capacity only lowers the point at which make() warns.
// Each Tween has its own allocation, so a reference to one stays valid when a callback makes the
// pool grow.
void TweenEngine::setCapacity(int tweens, int sequences) {
  capacity_ = std::max(0, tweens) + std::max(0, sequences);
  const auto wanted = static_cast<std::size_t>(capacity_);
  active_.reserve(wanted);
  released_.reserve(wanted);
  free_.reserve(wanted);
  while (slots_.size() < wanted) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.push_back(std::make_unique<Tween>());
    slots_.back()->self = free_.back();
  }
  // Lowest slots first, for locality.
  std::sort(free_.begin(), free_.end(), std::greater<>());
}

// ---- making ----

TweenHandle TweenEngine::make(Tween&& prototype) {
  // inUse_ counts slots until flush() frees them, so tweens that ended during the current pass
  // still weigh here, while live_ has already let them go.
  if (++inUse_ > capacity_ && !warnedCapacity_) {
    warnedCapacity_ = true;
    log::warning("Tween capacity of " + std::to_string(capacity_) +
                 " exceeded; growing the tween pool");
  }
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Tween>());
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Tween& t = *slots_[index];
  // The move below overwrites the whole slot, so the generation is carried across it; losing it
  // would let old handles match the new tween.
  const std::uint32_t generation = t.generation;
  t = std::move(prototype);
  t.self = index;
  t.generation = generation;
  t.alive = true;
  active_.push_back(index);
  ++live_;
  return TweenHandle(this, index, generation);
}

// Only the end value is stored. The start is read in startUp(), once the delay is over, so the
// tween sets out from wherever the object is by then.
TweenHandle TweenEngine::transformTween(GameObject& object, TweenKind kind, Vec4 end,
                                        float duration) {
  Tween t;
  t.kind = kind;
  t.target = refTo(&object);
  t.to = end;
  t.duration = duration;
  return make(std::move(t));
}

TweenHandle TweenEngine::moveTo(GameObject& object, Vec3 end, float duration) {
  return transformTween(object, TweenKind::WorldPosition, Vec4(end, 0), duration);
}

TweenHandle TweenEngine::moveLocalTo(GameObject& object, Vec3 end, float duration) {
  return transformTween(object, TweenKind::LocalPosition, Vec4(end, 0), duration);
}

TweenHandle TweenEngine::moveLocalAxisTo(GameObject& object, Axis axis, float end,
                                         float duration) {
  TweenHandle h = transformTween(object, TweenKind::LocalAxis, Vec4(end, 0, 0, 0), duration);
  // The axis indexes a vector component in startUp() and apply(), so the values of Axis must
  // follow the order x, y, z.
  slots_[h.index_]->axis = static_cast<int>(axis);
  return h;
}

TweenHandle TweenEngine::scaleTo(GameObject& object, float end, float duration) {
  return scaleTo(object, Vec3(end), duration);
}

TweenHandle TweenEngine::scaleTo(GameObject& object, Vec3 end, float duration) {
  return transformTween(object, TweenKind::Scale, Vec4(end, 0), duration);
}

TweenHandle TweenEngine::rotateTo(GameObject& object, Quat end, float duration) {
  TweenHandle h = transformTween(object, TweenKind::RotateShortest, Vec4(0), duration);
  slots_[h.index_]->toRotation = end;
  return h;
}

TweenHandle TweenEngine::rotateTo(GameObject& object, Vec3 endEulerDegrees, float duration) {
  return rotateTo(object, eulerToQuat(endEulerDegrees), duration);
}

TweenHandle TweenEngine::rotateEulerTo(GameObject& object, Vec3 endEulerDegrees,
                                       float duration) {
  return transformTween(object, TweenKind::RotateEuler, Vec4(endEulerDegrees, 0), duration);
}

// The turn is kept as an axis and an angle, not as an end rotation: a 360 degree turn is at 180
// when progress is 0.5, whereas its end rotation equals its start and would give no movement.
TweenHandle TweenEngine::rotateBy(GameObject& object, Vec3 axis, float degrees, float duration,
                                  Space space) {
  const TweenKind kind = space == Space::Self ? TweenKind::RotateBySelf : TweenKind::RotateByParent;
  return transformTween(object, kind, Vec4(normalized(axis), degrees), duration);
}

TweenHandle TweenEngine::floatTo(std::function<float()> get, std::function<void(float)> set,
                                 float end, float duration, std::weak_ptr<void> anchor) {
  Tween t;
  t.kind = TweenKind::Float;
  t.getFloat = std::move(get);
  t.setFloat = std::move(set);
  t.to = Vec4(end, 0, 0, 0);
  t.duration = duration;
  // Must be read before the next line moves the anchor away. Without an anchor nothing ends the
  // tween when its captures die, so whatever get and set refer to must outlive it.
  t.anchored = hasOwner(anchor);
  t.anchor = std::move(anchor);
  return make(std::move(t));
}

TweenHandle TweenEngine::colorTo(std::function<Color()> get, std::function<void(Color)> set,
                                 Color end, float duration, std::weak_ptr<void> anchor) {
  Tween t;
  t.kind = TweenKind::Color;
  t.getColor = std::move(get);
  t.setColor = std::move(set);
  t.to = Vec4(end.r, end.g, end.b, end.a);
  t.duration = duration;
  t.anchored = hasOwner(anchor);
  t.anchor = std::move(anchor);
  return make(std::move(t));
}

TweenHandle TweenEngine::timer(GameObject& object, float seconds) {
  return scaleTo(object, 1.f, seconds);
}

SequenceHandle TweenEngine::sequence() {
  Tween t;
  t.kind = TweenKind::Sequence;
  t.ease = Ease::Linear;
  const TweenHandle h = make(std::move(t));
  return SequenceHandle(this, h.index_, h.generation_);
}

// An append starts at the current length: on a 1 s sequence, a tween with 0.5 s delay and 2 s
// duration goes in at 1 and makes the length 3.5. An inner tween that loops for ever counts as one
// cycle. A refused tween is left unchanged.
void TweenEngine::adopt(Tween& sequence, std::uint32_t child, float at, bool append) {
  Tween& c = *slots_[child];
  // A timeline is laid out before it plays; an inner tween belongs to one timeline.
  if (sequence.begun || c.begun || c.nested || &c == &sequence) return;
  c.nested = true;
  c.parent = sequence.self;
  // Inner tweens are not counted as live; markDead() relies on this and takes off only those that
  // are not nested.
  --live_;
  SequenceEntry entry;
  entry.at = append ? sequence.duration : std::max(0.f, at);
  entry.child = child;
  sequence.duration = static_cast<float>(std::max<double>(sequence.duration, entry.at + c.span()));
  // upper_bound places an item behind those with the same time, so items at equal times run in the
  // order they were added.
  auto pos = std::upper_bound(sequence.entries.begin(), sequence.entries.end(), entry.at,
                              [](double a, const SequenceEntry& e) { return a < e.at; });
  sequence.entries.insert(pos, std::move(entry));
}

// ---- queries and kills ----

Tween* TweenEngine::resolve(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  Tween* t = slots_[index].get();
  // Both tests are needed: a tween that has ended keeps its generation until flush(), and a reused
  // slot is alive but under a newer one.
  return t->alive && t->generation == generation ? t : nullptr;
}

Tween& TweenEngine::root(Tween& t) const {
  Tween* r = &t;
  while (r->nested) r = slots_[r->parent].get();
  return *r;
}

bool TweenEngine::isTweening(const TweenId& id) const {
  for (std::uint32_t index : active_) {
    const Tween& t = *slots_[index];
    if (t.alive && !t.nested && t.id == id) return true;
  }
  return false;
}

int TweenEngine::kill(const TweenId& id, bool complete) {
  int ended = 0;
  // Only tweens that exist now: callbacks may make new ones with the same id.
  const std::size_t n = active_.size();
  // Indexed, as a callback may add to active_ and move its storage. Ended tweens stay listed until
  // flush(), so the positions do not shift.
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *slots_[active_[i]];
    if (!t.alive || t.nested || !(t.id == id)) continue;
    endTween(t, complete);
    ++ended;
  }
  return ended;
}

void TweenEngine::killAll(bool complete) {
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *slots_[active_[i]];
    if (t.alive && !t.nested) endTween(t, complete);
  }
}

void TweenEngine::pause(const TweenId& id) {
  // Only the flag changes; elapsed stands still while it is set, so play() resumes at the same
  // point. Pausing a sequence holds its inner tweens too, as they have no clock of their own.
  for (std::uint32_t index : active_)
    if (Tween& t = *slots_[index]; t.alive && !t.nested && t.id == id) t.paused = true;
}

void TweenEngine::play(const TweenId& id) {
  for (std::uint32_t index : active_)
    if (Tween& t = *slots_[index]; t.alive && !t.nested && t.id == id) t.paused = false;
}

// When the target is gone no callback runs, not even onKill. Otherwise a plain kill leaves the
// values where they are and runs onKill, while a completing one sets the end values, then runs
// onComplete and onKill.
void TweenEngine::endTween(Tween& t, bool complete) {
  if (!t.alive) return;
  if (targetGone(t)) {
    markDead(t);
    return;
  }
  if (complete) {
    jumpToEnd(t);
    finish(t);
    return;
  }
  markDead(t);
  run(t.onKill);
}

void TweenEngine::finish(Tween& t) {
  // Dead before the callbacks run, so a callback that kills the same id passes over this tween.
  // The slot keeps its contents until flush(), which lets the callbacks be read from it here.
  markDead(t);
  run(t.onComplete);
  run(t.onKill);
}

void TweenEngine::markDead(Tween& t) {
  // Keeps a slot from entering released_ twice, which would put it on the free list twice.
  if (!t.alive) return;
  t.alive = false;
  if (!t.nested) --live_;
  released_.push_back(t.self);
  for (const SequenceEntry& e : t.entries)
    if (e.child != kNoChild) markDead(*slots_[e.child]);
}

void TweenEngine::jumpToEnd(Tween& t) {
  // A yoyo of 2 loops ends back at its start value, one of 3 at its end value; an endless one
  // jumps to the end value.
  const bool endsBackwards = t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
  const float progress = endsBackwards ? 0.f : 1.f;
  if (t.kind == TweenKind::Sequence) {
    advanceSequence(t, progress * t.duration, /*callbacks=*/false);
    return;
  }
  // A tween ended during its delay has not read its start value yet, and apply() needs it.
  if (!t.startedUp) startUp(t);
  apply(t, progress);
}

// ---- updates ----

void TweenEngine::physicsStep(float step) { update(true, step); }

void TweenEngine::frameUpdate(float dt) { update(false, dt); }

// Seconds until this tween next needs an update. With a 2 s delay and 0.5 s elapsed that is 1.5.
// After the start only a transform tween whose start equals its end, with no onUpdate or onLoop,
// can rest until its end; onStart has already run by then.
double TweenEngine::restOf(const Tween& t) {
  if (!t.begun) return 0;
  if (!t.startedUp) return std::max(0.0, t.delay - t.elapsed);
  const bool linear = t.kind == TweenKind::WorldPosition || t.kind == TweenKind::LocalPosition ||
                      t.kind == TweenKind::LocalAxis || t.kind == TweenKind::Scale;
  const bool still = linear && t.from == t.to && !t.onUpdate && !t.onLoop && t.loops >= 1;
  if (!still) return 0;
  return std::max(0.0, t.span() - t.elapsed);
}

// The tween that needs an update soonest decides. Infinity means that none is waiting for time to
// pass, and paused tweens do not count.
double TweenEngine::restFor() const {
  double rest = std::numeric_limits<double>::infinity();
  for (const std::uint32_t index : active_) {
    const Tween& t = *slots_[index];
    if (!t.alive || t.nested || t.paused) continue;
    rest = std::min(rest, restOf(t));
    if (rest <= 0) break;
  }
  return rest;
}

void TweenEngine::update(bool physics, float dt) {
  // Tweens made by callbacks during this pass land past `n` and start on the next pass.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = *slots_[active_[i]];
    if (!t.alive || t.nested || t.paused || t.physics != physics) continue;
    if (targetGone(t)) {
      markDead(t);
      continue;
    }
    // The first update puts the tween at time 0 whatever dt is, so it is not charged for time
    // before it existed: with dt 0.1 the updates see 0, 0.1, 0.2.
    t.elapsed = t.begun ? t.elapsed + dt : 0.0;
    t.begun = true;
    // A Killed step needs nothing more, as the callback that ended the tween has already marked it
    // dead.
    if (advance(t, t.elapsed, /*callbacks=*/true) == Step::Finished) finish(t);
  }
  flush();
}

// Puts a tween at a position on its own timeline, delay included, and runs the callbacks for what
// lies between the last position and this one. With callbacks false it sets values silently, as
// rewinds and jumps need. After each callback alive is checked again, since the callback may have
// ended the tween.
TweenEngine::Step TweenEngine::advance(Tween& t, double position, bool callbacks) {
  const double previous = t.position;
  t.position = position;
  if (!t.startedUp) {
    if (position + kEpsilon < t.delay) return Step::Running;
    startUp(t);
  }
  if (callbacks && crossed(previous, position, t.delay)) {
    run(t.onStart);
    if (!t.alive) return Step::Killed;
  }

  const double cycle = t.duration;
  const bool once = cycle <= 0;  // nothing to loop: ends where it starts
  const bool finite = once || t.loops >= 0;
  const int loops = std::max(t.loops, 1);
  // A 0.5 s delay and 3 loops of 2 s end at 6.5. Zero loops count as one and a negative number
  // runs for ever, except with no duration, which ends straight after the delay.
  const double end = t.delay + (once ? 0.0 : cycle * loops);
  const auto isOver = [&](double pos) { return finite && pos >= 0 && pos + kEpsilon >= end; };
  // At the very end the division would give one cycle too many: at 6.5 in that example it gives 3,
  // but the last cycle is 2. The added epsilon lets a position a hair short of a boundary count as
  // the next cycle.
  const auto cycleAt = [&](double pos) {
    if (once) return 0;
    if (isOver(pos)) return loops - 1;
    return static_cast<int>(std::floor((std::max(0.0, pos - t.delay) + kEpsilon) / cycle));
  };
  const bool finished = isOver(position);
  const int index = cycleAt(position);
  // The clamp catches the hair below zero that arises when the epsilon has already moved the index
  // on to the next cycle.
  const double fraction =
      finished || once
          ? 1.0
          : std::clamp((std::max(0.0, position - t.delay) - index * cycle) / cycle, 0.0, 1.0);
  const auto forwardCycle = [&](int c) { return t.loopType == LoopType::Restart || c % 2 == 0; };

  // Visits every cycle boundary passed in this step: a 1 s endless tween going from 0.5 to 3.2
  // runs onLoop three times and then stands at 0.2 of cycle 3. Going backwards the range is empty.
  for (int c = previous + kEpsilon >= t.delay ? cycleAt(previous) : index; c < index; ++c) {
    if (t.kind == TweenKind::Sequence) {
      // Plays the cycle to its far end first, so that items near the end of the timeline are not
      // skipped when a step passes the boundary.
      if (advanceSequence(t, forwardCycle(c) ? cycle : 0.0, callbacks) == Step::Killed)
        return Step::Killed;
      if (forwardCycle(c + 1)) restartTimeline(t);
    }
    if (callbacks) {
      run(t.onLoop);
      if (!t.alive) return Step::Killed;
    }
  }

  // In a backward yoyo cycle the progress is mirrored: a quarter of the way in gives 0.75. A
  // sequence uses it as it is; the ease applies to the other kinds alone.
  const double progress = forwardCycle(index) ? fraction : 1.0 - fraction;
  if (t.kind == TweenKind::Sequence) {
    if (advanceSequence(t, progress * cycle, callbacks) == Step::Killed) return Step::Killed;
  } else {
    apply(t, applyEase(t.ease, static_cast<float>(progress)));
  }
  if (callbacks && t.onUpdate) {
    t.onUpdate();
    if (!t.alive) return Step::Killed;
  }
  // Finished is returned only by the step that reaches the end. The first position, -1, does not
  // count as over, so a tween of no length still finishes on its first call.
  return finished && !isOver(previous) ? Step::Finished : Step::Running;
}

// Puts the items of a sequence at a time within its current cycle. An inner tween gets its own
// local time: one placed at 1 with a span of 2 stands at 1.5 when the time is 2.5, and stays at 2
// from 3 onwards.
TweenEngine::Step TweenEngine::advanceSequence(Tween& s, double time, bool callbacks) {
  const double previous = s.innerTime;
  s.innerTime = time;
  if (time >= previous) {
    // Forward: earlier items first, so each inner tween starts from where the one before ended.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
      const SequenceEntry& e = s.entries[i];
      if (e.child == kNoChild) {
        if (callbacks && crossed(previous, time, e.at)) {
          run(e.callback);
          if (!s.alive) return Step::Killed;
        }
        continue;
      }
      Tween& c = *slots_[e.child];
      if (time + kEpsilon < e.at && c.position < 0) continue;  // not reached yet
      const double local = std::clamp(time - e.at, 0.0, c.span());
      // An inner tween resting at its end is not applied again, so it does not overwrite a later
      // one that moves the same object.
      if (local == c.position) continue;
      const Step step = advance(c, local, callbacks);
      if (step == Step::Killed || !s.alive) return Step::Killed;
      // Only onComplete runs here, not finish(): the inner tween must stay alive for the
      // sequence's next cycle.
      if (step == Step::Finished && callbacks) {
        run(c.onComplete);
        if (!s.alive) return Step::Killed;
      }
    }
    return Step::Running;
  }
  // Backward (a back-and-forth cycle, or a rewind): later items first.
  for (std::size_t i = s.entries.size(); i-- > 0;) {
    const SequenceEntry& e = s.entries[i];
    if (e.child == kNoChild) continue;
    Tween& c = *slots_[e.child];
    if (c.position < 0) continue;
    // In reverse order the earliest start value is written last: after moves from 0 to 5 and from
    // 5 to 9, a rewind sets 5 and then 0.
    const double local = std::clamp(time - e.at, 0.0, c.span());
    if (local != c.position) advance(c, local, /*callbacks=*/false);
  }
  return Step::Running;
}

void TweenEngine::restartTimeline(Tween& s) {
  // Restart has to jump back from the end of the timeline; a yoyo gets here after a backward cycle
  // and already stands at 0. Setting the times to -1 below makes crossed() report marks at 0 once
  // more.
  if (s.loopType == LoopType::Restart) advanceSequence(s, 0.0, /*callbacks=*/false);
  // Inner tweens keep their start values but fire their callbacks again.
  s.innerTime = -1;
  for (const SequenceEntry& e : s.entries) {
    if (e.child == kNoChild) continue;
    Tween& c = *slots_[e.child];
    c.position = -1;
    if (c.kind == TweenKind::Sequence) restartTimeline(c);
  }
}

void TweenEngine::flush() {
  if (released_.empty()) return;
  // Ended tweens leave the list before their slots are emptied, as make() lists a reused slot
  // anew. Adopted ones leave too, since their sequence drives them.
  std::erase_if(active_, [this](std::uint32_t i) {
    const Tween& t = *slots_[i];
    return !t.alive || t.nested;
  });
  // Index loop: freeing a callback's captures may end more tweens.
  for (std::size_t i = 0; i < released_.size(); ++i) {
    const std::uint32_t index = released_[i];
    Tween& t = *slots_[index];
    // The new generation makes the handles to the ended tween stop resolving.
    const std::uint32_t generation = t.generation + 1;
    t = Tween{};
    t.self = index;
    t.generation = generation;
    free_.push_back(index);
    --inUse_;
  }
  released_.clear();
}

// ---- values ----

bool TweenEngine::targetGone(const Tween& t) const {
  switch (t.kind) {
    case TweenKind::Float:
    case TweenKind::Color: return t.anchored && t.anchor.expired();
    case TweenKind::Sequence:
      // One lost target ends the whole sequence, through nested sequences as well.
      return std::any_of(t.entries.begin(), t.entries.end(), [this](const SequenceEntry& e) {
        return e.child != kNoChild && targetGone(*slots_[e.child]);
      });
    default: {
      const GameObject* o = t.target.get();
      return o == nullptr || o->destroyed();
    }
  }
}

void TweenEngine::startUp(Tween& t) {
  t.startedUp = true;
  if (t.kind == TweenKind::Float) {
    t.from = Vec4(t.getFloat(), 0, 0, 0);
    return;
  }
  if (t.kind == TweenKind::Color) {
    const Color c = t.getColor();
    t.from = Vec4(c.r, c.g, c.b, c.a);
    return;
  }
  if (t.kind == TweenKind::Sequence) return;
  Transform& tr = t.target->transform();
  switch (t.kind) {
    case TweenKind::WorldPosition: t.from = Vec4(tr.position(), 0); break;
    case TweenKind::LocalPosition: t.from = Vec4(tr.localPosition(), 0); break;
    case TweenKind::LocalAxis: t.from.x = tr.localPosition()[t.axis]; break;
    case TweenKind::Scale: t.from = Vec4(tr.localScale(), 0); break;
    case TweenKind::RotateEuler: t.from = Vec4(tr.localEulerAngles(), 0); break;
    case TweenKind::RotateByParent:
      // With the parent turned 90 degrees about z, the world x axis becomes -y in the parent's
      // space. Without a parent the two spaces are the same and the axis stays. This is done once,
      // so a parent that turns later does not change the axis.
      if (const Transform* parent = tr.parent())
        t.to = Vec4(glm::inverse(parent->rotation()) * Vec3(t.to), t.to.w);
      t.fromRotation = tr.localRotation();
      break;
    default: t.fromRotation = tr.localRotation(); break;
  }
}

void TweenEngine::apply(Tween& t, float progress) {
  // Progress is not clamped, so curves that overshoot work: from 2 to 10 at 1.1 gives 10.8. The
  // quaternion kinds below do not use this value.
  const Vec4 v = t.from + (t.to - t.from) * progress;
  if (t.kind == TweenKind::Float) {
    t.setFloat(v.x);
    return;
  }
  if (t.kind == TweenKind::Color) {
    t.setColor(Color{v.x, v.y, v.z, v.w});
    return;
  }
  Transform& tr = t.target->transform();
  switch (t.kind) {
    case TweenKind::WorldPosition: tr.setPosition(Vec3(v)); break;
    case TweenKind::LocalPosition: tr.setLocalPosition(Vec3(v)); break;
    case TweenKind::LocalAxis: {
      // The position is read afresh each time, so the other two axes can be moved by something
      // else meanwhile.
      Vec3 p = tr.localPosition();
      p[t.axis] = v.x;
      tr.setLocalPosition(p);
      break;
    }
    case TweenKind::Scale: tr.setLocalScale(Vec3(v)); break;
    case TweenKind::RotateShortest:
      tr.setLocalRotation(glm::slerp(t.fromRotation, t.toRotation, progress));
      break;
    // Each angle is interpolated by itself, so 0 to 350 goes the long way round, where slerp above
    // takes the short one.
    case TweenKind::RotateEuler: tr.setLocalEulerAngles(Vec3(v)); break;
    case TweenKind::RotateBySelf:
      // Multiplying on the right turns about the object's own axes as they were at the start;
      // RotateByParent multiplies on the left to turn about the parent's.
      tr.setLocalRotation(t.fromRotation * angleAxis(t.to.w * progress, Vec3(t.to)));
      break;
    case TweenKind::RotateByParent:
      tr.setLocalRotation(angleAxis(t.to.w * progress, Vec3(t.to)) * t.fromRotation);
      break;
    default: break;
  }
}

}  // namespace platform
