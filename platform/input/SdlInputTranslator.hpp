#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Math.hpp"

union SDL_Event;

namespace platform {

class Input;

// Turns SDL events into the Input's raw events: y flipped to a bottom-left origin, touch
// coordinates scaled from 0..1 to the screen size, the first finger as the pointer, SDL's mouse
// events synthesised from touches dropped (so a finger counts once), Escape and the Android back
// key as Key::Escape. The wheel (a trackpad's pinch arrives as one too in a browser) and two
// fingers moving apart or together zoom.
class SdlInputTranslator {
 public:
  explicit SdlInputTranslator(Input& input) : input_(input) {}
  // Returns whether the event was input it used.
  bool handle(const SDL_Event& event);
  // Pixels per window point (drawable width over window width); 1 unless the screen is high-DPI.
  void setPointScale(float scale) { pointScale_ = scale; }

 private:
  struct Finger {
    std::int64_t id;
    Vec2 position;
  };
  void pinch(std::int64_t id, Vec2 position);

  Input& input_;
  std::optional<std::int64_t> pointerFinger_;
  // The first two fingers down: their distance is the pinch.
  std::array<std::optional<Finger>, 2> pinchFingers_;
  float pointScale_ = 1;
};

}  // namespace platform
