// The menu's colour-blind switch in the shipped main scene at Switcher (a starter, a switcher,
// cables and two hooks): the live level takes the palette at once, a restart keeps it, and
// turning it off gives back the usual colours exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/Runtime.hpp"
#include "content/mainscene/MainScenePalette.hpp"
#include "content/prefabs/ColorBlindColors.hpp"
#include "content/prefabs/PiecePalette.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/MyButton.hpp"
#include "game/signals/Cable.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/services/Settings.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "tests/app/ShippedOrder.hpp"

namespace {

using platform::Color32;

// Every vertex colour of the level's pieces, by the piece's path.
using Colors = std::map<std::string, std::vector<Color32>>;

// Runs the whole game headless on a private data folder. Tests call start() to boot it,
// tapSwitch() to flip the setting, and colors() with of() to compare what the meshes hold before
// and after.
class ColorBlindPalette : public ::testing::Test {
 protected:
  // Wipes the folder first, so no colour-blind setting survives from an earlier run. Both the
  // current and the highest level are set to Switcher's position, which makes the game open there.
  void SetUp() override {
    dataDir = std::filesystem::path(::testing::TempDir()) / "tether-color-blind";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const int at = app::testing::shippedPosition("Switcher");
    std::ofstream(dataDir / "settings.json")
        << "{\"current\": " << at << ", \"max\": " << at << "}";
  }

  // The program starting over on the same stored settings.
  void start() {
    // The old runtime is destroyed before the new one is created, so two never work on the same
    // data folder. SetUp() is not run again, so whatever the last run stored is what this one
    // reads.
    runtime.reset();
    app::RuntimeConfig config;
    config.dataDir = dataDir;
    runtime = app::Runtime::create(config);
    // A failed ASSERT here leaves only start(), not the test that called it.
    ASSERT_TRUE(runtime);
    engine().loadSceneAsync("Main");
    // One and a half seconds of game time at 60 frames a second, for the main scene and the level
    // to load.
    frames(90);
  }
  platform::Engine& engine() { return runtime->engine(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine().runFrame(1.f / 60);
  }
  // Opens the menu and runs a frame before clicking the switch, then runs one more, so callers
  // look at the state one frame after the click.
  void tapSwitch() {
    engine().findFirst<game::UIManager>()->MenuOn();
    frames(1);
    engine()
        .findScene("Main")
        ->find("Canvas/Color Blind")
        ->getComponent<platform::UiButton>()
        ->click();
    frames(1);
  }

  // Copies the colours instead of pointing at the meshes, so a snapshot keeps its values when the
  // level is retinted later. Keys are paths, which lets snapshots from two separate runs be
  // compared with ==.
  Colors colors() {
    Colors out;
    for (platform::MeshRenderer* renderer :
         engine()
             .findScene("Switcher")
             ->find("Level")
             ->getComponentsInChildren<platform::MeshRenderer>(true))
      out[renderer->gameObject().path()] = renderer->sharedMesh()->colors;
    return out;
  }
  // The colours of the cables, the buttons' looks and the hooks.
  std::vector<Color32> of(const Colors& all, const char* kind) {
    std::vector<Color32> out;
    // Pieces are found in the live level but their colours come from the snapshot passed in, so it
    // must be of the same level: at() throws on a path the snapshot lacks.
    const auto take = [&](platform::GameObject& piece) {
      for (const auto* renderer : piece.getComponentsInChildren<platform::MeshRenderer>(true)) {
        const auto& c = all.at(renderer->gameObject().path());
        out.insert(out.end(), c.begin(), c.end());
      }
    };
    const std::string k = kind;
    if (k == "cable")
      for (auto* cable : engine().findAll<game::Cable>(true)) take(cable->gameObject());
    if (k == "button")
      for (auto* button : engine().findAll<game::MyButton>(true)) take(button->gameObject());
    if (k == "hook")
      for (auto* hook : engine().findAll<game::ElementColor>(true)) take(hook->gameObject());
    return out;
  }
  static bool has(const std::vector<Color32>& colors, Color32 c) {
    return std::find(colors.begin(), colors.end(), c) != colors.end();
  }
  Color32 heart() {
    const auto* image =
        engine().findScene("Main")->find("Canvas/Lifes/Life")->getComponent<platform::UiImage>();
    platform::Color c = image->color();
    c.a = 1;
    // Rounds instead of truncating, so a channel that comes back as 50.99 after the float
    // conversion still gives 51. Alpha is fixed at 255, leaving only the tint to compare.
    return {static_cast<std::uint8_t>(std::lround(c.r * 255)),
            static_cast<std::uint8_t>(std::lround(c.g * 255)),
            static_cast<std::uint8_t>(std::lround(c.b * 255)), 255};
  }
  int stored() { return engine().findSystem<platform::Settings>()->get("colorblind"); }

  std::filesystem::path dataDir;
  std::unique_ptr<app::Runtime> runtime;
};

TEST_F(ColorBlindPalette, RetintsTheLiveLevelAtOnceAndKeepsItOverARestart) {
  start();
  EXPECT_FALSE(
      engine().findSystem<platform::Settings>()->has("colorblind"));  // off, and nothing written
  const Colors usual = colors();
  // Confirms that the usual colours are really there first; without this, their absence after the
  // switch would prove nothing.
  ASSERT_TRUE(has(of(usual, "cable"), content::PiecePalette::kCable));
  ASSERT_TRUE(has(of(usual, "button"), content::PiecePalette::kStarter));
  ASSERT_TRUE(has(of(usual, "button"), content::PiecePalette::kSwitcher));
  EXPECT_EQ(heart(), content::MainScenePalette::kElement);

  tapSwitch();
  EXPECT_EQ(stored(), 1);
  // Takes a fresh snapshot on each call, so the same checks serve both the live retint and the
  // restarted game.
  const auto checkColorBlind = [&] {
    const Colors now = colors();
    for (const Color32 c : of(now, "cable")) EXPECT_EQ(c, content::ColorBlindColors::kCable);
    const std::vector<Color32> buttons = of(now, "button");
    EXPECT_TRUE(has(buttons, content::ColorBlindColors::kStarter));
    EXPECT_TRUE(has(buttons, content::ColorBlindColors::kSwitcher));
    // No button may keep any of the usual colours, which would show a piece that the retint
    // missed.
    for (const Color32 c : content::ColorBlindColors::kUsual) EXPECT_FALSE(has(buttons, c));
    // Every hook rests near the palette's hook colour: a third of its shade at most.
    for (const Color32 c : of(now, "hook")) {
      // The allowance is 0.35 * 0.2 * 255 + 1 = 18.85, so a green channel 18 away from the
      // palette's passes and one 19 away fails.
      EXPECT_NEAR(c.g, content::ColorBlindColors::kElement.g, 0.35f * 0.2f * 255 + 1);
      EXPECT_GE(c.b, 240);
    }
    EXPECT_EQ(heart(), content::ColorBlindColors::kElement);
  };
  checkColorBlind();

  // The restarted game has only the stored 1 to go by, so the palette must be applied while
  // loading, with no tap.
  start();
  checkColorBlind();

  tapSwitch();
  EXPECT_EQ(stored(), 0);
  // This run started with the switch on and never showed the usual colours, yet every mesh must
  // match the snapshot from the first run exactly, path by path.
  EXPECT_EQ(colors(), usual);
  EXPECT_EQ(heart(), content::MainScenePalette::kElement);
}

}  // namespace
