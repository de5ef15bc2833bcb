/*
 * Feeds generated stereo sines through the limiter and checks that quiet sound is unchanged, loud
 * sound stays under the ceiling, and the gain recovers after a burst.
 */
#include "platform/audio/PeakLimiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a 440 Hz sine at `amplitude`.
std::vector<float> sine(float amplitude, float seconds) {
  std::vector<float> out;
  for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
    const float v = amplitude * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / kRate);
    // The second channel mirrors the first, so both peak equally. At this rate 0.2 seconds gives
    // 8820 frames, or 17640 samples, and process takes the sample count.
    out.insert(out.end(), {v, -v});
  }
  return out;
}

float peak(const std::vector<float>& samples) {
  float p = 0;
  for (float v : samples) p = std::max(p, std::abs(v));
  return p;
}

TEST(PeakLimiterTest, QuietMixPassesUntouched) {
  PeakLimiter limiter(2, kRate);
  std::vector<float> mix = sine(0.5f, 0.2f);
  const std::vector<float> before = mix;
  limiter.process(mix.data(), mix.size());
  EXPECT_EQ(mix, before);
}

// Two dozen voices at once sum to many times full scale.
TEST(PeakLimiterTest, NoSampleOfALoudMixPassesTheCeiling) {
  for (const float amplitude : {1.2f, 3.f, 24.f}) {
    PeakLimiter limiter(2, kRate);
    std::vector<float> mix = sine(amplitude, 0.2f);
    limiter.process(mix.data(), mix.size());
    EXPECT_LE(peak(mix), PeakLimiter::kCeiling + 1e-6f) << amplitude;
    // The lower bound keeps a limiter that merely silences the mix from passing.
    EXPECT_GT(peak(mix), PeakLimiter::kCeiling * 0.9f) << amplitude;
  }
}

TEST(PeakLimiterTest, GainComesBackAfterTheBurst) {
  PeakLimiter limiter(2, kRate);
  std::vector<float> loud = sine(4, 0.1f);
  limiter.process(loud.data(), loud.size());
  // A peak of 4 needs a gain of about a quarter to fit under full scale.
  EXPECT_LT(limiter.gain(), 0.3f);
  std::vector<float> quiet = sine(0.1f, 2);
  limiter.process(quiet.data(), quiet.size());
  EXPECT_GT(limiter.gain(), 0.99f);
}

}  // namespace
}  // namespace platform
