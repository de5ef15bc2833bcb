/*
 * Checks how canvas scale, anchors, pivots and transforms turn a placement into a screen
 * rectangle. The first test asks a canvas for its scale factor directly; the others place elements
 * through the fixture, run a frame or paint, and compare screen rectangles or quads with
 * worked-out numbers. Coordinates are pixels with the origin at the bottom left and y pointing up.
 */
#include <gmock/gmock.h>

#include "UiFixture.hpp"

namespace platform::testing {
namespace {

struct ScaleCase {
  Vec2 screen;
  float match;
  float expected;
};

TEST(Canvas, ScaleFactorBlendsWidthAndHeightFits) {
  // For 1280x720 the width fit is 1280 / 1080 = 1.185 and the height fit 720 / 1920 = 0.375. Match
  // 0 takes the first, 1 the second, and 0.5 gives sqrt(0.444) = 0.667.
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1},         {{1080, 1920}, 1, 1},          {{540, 960}, 0.5f, 0.5f},
      {{1280, 720}, 0, 1280 / 1080.f}, {{1280, 720}, 1, 0.375f},
      // Half-way: the geometric mean of the two fits.
      {{1280, 720}, 0.5f, std::sqrt(1280 / 1080.f * 0.375f)},
  };
  Engine engine;
  Scene& scene = engine.newScene("canvas");
  Canvas& canvas = scene.createObject("Canvas").addComponent<Canvas>();
  for (const ScaleCase& c : cases) {
    canvas.setMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.scaleFactorFor(c.screen), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
  std::string name;
  RectPlacement placement;
  Rect portrait;  // 1080x1920, scale 1
  Rect desktop;   // 1280x720, scale 0.375
};

using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsPivotAndSizeFollowTheScreen) {
  // Positions and sizes scale with the canvas. The corner case on the desktop has its right edge
  // at 1280 - 20 * 0.375 = 1272.5, and less its width of 37.5 that gives x 1235. On a stretched
  // axis the size is added to the anchor span: 1080 - 40 = 1040.
  const LayoutCase cases[] = {
      {"centred", {.size = {200, 100}}, {440, 910, 200, 100}, {602.5f, 341.25f, 75, 37.5f}},
      {"top right corner",
       {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-20, -40}},
       {960, 1780, 100, 100},
       {1235, 667.5f, 37.5f, 37.5f}},
      {"stretched along the bottom",
       {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 10}, .size = {-40, 80}},
       {20, 10, 1040, 80},
       {7.5f, 3.75f, 1265, 30}},
  };
  for (const LayoutCase& c : cases) rect(c.name, c.placement);
  // Each screen is paired with a pointer to the LayoutCase member that holds its expected
  // rectangle, read below as c.*pick. All elements stay in place across both screens, so the
  // second pass also checks that a resize lays them out again.
  for (const auto& [screen, pick] :
       {std::pair{Vec2(1080, 1920), &LayoutCase::portrait}, std::pair{Vec2(1280, 720), &LayoutCase::desktop}}) {
    engine.screen().setSize(int(screen.x), int(screen.y));
    frame();
    for (const LayoutCase& c : cases)
      expectRect(canvasObject.find(c.name)->getComponent<UiRect>()->screenRect(), c.*pick,
                 c.name + " on " + std::to_string(int(screen.x)));
  }
}

TEST_F(UiLayout, NestedRectsInheritTheirParentsScaleAboutItsPivot) {
  UiRect& parent = rect("Panel", {.size = {400, 400}});
  parent.transform().setLocalScale({2, 2, 1});
  // The panel doubles about its centre to x 140 to 940 and y 560 to 1360. The child hangs from the
  // top left corner and doubles too, so its y is 1360 - 100 = 1260.
  UiRect& child = rect("Corner", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {50, 50}},
                       &parent.gameObject());
  frame();
  expectRect(parent.screenRect(), {140, 560, 800, 800}, "panel");
  expectRect(child.screenRect(), {140, 1260, 100, 100}, "corner");
}

TEST_F(UiLayout, RotationTurnsTheRectAboutItsPivot) {
  UiImage& bar = image("Bar", {.size = {200, 100}});
  bar.transform().setLocalEulerAngles({0, 0, 90});
  frame();
  const UiRect& r = *bar.gameObject().getComponent<UiRect>();
  expectRect(r.screenRect(), {490, 860, 100, 200}, "turned bar");
  // The first point is inside only after the turn, as the unturned bar ends at y 1010. The second
  // is inside only before it, as the turned bar ends at x 590.
  EXPECT_TRUE(r.contains({540, 1050}));
  EXPECT_FALSE(r.contains({630, 960}));
  const auto quads = paint();
  ASSERT_EQ(quads.size(), 1u);
  // A quad carries the unturned rectangle and the angle separately, unlike screenRect, which gives
  // the turned bounds.
  EXPECT_NEAR(quads[0].rotationDegrees, 90, 1e-3f);
  expectRect(quads[0].rect, {440, 910, 200, 100}, "quad before its turn");
}

TEST_F(UiLayout, ANegativeScaleMirrorsThePicture) {
  UiImage& arrow = image("Arrow");
  arrow.setPicture(std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
  arrow.transform().setLocalScale({-1.5f, 1.5f, 1});
  const auto mirrored = paint();
  arrow.transform().setLocalScale({1.5f, 1.5f, 1});
  const auto plain = paint();
  ASSERT_EQ(mirrored.size(), 1u);
  ASSERT_EQ(plain.size(), 1u);
  // Mirroring shows only in the uv, which starts at u 1 and runs back by 1. The rectangle keeps a
  // positive width and the angle stays 0.
  EXPECT_EQ(mirrored[0].uv, (Rect{1, 0, -1, 1}));
  EXPECT_EQ(plain[0].uv, (Rect{0, 0, 1, 1}));
  EXPECT_NEAR(mirrored[0].rotationDegrees, 0, 1e-3f);
  expectRect(mirrored[0].rect, plain[0].rect, "same place either way");
  expectRect(plain[0].rect, {465, 885, 150, 150}, "scaled about the centre");
}

}  // namespace
}  // namespace platform::testing
