#include "platform/audio/PeakLimiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Back to full gain with a time constant of a quarter second: short enough not to duck the
// music long after a crash, long enough not to pump with each wave.
constexpr float kReleaseSeconds = 0.25f;
}  // namespace

PeakLimiter::PeakLimiter(int channels, int sampleRate)
    : channels_(std::max(1, channels)),
      release_(1 - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

void PeakLimiter::process(float* samples, std::size_t count) {
  const std::size_t step = static_cast<std::size_t>(channels_);
  for (std::size_t frame = 0; frame + step <= count; frame += step) {
    float peak = 0;
    for (std::size_t c = 0; c < step; ++c) peak = std::max(peak, std::abs(samples[frame + c]));
    gain_ += (1 - gain_) * release_;
    if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
    for (std::size_t c = 0; c < step; ++c) samples[frame + c] *= gain_;
  }
}

}  // namespace platform
