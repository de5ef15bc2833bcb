/*
 * Translates SDL mouse, touch and key events into raw events and queues them on the Input. One
 * finger at a time acts as the pointer, remembered from its press to its release, while each
 * finger also changes the touch count. Events it has no use for return false and queue nothing.
 */
#include "platform/input/SdlInputTranslator.hpp"

#include <SDL.h>

#include "platform/input/Input.hpp"

namespace platform {
namespace {

// SDL gives window points from the top left; on high-DPI screens a point is several pixels.
Vec2 fromWindow(const Input& input, float pointScale, int x, int y) {
  // With a scale of 2 and a surface 1440 pixels high, y = 100 becomes 1440 - 200 = 1240.
  return {static_cast<float>(x) * pointScale,
          static_cast<float>(input.screenHeight()) - static_cast<float>(y) * pointScale};
}

Vec2 fromTouch(const Input& input, const SDL_TouchFingerEvent& f) {
  // Touch positions are fractions of the window, so the point scale plays no part: y = 0.25 on a
  // height of 800 gives 600.
  return {f.x * static_cast<float>(input.screenWidth()),
          (1.f - f.y) * static_cast<float>(input.screenHeight())};
}

}  // namespace

bool SdlInputTranslator::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto& b = event.button;
      // SDL also reports touches as mouse events under this id; the finger cases below handle
      // those.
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
      input_.inject(RawInputEvent::fingerDown());
      // A finger still down when the pointer finger lifts does not take over; the next one to go
      // down becomes the pointer.
      if (!pointerFinger_) {
        pointerFinger_ = event.tfinger.fingerId;
        input_.inject(RawInputEvent::pointerDown(fromTouch(input_, event.tfinger)));
      }
      return true;
    case SDL_FINGERMOTION:
      // An empty optional equals no id, so motion is also ignored while there is no pointer
      // finger.
      if (pointerFinger_ != event.tfinger.fingerId) return false;
      input_.inject(RawInputEvent::pointerMove(fromTouch(input_, event.tfinger)));
      return true;
    case SDL_FINGERUP:
      if (pointerFinger_ == event.tfinger.fingerId) {
        pointerFinger_.reset();
        input_.inject(RawInputEvent::pointerUp(fromTouch(input_, event.tfinger)));
      }
      // Sent for the pointer finger too, to match the FingerDown that each press queues.
      input_.inject(RawInputEvent::fingerUp());
      return true;
    case SDL_KEYDOWN:
      if (event.key.repeat) return false;
      if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return false;
      input_.inject(RawInputEvent::keyDown(Key::Escape));
      return true;
    default:
      return false;
  }
}

}  // namespace platform
