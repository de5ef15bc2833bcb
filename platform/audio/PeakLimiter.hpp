#pragma once
#include <cstddef>

namespace platform {

// Keeps a mixed stream of interleaved float frames under a ceiling: a frame whose peak would pass
// it is turned down at once (no sample ever goes over), and the gain then recovers smoothly, so a
// pile of voices sounds loud rather than cracked. Quiet streams pass through untouched.
class PeakLimiter {
 public:
  PeakLimiter(int channels, int sampleRate);

  void process(float* samples, std::size_t count);
  float gain() const { return gain_; }

  static constexpr float kCeiling = 0.95f;

 private:
  int channels_;
  float release_;  // the share of the way back to unity gain recovered each frame
  float gain_ = 1;
};

}  // namespace platform
