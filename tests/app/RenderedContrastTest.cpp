// Shipped levels drawn in the real window, by day and by night, in the usual and the colour-blind
// palette: where the sculpture meets the background, every pixel of it stands out at least 3:1
// (WCAG). The sculpture's pixels are those that change when the level is hidden; a piece's soft
// edge, a mix of it and the background, is left out, and so are details drawn on a piece (the
// turner's needle on its cap), which meet no background, and the pulse behind a first button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Runtime.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "tests/app/Contrast.hpp"
#include "tests/app/ShippedOrder.hpp"

namespace {

struct Look {
  const char* level;
  bool night;
  bool colorBlind;
};

void PrintTo(const Look& l, std::ostream* out) {
  *out << l.level << (l.night ? " by night" : " by day")
       << (l.colorBlind ? ", colour-blind palette" : "");
}

class RenderedContrast : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Look& look = GetParam();
    const int at = app::testing::shippedPosition(look.level);
    app::RuntimeConfig config;
    config.headless = false;
    config.width = 1280;
    config.height = 720;
    config.dataDir = std::filesystem::path(::testing::TempDir()) /
                     ("tether-rendered-contrast-" + std::string(look.level) +
                      std::to_string(look.night) + std::to_string(look.colorBlind));
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::create_directories(config.dataDir);
    std::ofstream(config.dataDir / "settings.json")
        << "{\"current\": " << at << ", \"max\": " << at << ", \"darkmode\": " << look.night
        << ", \"colorblind\": " << look.colorBlind << "}";
    runtime = app::Runtime::create(config);
    if (!runtime) GTEST_SKIP() << "no window here";
    engine().loadSceneAsync("Main");
    // The load and the fade in.
    for (int i = 0; i < 120; ++i) engine().runFrame(1.f / 60);
  }
  platform::Engine& engine() { return runtime->engine(); }
  platform::Image shoot() { return app::testing::shootFrame(engine()); }

  std::unique_ptr<app::Runtime> runtime;
};

TEST_P(RenderedContrast, TheSculptureStandsOutFromTheBackgroundWhereTheyMeet) {
  platform::Scene* level = engine().findScene(GetParam().level);
  ASSERT_NE(level, nullptr);
  // A pulse is a soft ring that fades in and out to draw the eye, not a piece.
  for (const auto& child : level->find("Level")->children())
    if (child->name() == "Pulse") child->setActive(false);
  const platform::Image drawn = shoot();
  level->find("Level")->setActive(false);
  const platform::Image behind = shoot();
  ASSERT_GT(drawn.width, 0);
  ASSERT_EQ(drawn.width, behind.width);
  // The middle of the screen with the level hidden shows the mode's background.
  const platform::Color32 background = behind.pixel(drawn.width / 2, drawn.height / 2);
  const platform::Color expected = platform::Camera::main(engine())->backgroundColor;
  ASSERT_NEAR(background.r / 255.f, expected.r, 0.01f);
  ASSERT_NEAR(background.b / 255.f, expected.b, 0.01f);

  const auto inImage = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < drawn.width && y < drawn.height;
  };
  const auto changed = [&](int x, int y) {
    return inImage(x, y) && !(drawn.pixel(x, y) == behind.pixel(x, y));
  };
  // Inside a face: its eight neighbours are of its colour. Soft edges, where a piece's colour
  // mixes with the background, and faces seen edge-on, a pixel or two thin, are not.
  const auto insideAFace = [&](int x, int y) {
    const platform::Color32 c = drawn.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!changed(x + dx, y + dy)) return false;
        const platform::Color32 n = drawn.pixel(x + dx, y + dy);
        if (std::abs(n.r - c.r) > 3 || std::abs(n.g - c.g) > 3 || std::abs(n.b - c.b) > 3)
          return false;
      }
    return true;
  };
  // Within four pixels of the background: where the sculpture meets it.
  const auto nearBackground = [&](int x, int y) {
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
        if (inImage(x + dx, y + dy) && !changed(x + dx, y + dy)) return true;
    return false;
  };
  int judged = 0, faint = 0;
  float worst = INFINITY;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) {
      // Only over the plain background: the UI is drawn over the sculpture.
      if (!changed(x, y) || !(behind.pixel(x, y) == background) || !nearBackground(x, y) ||
          !insideAFace(x, y))
        continue;
      ++judged;
      const float ratio = app::testing::contrastRatio(drawn.pixel(x, y), background);
      worst = std::min(worst, ratio);
      faint += ratio < 3;
    }
  EXPECT_GT(judged, 1000) << "too little of the sculpture to judge";
  EXPECT_EQ(faint, 0) << faint << " of " << judged << " pixels below 3:1; the faintest " << worst
                      << ":1";
}

std::vector<Look> looks() {
  std::vector<Look> out;
  for (const char* level : {"Turner", "Switcher", "Channels", "Zenith"})
    for (const bool night : {false, true})
      for (const bool colorBlind : {false, true}) out.push_back({level, night, colorBlind});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, RenderedContrast, ::testing::ValuesIn(looks()),
                         [](const ::testing::TestParamInfo<Look>& look) {
                           return std::string(look.param.level) +
                                  (look.param.night ? "Night" : "Day") +
                                  (look.param.colorBlind ? "ColorBlind" : "");
                         });

}  // namespace
