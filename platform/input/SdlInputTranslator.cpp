/*
 * Maps each SDL event to zero or more raw events and injects them into Input, which holds them for
 * its next frame. Touch drives two separate records: one finger acts as the pointer, and up to two
 * tracked fingers feed pinch(), which turns their changing distance into zoom steps. Both are
 * filled on finger down and cleared on finger up, so they rely on events arriving in order.
 */
#include "platform/input/SdlInputTranslator.hpp"

#include <SDL.h>

#include <cmath>

#include "platform/input/Input.hpp"

namespace platform {
namespace {

// SDL gives window points from the top left; on high-DPI screens a point is several pixels.
Vec2 fromWindow(const Input& input, float pointScale, int x, int y) {
  // With scale 2 and a screen 1000 pixels high, window y 100 becomes 1000 - 200 = 800.
  return {static_cast<float>(x) * pointScale,
          static_cast<float>(input.screenHeight()) - static_cast<float>(y) * pointScale};
}

Vec2 fromTouch(const Input& input, const SDL_TouchFingerEvent& f) {
  return {f.x * static_cast<float>(input.screenWidth()),
          (1.f - f.y) * static_cast<float>(input.screenHeight())};
}

// One notch of the wheel brings the view this much closer.
constexpr float kZoomPerNotch = 1.1f;
// Fingers closer than this (pixels) give no steady pinch.
constexpr float kLeastPinch = 8;

}  // namespace

void SdlInputTranslator::pinch(std::int64_t id, Vec2 position) {
  auto& [a, b] = pinchFingers_;
  // With fewer than two tracked fingers there is no distance to compare, and a third finger's
  // motion must not alter it.
  if (!a || !b || (a->id != id && b->id != id)) return;
  const float before = glm::distance(a->position, b->position);
  (a->id == id ? a : b)->position = position;
  const float after = glm::distance(a->position, b->position);
  // A spread from 100 to 150 pixels zooms by 1.5; the lower limit also keeps the division away
  // from zero.
  if (before >= kLeastPinch && after >= kLeastPinch) input_.inject(RawInputEvent::zoom(after / before));
}

bool SdlInputTranslator::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
      const Vec2 p = fromWindow(input_, pointScale_, b.x, b.y);
      input_.inject(event.type == SDL_MOUSEBUTTONDOWN ? RawInputEvent::pointerDown(p)
                                                      : RawInputEvent::pointerUp(p));
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input_.inject(
          RawInputEvent::pointerMove(fromWindow(input_, pointScale_, event.motion.x, event.motion.y)));
      return true;
    case SDL_FINGERDOWN:
      // Sent ahead of the press, so Input has already ruled out hovering when the pointer lands.
      input_.inject(RawInputEvent::fingerDown());
      for (auto& finger : pinchFingers_)
        if (!finger) {
          finger = Finger{event.tfinger.fingerId, fromTouch(input_, event.tfinger)};
          break;
        }
      // Also true once the pointer finger has lifted while another stays down: the next finger to
      // land becomes the pointer, not the one still resting.
      if (!pointerFinger_) {
        pointerFinger_ = event.tfinger.fingerId;
        input_.inject(RawInputEvent::pointerDown(fromTouch(input_, event.tfinger)));
      }
      return true;
    case SDL_FINGERMOTION:
      pinch(event.tfinger.fingerId, fromTouch(input_, event.tfinger));
      if (pointerFinger_ != event.tfinger.fingerId) return true;
      input_.inject(RawInputEvent::pointerMove(fromTouch(input_, event.tfinger)));
      return true;
    case SDL_FINGERUP:
      if (pointerFinger_ == event.tfinger.fingerId) {
        pointerFinger_.reset();
        input_.inject(RawInputEvent::pointerUp(fromTouch(input_, event.tfinger)));
      }
      input_.inject(RawInputEvent::fingerUp());
      for (auto& finger : pinchFingers_)
        if (finger && finger->id == event.tfinger.fingerId) finger.reset();
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
      const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                             : event.wheel.preciseY;
      if (notches == 0) return false;
      // As a power, notches compound and opposite turns cancel: 2 give 1.21, -1 gives about 0.91.
      input_.inject(RawInputEvent::zoom(std::pow(kZoomPerNotch, notches)));
      return true;
    }
    case SDL_KEYDOWN:
      // A key kept down counts as one press.
      if (event.key.repeat) return false;
      if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return false;
      input_.inject(RawInputEvent::keyDown(Key::Escape));
      return true;
    default:
      return false;
  }
}

}  // namespace platform
