// Every text of the main scene drawn in the real window, upright and turned, by day and by night:
// the glyphs, as drawn, stand out at least 4.5:1 (WCAG AA) from what is drawn behind them. A
// text's pixels are those that change when it alone is hidden; its core, the pixels farthest from
// what is behind, is judged (anti-aliased edges mix the two by design). TETHER_CONTRAST=1 prints
// the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Runtime.hpp"
#include "tests/app/Contrast.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/HintSolver.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/ScreenLayout.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/UiText.hpp"

namespace {

struct Look {
  const char* name;
  int width, height;
  bool night;
};

void PrintTo(const Look& l, std::ostream* out) {
  *out << l.width << "x" << l.height << (l.night ? " by night" : " by day");
}

class UiTextContrast : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Look& look = GetParam();
    app::RuntimeConfig config;
    config.headless = false;
    config.width = look.width;
    config.height = look.height;
    config.dataDir = std::filesystem::path(::testing::TempDir()) / ("tether-ui-contrast-" + std::string(look.name));
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::create_directories(config.dataDir);
    // Level 6 of 11 reached: finished, open and locked tiles in the grid.
    std::ofstream(config.dataDir / "settings.json")
        << "{\"current\": 5, \"max\": 10, \"darkmode\": " << look.night << "}";
    runtime = app::Runtime::create(config);
    if (!runtime) GTEST_SKIP() << "no window here";
    engine().loadSceneAsync("Main");
    frames(150);  // the load and the fade in
  }
  platform::Engine& engine() { return runtime->engine(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine().runFrame(1.f / 60);
  }
  platform::Image shoot() { return app::testing::shootFrame(engine()); }
  platform::UiText& text(const std::string& path) {
    platform::GameObject* object = engine().findScene("Main")->find("Canvas/" + path);
    EXPECT_NE(object, nullptr) << path;
    return *object->getComponent<platform::UiText>();
  }
  // The worst contrast of the text's core, drawn against what is behind it.
  void expectReadable(const std::string& path) {
    platform::UiText& t = text(path);
    ASSERT_TRUE(t.isActiveAndEnabled()) << path << " is not shown";
    const platform::Image drawn = shoot();
    t.setEnabled(false);
    const platform::Image behind = shoot();
    t.setEnabled(true);
    ASSERT_GT(drawn.width, 0);
    float farthest = 0;
    const auto distance = [&](int x, int y) {
      return std::abs(app::testing::relativeLuminance(drawn.pixel(x, y)) - app::testing::relativeLuminance(behind.pixel(x, y)));
    };
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x) farthest = std::max(farthest, distance(x, y));
    ASSERT_GT(farthest, 0) << path << " draws nothing";
    int core = 0;
    float worst = INFINITY;
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x)
        if (distance(x, y) >= 0.98f * farthest) {
          ++core;
          worst = std::min(worst, app::testing::contrastRatio(drawn.pixel(x, y), behind.pixel(x, y)));
        }
    if (std::getenv("TETHER_CONTRAST"))
      std::printf("contrast %s %s \"%s\": %.2f:1 (%d core pixels)\n", GetParam().name, path.c_str(),
                  t.text().c_str(), worst, core);
    EXPECT_GE(worst, 4.5f) << path << " \"" << t.text() << "\" (" << core << " core pixels)";
  }

  std::unique_ptr<app::Runtime> runtime;
};

TEST_P(UiTextContrast, EveryTextReadsAgainstWhatIsBehindIt) {
  expectReadable("Level Label");

  // The hint's message, on its backing over the game.
  engine().system<game::HintSolver>().use([](const game::HintRequest&) {
    game::HintAnswer answer;
    answer.kind = game::HintAnswer::Kind::NoSafeWay;
    return answer;
  });
  engine().findFirst<game::HintButton>()->Ask();
  for (int i = 0; i < 60 && !text("Hint Message/Text").isActiveAndEnabled(); ++i) frames(1);
  expectReadable("Hint Message/Text");

  // The open menu's page: icon names and tile numbers (finished, played, open, locked).
  auto& menu = *engine().findFirst<game::UIManager>();
  menu.MenuOn();
  frames(2);
  for (const auto& icon : engine().findFirst<game::ScreenLayout>()->icons)
    if (game::UIManager::Works(icon) && icon->activeInHierarchy()) expectReadable(icon->name() + "/Label");
  for (const char* tile : {"Tile 1", "Tile 6", "Tile 11", "Tile 12"}) expectReadable(std::string("Level Grid/") + tile + "/Number");

  // An arrow step from the open menu shows the number over the page.
  engine().findFirst<game::LevelCounter>()->ClickDown(false);
  platform::UiText& number = text("Level Number");
  for (int i = 0; i < 120 && number.alpha() < 1; ++i) frames(1);
  ASSERT_FLOAT_EQ(number.alpha(), 1);
  EXPECT_TRUE(menu.isMenuOn);
  expectReadable("Level Number");
}

INSTANTIATE_TEST_SUITE_P(Screens, UiTextContrast,
                         ::testing::Values(Look{"DesktopDay", 1280, 720, false}, Look{"DesktopNight", 1280, 720, true},
                                           Look{"PhoneDay", 720, 1280, false}, Look{"PhoneNight", 720, 1280, true}),
                         [](const ::testing::TestParamInfo<Look>& look) { return std::string(look.param.name); });

}  // namespace
