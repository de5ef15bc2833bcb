// Every piece stands out at least 3:1 (WCAG) from the background by day and by night, on its lit
// and its shaded side, and a life icon stands out from both backgrounds and from every piece:
// the ratios of the palette as the game draws it.
// Under the colour-blind palette the pieces a player tells apart stay apart for each kind of
// dichromacy (`ColourVision`).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/levels/HookShades.hpp"
#include "content/mainscene/MainScenePalette.hpp"
#include "content/mainscene/IconPictures.hpp"
#include "content/prefabs/ColorBlindColors.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "content/vision/ColourVision.hpp"

namespace content {
namespace {

using platform::Color;

// The mesh shader lights a box's side 0.75, its top 0.85 and its face towards the player 1.
constexpr float kShadedSide = 0.75f, kLitSide = 1;

float linear(float c) { return linearFromSrgb(c); }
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

Color shaded(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// A life icon as drawn under `tint`: the picture's grey at its middle and at its darkest opaque
// pixel, times the tint.
struct Heart {
  Color fill, rim;
};
Heart heartTinted(const Color& tint) {
  const platform::Image heart = IconPictures::paint("life");
  const std::size_t middle = (std::size_t(heart.height / 2) * heart.width + heart.width / 2) * 4;
  std::uint8_t rim = 255;
  for (std::size_t i = 0; i < heart.rgba.size(); i += 4)
    if (heart.rgba[i + 3] == 255) rim = std::min(rim, heart.rgba[i]);
  return {shaded(tint, heart.rgba[middle] / 255.f), shaded(tint, rim / 255.f)};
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
  const Heart heart = heartTinted(Color::from(MainScenePalette::kElement));
  EXPECT_GE(contrast(heart.fill, MainScenePalette::kNight), 3);
  EXPECT_GE(contrast(heart.rim, MainScenePalette::kDay), 3);
}

// --- The colour-blind palette ---

struct Lab {
  float l, a, b;
};
// CIELAB under D65.
Lab lab(const Color& c) {
  const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f;
  const float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
  const float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f;
  const auto f = [](float t) { return t > 216.f / 24389 ? std::cbrt(t) : (24389.f / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation), in double: the hue terms lose little there.
double deltaE2000(const Lab& p, const Lab& q) {
  constexpr double kDeg = std::numbers::pi / 180;
  const auto pow7 = [](double v) { return std::pow(v, 7); };
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cMean = (c1 + c2) / 2;
  const double g = 0.5 * (1 - std::sqrt(pow7(cMean) / (pow7(cMean) + pow7(25))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double c1p = std::hypot(a1, double(p.b)), c2p = std::hypot(a2, double(q.b));
  const auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a) / (std::numbers::pi / 180);
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  double dh = 0;
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dL = q.l - p.l, dC = c2p - c1p, dH = 2 * std::sqrt(c1p * c2p) * std::sin(dh / 2 * kDeg);
  const double lMean = (p.l + q.l) / 2, cpMean = (c1p + c2p) / 2;
  double hMean = h1 + h2;
  if (c1p * c2p != 0) hMean = std::abs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2;
  const double t = 1 - 0.17 * std::cos((hMean - 30) * kDeg) + 0.24 * std::cos(2 * hMean * kDeg) +
                   0.32 * std::cos((3 * hMean + 6) * kDeg) - 0.20 * std::cos((4 * hMean - 63) * kDeg);
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double rC = 2 * std::sqrt(pow7(cpMean) / (pow7(cpMean) + pow7(25)));
  const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sC = 1 + 0.045 * cpMean, sH = 1 + 0.015 * cpMean * t;
  const double rT = -std::sin(2 * dTheta * kDeg) * rC;
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

// The pieces a player tells apart, as the colour-blind palette draws them: each hook shade kept
// at the palette's strength (clamped as a vertex colour is), the buttons' caps, the cable and the
// red of a hit.
std::vector<Piece> colorBlindPieces() {
  const Color element = Color::from(ColorBlindColors::kElement);
  const auto part = [](float s) { return 1 + (s - 1) * ColorBlindColors::kShadeStrength; };
  std::vector<Piece> out{{"cable", Color::from(ColorBlindColors::kCable)},
                         {"starter", Color::from(ColorBlindColors::kStarter)},
                         {"turner", Color::from(ColorBlindColors::kTurner)},
                         {"switcher", Color::from(ColorBlindColors::kSwitcher)},
                         {"struck element", Color::from(MainScenePalette::kHit)}};
  for (const Color& shade : kHookShades)
    out.push_back({"hook", {std::min(element.r * part(shade.r), 1.f), std::min(element.g * part(shade.g), 1.f),
                            std::min(element.b * part(shade.b), 1.f), 1}});
  return out;
}

struct Mode {
  const char* name;
  Color tone, background;
};
constexpr Mode kModes[] = {{"by day", MainScenePalette::kPiecesByDay, MainScenePalette::kDay},
                           {"by night", MainScenePalette::kPiecesByNight, MainScenePalette::kNight}};

TEST(PaletteContrast, ColorBlindPiecesStandOutFromBothBackgroundsLitOrShaded) {
  for (const Piece& piece : colorBlindPieces())
    for (const Mode& mode : kModes)
      for (const float light : {kShadedSide, kLitSide})
        EXPECT_GE(contrast(times(piece.color, mode.tone, light), mode.background), 3)
            << piece.name << " " << mode.name << ", lit " << light;
}

TEST(PaletteContrast, ColorBlindPiecesStayApartForEachKindOfColorBlindness) {
  const std::vector<Piece> pieces = colorBlindPieces();
  for (const ColourVision& vision : kColourVisions)
    for (const Mode& mode : kModes)
      for (const float light : {kShadedSide, kLitSide})
        for (std::size_t i = 0; i < pieces.size(); ++i)
          for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            // Hooks are told apart from each other by their shades and shapes, not by kind.
            if (std::string(pieces[i].name) == pieces[j].name) continue;
            const auto seen = [&](const Piece& p) { return lab(vision.seen(times(p.color, mode.tone, light))); };
            EXPECT_GE(deltaE2000(seen(pieces[i]), seen(pieces[j])), 10)
                << pieces[i].name << " and " << pieces[j].name << " with " << vision.name << " " << mode.name
                << ", lit " << light;
          }
}

// Against any of its palette's pieces, by day or by night, lit or shaded, a heart's fill or its
// dark rim stands out 3:1.
void expectLifeStandsOutFromEveryPiece(const Color& tint, const std::vector<Piece>& pieces) {
  const Heart heart = heartTinted(tint);
  for (const Piece& piece : pieces)
    for (const Mode& mode : kModes)
      for (const float light : {kShadedSide, kLitSide}) {
        const Color seen = times(piece.color, mode.tone, light);
        EXPECT_GE(std::max(contrast(heart.fill, seen), contrast(heart.rim, seen)), 3)
            << "a heart against the " << piece.name << " " << mode.name << ", lit " << light;
      }
}

// A heart is tinted its hooks' colour, in either palette.
TEST(PaletteContrast, ALifeStandsOutFromEveryPieceByItsFillOrItsRim) {
  expectLifeStandsOutFromEveryPiece(Color::from(MainScenePalette::kElement), pieces());
}

TEST(PaletteContrast, AColorBlindLifeStandsOutFromEveryPieceByItsFillOrItsRim) {
  expectLifeStandsOutFromEveryPiece(Color::from(ColorBlindColors::kElement), colorBlindPieces());
}

// The palette swaps colours in the pieces' meshes both ways, so no colour may be on both sides.
TEST(PaletteContrast, ColorBlindSwapsAreOneToOne) {
  for (const auto& usual : ColorBlindColors::kUsual)
    for (const auto& swapped : ColorBlindColors::kSwapped) EXPECT_FALSE(usual == swapped);
}

}  // namespace
}  // namespace content
