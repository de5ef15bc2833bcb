#pragma once

namespace app {

// What a windowed frame loop waits with: SDL's clock and event queue, or a test's.
class LoopWaits {
 public:
  virtual ~LoopWaits() = default;
  virtual double now() = 0;  // seconds
  // Sleeps `seconds` (keeping the frame rate).
  virtual void sleep(double seconds) = 0;
  // Blocks until an event comes (input, the window, a wake from another thread) or `seconds`
  // pass; leaves the event queued for the next frame.
  virtual void waitForEvent(double seconds) = 0;
};

// SDL's: SDL_Delay, and SDL_WaitEventTimeout (woken by platform::pushLoopWake too).
class SdlLoopWaits : public LoopWaits {
 public:
  double now() override;
  void sleep(double seconds) override;
  void waitForEvent(double seconds) override;
};

// Never rest longer than this without a frame: a wake-up a second at most, were anything due
// to slip by unannounced.
inline constexpr double kLongestRest = 1.0;

// After a frame that began at `frameStart` (by `waits.now()`): waits for the next one. With
// `rest` seconds before anything is due (Engine::restFor) and more than a frame's time, it
// waits for an event or that time, else until the frame rate's next frame. Returns the seconds
// it rested for an event (0 when it only kept the frame rate).
double waitForNextFrame(LoopWaits& waits, double frameStart, double rest, int fps);

}  // namespace app
