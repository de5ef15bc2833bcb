#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/GameComponents.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/Settings.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

constexpr int kScreen = 1000;

// Every engine system the game runs with, but no publisher SDK; scenes come from scene files.
struct BareWorld {
  BareWorld() : input(engine.addSystem<platform::Input>(engine.screen())) {
    platform::registerPlatformComponents(registry);
    RegisterGameComponents(registry);
    engine.addSystem<platform::MainThreadQueue>();
    engine.addSystem<platform::Settings>(folder.path());
    engine.addSystem<platform::RecordingAudio>();
    engine.addSystem<platform::UiSystem>(engine);
    engine.addSystem<platform::TweenEngine>();
    engine.addSystem<platform::PhysicsWorld>(engine);
    engine.addSystem<platform::RecordingSystemServices>();
    engine.setSceneSource(loader.source());
    input.setScreenSize(kScreen, kScreen);
  }

  void load(const std::string& text) {
    platform::Scene& scene = engine.newScene("Test");
    std::string error;
    ASSERT_TRUE(loader.loadText(scene, text, "Test.json", &error)) << error;
    engine.finishScene(scene);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.f / 60);
  }
  void tap(platform::Vec2 at) {
    input.inject(platform::RawInputEvent::pointerDown(at));
    frames(1);
    input.inject(platform::RawInputEvent::pointerUp(at));
    frames(1);
  }
  std::vector<std::string> errorsNaming(const std::string& path) const {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
      if (line.rfind("error: ", 0) == 0 && line.find("\"" + path + "\"") != std::string::npos)
        found.push_back(line);
    return found;
  }

  platform::log::Capture log;
  TempFolder folder;
  platform::ComponentRegistry registry;
  platform::SceneResources resources = platform::makeSceneResources();
  platform::SceneLoader loader{registry, resources};
  platform::Engine engine;
  platform::Input& input;
};

std::vector<std::string> gameComponentTypes() {
  platform::ComponentRegistry registry;
  RegisterGameComponents(registry);
  std::vector<std::string> names;
  for (const auto& type : registry.types()) names.push_back(type->name());
  return names;
}

// The types that cannot work alone; every other type either needs nothing or finds its partners
// when it needs them.
const std::set<std::string> kNeedPartners{"GameControler",
                                          "MyButton",
                                          "Hook",
                                          "Part_Element",
                                          "ElementCollider",
                                          "ElementColor",
                                          "LifesUI",
                                          "Antena",
                                          "ArcBall",
                                          "LevelCounter",
                                          "iconSetting",
                                          "UIManager",
                                          "LetterClick",
                                          "HandleCameraIfNoMain"};

class LoneComponent : public ::testing::TestWithParam<std::string> {};

// A hand-made or damaged scene: one object with only this component. It loads, runs, takes a tap
// and the back key; whatever it misses it names in one error line with its object's path.
TEST_P(LoneComponent, NamesWhatItMissesInOneLineAndNeverCrashes) {
  platform::log::setQuiet(true);
  BareWorld world;
  world.load(R"({"objects": [{"name": "Lone", "components": [{"type": ")" + GetParam() +
             R"("}]}]})");
  world.frames(5);
  world.tap({kScreen / 2.f, kScreen / 2.f});
  world.input.inject(platform::RawInputEvent::keyDown(platform::Key::Escape));
  world.frames(60);
  platform::log::setQuiet(false);

  EXPECT_EQ(world.errorsNaming("Lone").size(), kNeedPartners.count(GetParam()))
      << ::testing::PrintToString(world.log.lines());
}

INSTANTIATE_TEST_SUITE_P(EveryGameType, LoneComponent, ::testing::ValuesIn(gameComponentTypes()),
                         [](const auto& testCase) { return testCase.param; });

// The shipped main scene in a world without a publisher SDK: the right arrow at the highest
// unlocked level asks for an advert that cannot come, and says so instead of crashing.
TEST(MissingParts, AdvertArrowWithoutAPublisherSdkLogsOneLine) {
  platform::log::setQuiet(true);
  BareWorld world;
  platform::Scene& main = world.engine.newScene("Main");
  std::string error;
  ASSERT_TRUE(
      world.loader.load(main, (platform::assetsRoot() / "scenes" / "Main.json").string(), &error))
      << error;
  world.engine.finishScene(main);
  world.frames(120);
  auto centreOf = [&](const char* name) {
    const platform::Rect r =
        main.find(std::string("Canvas/") + name)->getComponent<platform::UiRect>()->screenRect();
    return platform::Vec2(r.x + r.width / 2, r.y + r.height / 2);
  };
  world.tap(centreOf("Menu"));
  world.tap(centreOf("Right"));
  world.frames(120);
  platform::log::setQuiet(false);

  EXPECT_EQ(world.errorsNaming("LevelCounter").size(), 1u)
      << ::testing::PrintToString(world.log.lines());
  EXPECT_EQ(world.engine.system<platform::Settings>().get("max"), 0);
}

// A title letter whose Look is missing: tapping it does nothing, and both of its components say
// what they miss.
TEST(MissingParts, TitleLetterWithoutItsLookIsPassedByWhenTapped) {
  platform::log::setQuiet(true);
  platform::log::Capture log;
  TestWorld world;
  platform::GameObject& letter = world.button(buttonShape(content::ButtonKind::Letter), {},
                                              platform::angleAxis(180, {0, 1, 0}));
  letter.find("Look")->setActive(false);
  world.startLevel();
  world.tap(world.screenPointOf(platform::Vec3(0)));
  world.seconds(1);
  platform::log::setQuiet(false);

  int named = 0;
  for (const std::string& line : log.lines())
    named += line.find("\"" + letter.path() + "\"") != std::string::npos;
  EXPECT_EQ(named, 2) << ::testing::PrintToString(log.lines());
  EXPECT_TRUE(world.sounds().empty());
}

}  // namespace
}  // namespace game::testing
