#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/LevelContainer.hpp"
#include "game/signals/Cable.hpp"
#include "platform/services/DesktopPublisherSdk.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using platform::DesktopPublisherSdk;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// A cable is marked used until the next physics step: ask on the frame of the release.
bool clicked(const GameObject& button) {
  return button.getComponentInChildren<game::Cable>()->IsUsed();
}

// The game with the desktop build's publisher, whose overlays are UI drawn over the level.
struct OverlayWorld {
  OverlayWorld()
      : world(desktopPublisher()),
        queue(world.engine.system<platform::MainThreadQueue>()),
        ui(world.engine.system<platform::UiSystem>()),
        sdk(static_cast<DesktopPublisherSdk&>(world.engine.system<platform::PublisherSdk>())) {}
  static WorldOptions desktopPublisher() {
    WorldOptions options;
    options.publisher = PublisherKind::Demo;
    return options;
  }

  // Where a dialog's close button sits on this screen.
  Vec2 closeButtonCentre() {
    sdk.showPrivacyPolicy();
    world.frame();
    platform::UiButton* close = sdk.overlay()->getComponentInChildren<platform::UiButton>();
    const platform::Rect r = close->gameObject().getComponent<platform::UiRect>()->screenRect();
    close->click();
    world.frame();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  TestWorld world;
  platform::MainThreadQueue& queue;
  platform::UiSystem& ui;
  DesktopPublisherSdk& sdk;
};

struct OverlayCase {
  const char* name;
  void (*show)(DesktopPublisherSdk&);
  // Dialogs stay until their close button is tapped; adverts go by themselves.
  bool dialog;
};

class DesktopOverlay : public ::testing::TestWithParam<OverlayCase> {};

// A puzzle button lies right under the dialog's close button. While the overlay shows, neither a
// drag nor a tap reaches the puzzle or the camera, not even the tap that closes the dialog; once
// it is gone the same tap presses the button.
TEST_P(DesktopOverlay, NoTapOrDragReachesThePuzzleOrTheCamera) {
  OverlayWorld game;
  TestWorld& world = game.world;
  const Vec2 tapAt = game.closeButtonCentre();
  const platform::Ray ray = world.camera->screenPointToRay(Vec3(tapAt, 0));
  world.level.createObject("Level").addComponent<LevelContainer>();
  GameObject& starter = world.button(buttonShape(content::ButtonKind::Starter),
                                     ray.pointAt(-ray.origin.z / ray.direction.z),
                                     platform::angleAxis(180, {0, 1, 0}));
  world.startLevel();
  world.arcBall->Prepare();
  world.seconds(0.6f);
  world.audio.clear();
  const Vec3 cameraAt = world.arcBall->transform().position();

  GetParam().show(game.sdk);
  world.frame();
  ASSERT_TRUE(game.sdk.overlayShowing());
  world.press({100, 100});
  world.moveTo({300, 100});
  EXPECT_FALSE(world.arcBall->rotate);
  world.release({300, 100});
  world.tap(tapAt);
  EXPECT_FALSE(clicked(starter));
  if (!GetParam().dialog) world.seconds(DesktopPublisherSdk::kRewardedSeconds + 0.2f);
  EXPECT_FALSE(game.sdk.overlayShowing());
  world.seconds(0.5f);
  EXPECT_TRUE(world.sounds().empty());
  EXPECT_LT(glm::distance(world.arcBall->transform().position(), cameraAt), 1e-4f);

  world.tap(tapAt);
  EXPECT_TRUE(clicked(starter));
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, DesktopOverlay,
    ::testing::Values(
        OverlayCase{"PrivacyPolicy", [](DesktopPublisherSdk& sdk) { sdk.showPrivacyPolicy(); },
                    true},
        OverlayCase{"CustomerService",
                    [](DesktopPublisherSdk& sdk) { sdk.showCustomerService("客服信息", ""); },
                    true},
        OverlayCase{"RewardedAdvert", [](DesktopPublisherSdk& sdk) { sdk.showRewardedVideo({}); },
                    false},
        OverlayCase{"Interstitial", [](DesktopPublisherSdk& sdk) { sdk.showInterstitial(); },
                    false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace game::testing
