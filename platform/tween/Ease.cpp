/*
 * Maps a tween's progress t, which is meant to run from 0 to 1, onto a curve. applyEase() picks
 * the formula by enum value and the stateless helpers compute it: In curves start slowly, Out
 * curves end slowly, and InOut curves join two halves at t = 0.5. Exponential and elastic curves
 * treat their ends separately where the raw formula would miss 0 or 1 by a little.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float powerIn(float t, int n) { return power(t, n); }
float powerOut(float t, int n) { return 1 - power(1 - t, n); }
float powerInOut(float t, int n) {
  // The halves meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? power(2 * t, n) / 2 : 1 - power(2 - 2 * t, n) / 2;
}

// Without the guard, t = 0 would give 2^-10, about 0.001, and the value would jump a little at the
// start.
float expoIn(float t) { return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10); }
float expoOut(float t) { return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t); }
float expoInOut(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
}

// Dips below 0 before it rises: the lowest value is about -0.1, near t = 0.42.
float backIn(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float backOut(float t) { return 1 + (kBack + 1) * power(t - 1, 3) + kBack * power(t - 1, 2); }
float backInOut(float t) {
  return t < 0.5f ? power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                  : (power(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}

float elasticIn(float t) {
  // The sine is not zero at t = 0, so the raw formula would give about -0.0005 there.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float elasticOut(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}
float elasticInOut(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

}  // namespace

float applyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return powerIn(t, 2);
    case Ease::OutQuad: return powerOut(t, 2);
    case Ease::InOutQuad: return powerInOut(t, 2);
    case Ease::InCubic: return powerIn(t, 3);
    case Ease::OutCubic: return powerOut(t, 3);
    case Ease::InOutCubic: return powerInOut(t, 3);
    case Ease::InQuart: return powerIn(t, 4);
    case Ease::OutQuart: return powerOut(t, 4);
    case Ease::InOutQuart: return powerInOut(t, 4);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InExpo: return expoIn(t);
    case Ease::OutExpo: return expoOut(t);
    case Ease::InOutExpo: return expoInOut(t);
    case Ease::InBack: return backIn(t);
    case Ease::OutBack: return backOut(t);
    case Ease::InOutBack: return backInOut(t);
    case Ease::InElastic: return elasticIn(t);
    case Ease::OutElastic: return elasticOut(t);
    case Ease::InOutElastic: return elasticInOut(t);
  }
  // Reached only by a value outside the enum, which then acts as linear.
  return t;
}

}  // namespace platform
