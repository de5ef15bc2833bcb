// The main scene drawn in a real window (Xvfb in CI, SDL's offscreen driver with no X), in a
// desktop window and a phone held upright, menu closed and open, day and night. The pictures
// are kept for a person to look at: TETHER_SHOTS=<folder> keeps them there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/mainscene/MainSceneBuilder.hpp"
#include "content/mainscene/MainScenePalette.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/GameEngine.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SdlWindowDevices.hpp"
#include "platform/render/Window.hpp"
#include "platform/services/DesktopPublisherSdk.hpp"
#include "platform/services/TempFolder.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiRect.hpp"

namespace content {
namespace {

using platform::Vec3;

constexpr float kFrame = 1.f / 60;

// A small sculpture to look at: three hooks and a starter button.
bool buildDemoLevel(platform::Scene& scene, const std::string& name) {
  if (name != "Demo") return false;
  platform::GameObject& root = scene.createObject("Level");
  root.addComponent<game::LevelContainer>();
  const struct {
    Vec3 at;
    Vec3 euler;
    int length;
  } hooks[] = {{{0, 0, 0}, {0, 0, 0}, 4}, {{-1, 0.5f, 0.5f}, {0, 90, 0}, 3}, {{0.5f, -1, 0}, {-90, 0, 0}, 3}};
  for (const auto& h : hooks) {
    HookShape shape;
    shape.length = h.length;
    platform::GameObject& hook = buildHook(scene, &root, shape);
    hook.transform().setPosition(h.at);
    hook.transform().setRotation(platform::eulerToQuat(h.euler));
  }
  ButtonShape button;
  buildButton(scene, &root, button).transform().setPosition({0, 1, -1});
  return true;
}

struct Screen {
  const char* name;
  int width;
  int height;
};

class MainSceneShot : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::WindowSettings settings;
    settings.width = GetParam().width;
    settings.height = GetParam().height;
    settings.resizable = false;
    settings.vsync = false;
    window = platform::Window::open(settings);
    if (!window) GTEST_SKIP() << "no display and no offscreen GL driver";
    game::EngineSetup setup;
    setup.dataDir = folder.path();
    platform::SdlWindowDevices devices(*window);
    setup.window = &devices;
    setup.silent = true;
    const game::GameSystems systems = game::addGameSystems(engine, setup);
    input = &systems.input;
    input->setScreenSize(window->drawableWidth(), window->drawableHeight());
    render = &systems.render;
    engine.setSceneSource(buildDemoLevel);
    platform::Scene& main = engine.newScene("Main");
    buildMainScene(main, {{"Demo"}});
    engine.finishScene(main);
    scene = &main;
    // The level loads and the fader clears over a second.
    seconds(2.5f);
  }

  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
  }
  void tap(platform::Vec2 at) {
    input->inject(platform::RawInputEvent::pointerDown(at));
    engine.runFrame(kFrame);
    input->inject(platform::RawInputEvent::pointerUp(at));
    engine.runFrame(kFrame);
  }
  platform::Vec2 centreOf(const char* name) const {
    const platform::Rect r = scene->find(std::string("Canvas/") + name)->getComponent<platform::UiRect>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  platform::Image shoot(const std::string& state) {
    render->requestRedraw();
    render->captureNextFrame();
    engine.runFrame(kFrame);
    EXPECT_TRUE(render->capturedFrame().has_value());
    platform::Image image = *render->capturedFrame();
    const char* keep = std::getenv("TETHER_SHOTS");
    const std::filesystem::path dir = keep ? keep : ::testing::TempDir();
    std::filesystem::create_directories(dir);
    const std::string file = (dir / ("main-" + std::string(GetParam().name) + "-" + state + ".png")).string();
    EXPECT_TRUE(image.savePng(file));
    std::printf("screenshot: %s\n", file.c_str());
    return image;
  }

  TempFolder folder;
  std::unique_ptr<platform::Window> window;
  platform::Engine engine;
  platform::Input* input = nullptr;
  platform::RenderSystem* render = nullptr;
  platform::Scene* scene = nullptr;
};

void expectNear(platform::Color32 pixel, const platform::Color& expected) {
  const platform::Color got = platform::Color::from(pixel);
  EXPECT_NEAR(got.r, expected.r, 0.02f);
  EXPECT_NEAR(got.g, expected.g, 0.02f);
  EXPECT_NEAR(got.b, expected.b, 0.02f);
}

TEST_P(MainSceneShot, MenuClosedAndOpenInDayAndNight) {
  const auto corner = [](const platform::Image& image) { return image.pixel(image.width - 3, image.height / 2); };
  // Inside the night-mode button's disc, clear of its icon.
  const auto nightDisc = [this](const platform::Image& image) {
    const platform::Vec2 c = centreOf("Night Mode");
    const float r = scene->find("Canvas/Night Mode")->getComponent<platform::UiRect>()->screenRect().height / 2;
    return image.pixel(int(c.x), int(c.y + r * 0.85f));
  };
  const platform::Image dayClosed = shoot("day-closed");
  expectNear(corner(dayClosed), MainScenePalette::kDay);
  expectNear(nightDisc(dayClosed), MainScenePalette::kDay);

  tap(centreOf("Menu"));
  const platform::Image dayOpen = shoot("day-open");
  expectNear(nightDisc(dayOpen), MainScenePalette::kButton);

  // The desktop publisher's customer-service dialog, over the open menu.
  tap(centreOf("Customer Service"));
  seconds(0.2f);
  auto& publisher = engine.system<platform::DesktopPublisherSdk>();
  ASSERT_NE(publisher.overlay(), nullptr);
  shoot("day-service-dialog");
  publisher.overlay()->getComponentInChildren<platform::UiButton>()->click();
  seconds(0.1f);

  tap(centreOf("Night Mode"));
  seconds(0.5f);
  const platform::Image nightOpen = shoot("night-open");
  expectNear(corner(nightOpen), MainScenePalette::kNight);

  // The open menu's page between its arrows, under its level grid: no control there, and the
  // page keeps the press from the sculpture under it.
  tap({float(window->drawableWidth()) * 0.5f, float(window->drawableHeight()) * 0.04f});
  const platform::Image nightClosed = shoot("night-closed");
  expectNear(nightDisc(nightClosed), MainScenePalette::kNight);

  // The right arrow at the highest unlocked level asks for a rewarded advert: the desktop
  // publisher's countdown.
  tap(centreOf("Menu"));
  tap(centreOf("Right"));
  seconds(1);
  ASSERT_NE(publisher.overlay(), nullptr);
  shoot("night-advert");
}

INSTANTIATE_TEST_SUITE_P(Screens, MainSceneShot,
                         ::testing::Values(Screen{"desktop", 1280, 720}, Screen{"phone", 540, 960}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace content
