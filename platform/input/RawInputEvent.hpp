#pragma once
#include "platform/core/Math.hpp"

namespace platform {

enum class Key { Escape };

// One raw input event for the next frame, already in the game's terms: pointer positions in pixels
// from the bottom left of the window; the pointer is mouse button 0 or the first finger. Fingers
// after the first only send FingerDown/FingerUp, which change the touch count. A zoom (wheel,
// pinch) asks for the view `factor` times closer.
struct RawInputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, FingerDown, FingerUp, KeyDown, Zoom };
  Type type;
  Vec2 position{0, 0};
  Key key = Key::Escape;
  float factor = 1;

  static RawInputEvent pointerDown(Vec2 p) { return {Type::PointerDown, p}; }
  static RawInputEvent pointerMove(Vec2 p) { return {Type::PointerMove, p}; }
  static RawInputEvent pointerUp(Vec2 p) { return {Type::PointerUp, p}; }
  static RawInputEvent fingerDown() { return {Type::FingerDown}; }
  static RawInputEvent fingerUp() { return {Type::FingerUp}; }
  static RawInputEvent keyDown(Key k) { return {Type::KeyDown, {0, 0}, k}; }
  static RawInputEvent zoom(float factor) { return {Type::Zoom, {0, 0}, Key::Escape, factor}; }
};

}  // namespace platform
