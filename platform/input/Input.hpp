#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/input/RawInputEvent.hpp"
#include "platform/core/Screen.hpp"

namespace platform {

// This frame's input, computed at step 1 of the frame from the raw events queued since the last
// one (by SdlInputTranslator, or by tests through inject()).
class Input : public EngineSystem {
 public:
  static constexpr float kDefaultAxisScale = 0.1f;

  // Positions are read against the engine's drawing surface, which must outlive the input.
  explicit Input(Screen& screen) : screen_(screen) {}

  // Queues a raw event for the next frame.
  void inject(const RawInputEvent& event) { queued_.push_back(event); }
  void beginFrame(float dt) override;
  // Rests once a frame has seen no event and nothing is held.
  double restFor() const override;

  // The pointer went down / is held / went up this frame. A press and release within one frame
  // report down and up, and not held.
  bool pointerDown() const { return down_; }
  bool pointerHeld() const { return held_; }
  bool pointerUp() const { return up_; }
  // Pixels from the bottom left.
  Vec2 pointerPosition() const { return position_; }
  // 0..1 across the screen.
  Vec2 pointerViewport() const;
  // Fingers on the screen (0 with a mouse).
  int touchCount() const { return touchCount_; }
  // The pointer is a mouse that can rest over things: not since a finger touched, until a mouse
  // moves with no finger down.
  bool pointerCanHover() const { return canHover_ && touchCount_ == 0; }
  bool keyDown(Key key) const;

  // Pointer movement since the last frame times the axis scale; right and up positive. A press
  // moves the pointer to where it lands without counting as movement.
  float axisX() const { return axis_.x; }
  float axisY() const { return axis_.y; }
  float axisScale() const { return axisScale_; }
  void setAxisScale(float unitsPerPixel) { axisScale_ = unitsPerPixel; }

  // The drawing surface's size in pixels: the render system keeps it from the window.
  void setScreenSize(int width, int height) { screen_.setSize(width, height); }
  int screenWidth() const { return screen_.width(); }
  int screenHeight() const { return screen_.height(); }

 private:
  Screen& screen_;
  void apply(const RawInputEvent& event);

  std::vector<RawInputEvent> queued_;
  std::vector<Key> keysDown_;
  bool down_ = false, held_ = false, up_ = false;
  Vec2 position_{0, 0};
  Vec2 axis_{0, 0};
  int touchCount_ = 0;
  bool canHover_ = true;
  float axisScale_ = kDefaultAxisScale;
};

}  // namespace platform
