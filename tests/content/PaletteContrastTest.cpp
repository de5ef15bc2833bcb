// Every piece stands out at least 3:1 (WCAG) from the background by day and by night, on its lit
// and its shaded side, and so does a life icon: the ratios of the palette as the game draws it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/levels/HookShades.hpp"
#include "content/mainscene/MainScenePalette.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "content/mainscene/IconPictures.hpp"

namespace content {
namespace {

using platform::Color;

// The mesh shader lights a face between 0.75 (turned away) and 1 (towards the light).
constexpr float kShadedSide = 0.75f, kLitSide = 1;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(const Color& c) {
  return 0.2126f * linear(std::min(c.r, 1.f)) + 0.7152f * linear(std::min(c.g, 1.f)) +
         0.0722f * linear(std::min(c.b, 1.f));
}
float contrast(const Color& a, const Color& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color times(const Color& c, const Color& by, float k = 1) { return {c.r * by.r * k, c.g * by.g * k, c.b * by.b * k, 1}; }

struct Piece {
  const char* name;
  Color color;
};

std::vector<Piece> pieces() {
  std::vector<Piece> out{{"end", Color::from(PiecePalette::kEnd)},
                         {"end stick", Color::from(PiecePalette::kEndStick)},
                         {"cable", Color::from(PiecePalette::kCable)},
                         {"back-plate", Color::from(PiecePalette::kBacker)},
                         {"back-plate rim", Color::from(PiecePalette::kBackerRim)},
                         {"button base", Color::from(PiecePalette::kButtonBase)},
                         {"starter", Color::from(PiecePalette::kStarter)},
                         {"turner", Color::from(PiecePalette::kTurner)},
                         {"switcher", Color::from(PiecePalette::kSwitcher)},
                         {"extender", Color::from(PiecePalette::kExtender)},
                         {"channel Zero", Color::from(PiecePalette::kChannelZero)},
                         {"channel One", Color::from(PiecePalette::kChannelOne)},
                         {"channel Two", Color::from(PiecePalette::kChannelTwo)},
                         {"perspective", Color::from(PiecePalette::kPerspective)},
                         {"struck element", Color::from(MainScenePalette::kHit)}};
  for (const Color& shade : kHookShades) out.push_back({"hook shade", times(Color::from(MainScenePalette::kElement), shade)});
  return out;
}

TEST(PaletteContrast, EveryPieceStandsOutFromBothBackgroundsLitOrShaded) {
  for (const Piece& piece : pieces()) {
    for (const float light : {kShadedSide, kLitSide}) {
      EXPECT_GE(contrast(times(piece.color, MainScenePalette::kPiecesByDay, light), MainScenePalette::kDay), 3)
          << piece.name << " by day, lit " << light;
      EXPECT_GE(contrast(times(piece.color, MainScenePalette::kPiecesByNight, light), MainScenePalette::kNight), 3)
          << piece.name << " by night, lit " << light;
    }
  }
}

// A heart is tinted the resting colour: its fill stands out from the navy, its dark rim from the
// paper. (Framing keeps every piece off the lives row.)
TEST(PaletteContrast, ALifeStandsOutByItsFillAtNightAndItsRimByDay) {
  const platform::Image heart = IconPictures::paint("life");
  const std::size_t middle = (std::size_t(heart.height / 2) * heart.width + heart.width / 2) * 4;
  std::uint8_t rim = 255;
  for (std::size_t i = 0; i < heart.rgba.size(); i += 4)
    if (heart.rgba[i + 3] == 255) rim = std::min(rim, heart.rgba[i]);
  const Color tint = Color::from(MainScenePalette::kElement);
  const Color fill = times(tint, {heart.rgba[middle] / 255.f, heart.rgba[middle] / 255.f, heart.rgba[middle] / 255.f, 1});
  const Color edge = times(tint, {rim / 255.f, rim / 255.f, rim / 255.f, 1});
  EXPECT_GE(contrast(fill, MainScenePalette::kNight), 3);
  EXPECT_GE(contrast(edge, MainScenePalette::kDay), 3);
}

}  // namespace
}  // namespace content
