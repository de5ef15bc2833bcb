#pragma once
#include <algorithm>

#include "content/vision/ColourVision.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/RenderSystem.hpp"

namespace app::testing {

// WCAG's relative luminance of an sRGB colour, 0 to 1.
inline float relativeLuminance(platform::Color32 c) {
  return 0.2126f * content::linearFromSrgb(c.r / 255.f) + 0.7152f * content::linearFromSrgb(c.g / 255.f) +
         0.0722f * content::linearFromSrgb(c.b / 255.f);
}

// WCAG's contrast ratio of two sRGB colours, 1 to 21.
inline float contrastRatio(platform::Color32 a, platform::Color32 b) {
  const auto luminance = relativeLuminance;
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The next frame as drawn, drawn even if nothing changed.
inline platform::Image shootFrame(platform::Engine& engine) {
  auto& render = engine.system<platform::RenderSystem>();
  render.requestRedraw();
  render.captureNextFrame();
  engine.runFrame(1.f / 60);
  return render.capturedFrame().value_or(platform::Image{});
}

}  // namespace app::testing
