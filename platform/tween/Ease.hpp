#pragma once

namespace platform {

// Easing curves: progress 0..1 in, eased progress out (back and elastic overshoot 0..1).
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};

// What a tween uses when it names no curve.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float applyEase(Ease ease, float t);

}  // namespace platform
