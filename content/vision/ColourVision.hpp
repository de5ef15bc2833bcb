#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/Math.hpp"

namespace content {

// How a colour looks with a kind of dichromacy: the matrices of Machado, Oliveira and Fernandes
// (2009, severity 1), on linear RGB.
struct ColourVision {
  using Matrix = std::array<std::array<float, 3>, 3>;
  const char* name;
  Matrix m;

  platform::Color seen(const platform::Color& c) const;
  static std::optional<ColourVision> named(const std::string& name);
};

// Protanopia, deuteranopia, tritanopia, then full colour vision.
extern const std::array<ColourVision, 4> kColourVisions;

float linearFromSrgb(float c);
float srgbFromLinear(float c);

}  // namespace content
