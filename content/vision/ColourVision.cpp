/*
 * Recolours a colour as a viewer with a given colour vision sees it: decoded from sRGB to linear
 * light, mixed by a 3x3 matrix, then encoded again.
 */
#include "content/vision/ColourVision.hpp"

#include <algorithm>
#include <cmath>

namespace content {

// Each row sums to 1 within rounding, so greys and white keep their colour.
const std::array<ColourVision, 4> kColourVisions{{
    {"protanopia", {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia", {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia", {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}}},
    {"full colour vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
}};

float linearFromSrgb(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float srgbFromLinear(float c) {
  // A mix can leave 0 to 1: under protanopia pure green gives red 1.05 and pure blue gives red
  // -0.20.
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

platform::Color ColourVision::seen(const platform::Color& c) const {
  // Channels above 1 are cut before the mix, so they count as full brightness; alpha passes
  // through unchanged.
  const float l[3] = {linearFromSrgb(std::min(c.r, 1.f)), linearFromSrgb(std::min(c.g, 1.f)),
                      linearFromSrgb(std::min(c.b, 1.f))};
  float out[3];
  for (int i = 0; i < 3; ++i) out[i] = srgbFromLinear(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
  return {out[0], out[1], out[2], c.a};
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<ColourVision> ColourVision::named(const std::string& name) {
  for (const ColourVision& v : kColourVisions)
    if (name == v.name) return v;
  return std::nullopt;
}

}  // namespace content
