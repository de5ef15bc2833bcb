/*
 * Feeds script steps to the engine as raw pointer and key events. Before each frame, beforeFrame
 * takes the due steps in order from next_ and hands them to start, which injects a key at once but
 * queues a tap or drag in gestures_. The same call then moves every queued gesture on by one
 * stage, so a gesture's press goes out in the call that starts it and its release in a later one.
 */
#include "app/ScriptRunner.hpp"

#include <algorithm>
#include <limits>

#include "app/Trace.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace app {

using namespace platform;

namespace {

// The first active object with this name (or slash path) in the loaded scenes.
GameObject* findNamed(const Engine& engine, const std::string& name) {
  for (Scene* scene : engine.loadedScenes()) {
    // An inactive object found by path does not end the search: the scene is then searched by
    // plain name.
    if (GameObject* byPath = scene->find(name); byPath && byPath->activeInHierarchy()) return byPath;
    GameObject* found = nullptr;
    scene->visit(
        [&](GameObject& o) {
          if (o.name() == name) found = &o;
          return found == nullptr;
        },
        /*includeInactive=*/false);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptStep> steps, Trace* trace)
    : engine_(engine), steps_(std::move(steps)), trace_(trace) {}

void ScriptRunner::note(const std::string& text, float dt) const {
  if (trace_) trace_->eventBeforeFrame(text, dt);
}

bool ScriptRunner::pixelOfObject(const std::string& name, Vec2& out) const {
  GameObject* o = findNamed(engine_, name);
  const Camera* camera = Camera::main(engine_);
  if (!o || !camera) return false;
  const Collider* collider = o->getComponentInChildren<Collider>();
  const Vec3 centre = collider ? collider->bounds().centre : o->transform().position();
  const Vec3 screen = camera->worldToScreenPoint(centre);
  out = {screen.x, screen.y};
  // A point that is not in front of the camera counts as not found, although out has been written
  // by then.
  return screen.z > 0;
}

bool ScriptRunner::pixelOfUi(const std::string& name, Vec2& out) const {
  GameObject* o = findNamed(engine_, name);
  const UiRect* rect = o ? o->getComponent<UiRect>() : nullptr;
  if (!rect) return false;
  // Layout runs first so that the rectangle read below is up to date.
  if (auto* ui = engine_.findSystem<UiSystem>()) ui->layout();
  const Rect r = rect->screenRect();
  out = {r.x + r.width / 2, r.y + r.height / 2};
  return true;
}

void ScriptRunner::start(const ScriptStep& step, double time, float dt) {
  std::visit(
      [&](const auto& action) {
        using A = std::decay_t<decltype(action)>;
        Vec2 at{};
        if constexpr (std::is_same_v<A, TapObject> || std::is_same_v<A, TapUi>) {
          const bool found = std::is_same_v<A, TapObject> ? pixelOfObject(action.name, at)
                                                          : pixelOfUi(action.name, at);
          if (!found) {
            log::error("script line " + std::to_string(step.line) + ": nothing to tap named \"" +
                       action.name + "\"");
            // The step is dropped, not retried: next_ has already moved past it.
            return;
          }
          note((std::is_same_v<A, TapObject> ? "tap " : "tap ui ") + inQuotes(action.name), dt);
          // With no offset and zero seconds, a tap is pressed in this call and released at the
          // same pixel in the next.
          gestures_.push_back({at, Vec2(0), time, 0, false});
        } else if constexpr (std::is_same_v<A, Drag>) {
          note("drag", dt);
          gestures_.push_back({action.from, action.offset, time, action.seconds, false});
        } else if constexpr (std::is_same_v<A, PressKey>) {
          note("key " + action.key, dt);
          engine_.system<Input>().inject(RawInputEvent::keyDown(Key::Escape));
        }
      },
      step.action);
}

double ScriptRunner::restFor() const {
  if (!gestures_.empty()) return 0;
  // Infinity means no step is left to wait for; an overdue step gives 0, never a negative rest.
  if (next_ >= steps_.size()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, steps_[next_].at - engine_.time().time);
}

bool ScriptRunner::beforeFrame(float dt) {
  // The clock at the end of the coming frame.
  const double time = engine_.time().time + dt;
  // A small tolerance so that steps land on the frame whose clock reaches their time.
  while (next_ < steps_.size() && steps_[next_].at <= time + 1e-6) {
    const ScriptStep& step = steps_[next_++];
    // Returns ahead of the gesture loop, so gestures still queued get no input from this call.
    if (std::holds_alternative<Stop>(step.action)) return false;
    start(step, time, dt);
  }
  Input& input = engine_.system<Input>();
  for (Gesture& g : gestures_) {
    if (!g.pressed) {
      input.inject(RawInputEvent::pointerDown(g.from));
      g.pressed = true;
      continue;
    }
    // A drag of 0.5 s started at 2.0 is halfway at 2.25; zero seconds skips the division and
    // finishes at once.
    const double t = g.seconds > 0 ? std::min(1.0, (time - g.start) / g.seconds) : 1.0;
    const Vec2 at = g.from + g.offset * float(t);
    input.inject(RawInputEvent::pointerMove(at));
    if (t >= 1.0) {
      input.inject(RawInputEvent::pointerUp(at));
      g.seconds = -1;  // done
    }
  }
  // Erased only after the loop, since removing entries inside it would invalidate its iterators.
  std::erase_if(gestures_, [](const Gesture& g) { return g.seconds < 0; });
  return true;
}

}  // namespace app
