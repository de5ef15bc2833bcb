/*
 * Clicks buttons of several kinds with a simulated pointer and checks what follows: how the button
 * scales, what reaches a hook through its cable and which sounds play, in order. A test builds its
 * objects in its own TestWorld, calls startLevel, then alternates pointer input with stretches of
 * simulated time, because scaling, turning and sliding are spread over frames. The last test skips
 * the pointer and calls the component's handler itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Hook.hpp"
#include "game/core/TestButton.hpp"
#include "game/signals/Cable.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using content::ButtonKind;
using platform::GameObject;
using platform::Vec3;

const platform::Quat kFacingCamera = platform::angleAxis(180, {0, 1, 0});
using Sounds = std::vector<std::string>;

float lookScale(const GameObject& button) {
  return button.find("Look")->transform().localScale().x;
}

// A hook whose contact collider sits at (0, 0, 2.5), and a button at the origin facing the
// camera whose inner cable runs back to it.
struct Wired {
  // The button's half turn about y carries the cable's local end (0, 0, -2.5) to world (0, 0,
  // 2.5), right on the hook's contact collider. Changing the facing or either position alone
  // breaks the connection.
  Wired(TestWorld& world, ButtonKind kind)
      : hook(world.hook(hookShape(4), {0, 0, 2})),
        button(world.button(buttonShape(kind, {{0, 0, 0}, {0, 0, -2.5f}}), {}, kFacingCamera)) {}
  // References to objects the world holds, so the world must be declared before this struct and
  // outlive it.
  GameObject& hook;
  GameObject& button;
};

TEST(Buttons, StarterScalesPlaysAndRetractsItsHook) {
  TestWorld world;
  Wired wired(world, ButtonKind::Starter);
  world.startLevel();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));

  world.press(at);
  world.seconds(0.2f);
  EXPECT_FLOAT_EQ(lookScale(wired.button), 1.2f);
  world.release(at);
  world.seconds(0.2f);
  EXPECT_FLOAT_EQ(lookScale(wired.button), 1);
  // Four elements make a chain 2.1 long that takes 0.525 s to retract, so 0.2 s after the release
  // it is still sliding. That is why just the sign is checked and no "roll-finished" is expected.
  EXPECT_LT(TestWorld::partsZ(wired.hook), 0);
  EXPECT_EQ(world.sounds(), (Sounds{"button-press", "button-release", "roll"}));
}

float elementRed(const GameObject& hook) {
  return hook.find("Parts/Part/Element/Mesh")->getComponent<platform::MeshRenderer>()->sharedMaterial()->color().r;
}

// While a starter is held, its hook and the cables to it draw brighter; a hook it does not reach
// stays as it is; dragging the press into a turn puts them back, and letting go leaves them only
// faintly lit while the mouse still rests on the button.
TEST(Buttons, AHeldStarterLightsTheHookItWillMoveUntilReleaseOrDrag) {
  TestWorld world;
  Wired wired(world, ButtonKind::Starter);
  // Stands 3 to the side of the cable, which runs along x 0. It has to rest at the same colour as
  // the wired hook, whose resting value it is compared with below.
  GameObject& other = world.hook(hookShape(2), {3, 0, 2});
  world.startLevel();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));
  const float resting = elementRed(wired.hook);
  // Looks the material up anew on each call, so a highlight that swaps the shared material is seen
  // as well as one that recolours it.
  const auto cableRed = [&] {
    return wired.button.getComponentInChildren<Cable>()->gameObject()
        .getComponentInChildren<platform::MeshRenderer>()->sharedMaterial()->color().r;
  };
  const float cableResting = cableRed();

  world.press(at);
  world.frame();
  EXPECT_GT(elementRed(wired.hook), resting);
  EXPECT_GT(cableRed(), cableResting);
  EXPECT_FLOAT_EQ(elementRed(other), resting);
  // 100 pixels is 0.1 of the screen, far past the 0.01 at which a press becomes a drag. The light
  // must go while the pointer is still down.
  world.moveTo(at + platform::Vec2(100, 0));
  world.frame();
  EXPECT_FLOAT_EQ(elementRed(wired.hook), resting);
  world.release(at + platform::Vec2(100, 0));
  // The drag clicked nothing, so the hook is still in place and can be lit again by the second
  // press.
  world.seconds(1);

  world.press(at);
  world.frame();
  const float held = elementRed(wired.hook);
  EXPECT_GT(held, resting);
  world.release(at);
  world.frame();
  EXPECT_GT(elementRed(wired.hook), resting);
  // Together with the check above this orders three levels: resting, then hovered, then held as
  // the brightest.
  EXPECT_LT(elementRed(wired.hook), held);
  world.moveTo(at + platform::Vec2(100, 0));
  world.frame();
  EXPECT_FLOAT_EQ(elementRed(wired.hook), resting);
  EXPECT_FLOAT_EQ(cableRed(), cableResting);
}

// The sign of the turn depends on which side the camera sees. Facings of 180 and 150 degrees point
// the button's forward towards the camera and give +90; 20 degrees points it away and gives -90,
// which looks like the same direction on the screen.
struct SwitchCase {
  platform::Quat facing;
  float turn;  // degrees the inner cable turns about its Z
};

class SwitcherTurn : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitcherTurn, SwitcherTurnsItsCableAQuarterTurnOncePerClick) {
  TestWorld world;
  GameObject& button = world.button(buttonShape(ButtonKind::Switcher), {}, GetParam().facing);
  world.startLevel();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));
  GameObject& cable = button.getComponentInChildren<Cable>()->gameObject();

  world.press(at);
  world.seconds(0.2f);
  EXPECT_FLOAT_EQ(lookScale(button), 1.1f);
  EXPECT_FLOAT_EQ(cable.transform().localScale().x, 1.1f);
  world.release(at);
  world.tap(at);  // within 0.1 s: ignored
  world.seconds(0.3f);

  const platform::Quat expected = platform::angleAxis(GetParam().turn, {0, 0, 1});
  // A quaternion and its negative are the same rotation, hence the absolute value. Had the second
  // click counted too, the cable would stand at 180 degrees and the dot would be about 0.71
  // instead of 1.
  EXPECT_NEAR(std::abs(glm::dot(cable.transform().localRotation(), expected)), 1, 1e-5f);
  // The ignored click still plays its press and release sounds; just the turn is left out.
  EXPECT_EQ(world.sounds(), (Sounds{"button-rotating-press", "button-rotating-release",
                                    "button-rotating-press", "button-rotating-release"}));
}

INSTANTIATE_TEST_SUITE_P(Facings, SwitcherTurn,
                         ::testing::Values(SwitchCase{kFacingCamera, 90},
                                           SwitchCase{platform::angleAxis(150, {0, 1, 0}), 90},
                                           SwitchCase{platform::angleAxis(20, {0, 1, 0}), -90}));

TEST(Buttons, TurnerSendsOneRotateSignalAtTheClick) {
  TestWorld world;
  Wired wired(world, ButtonKind::Turner);
  world.startLevel();
  const platform::Vec2 at = world.screenPointOf(Vec3(0));

  world.tap(at);
  // The hook turns while the spinner still turns; a second click within 0.3 s does nothing.
  world.frames(6);
  world.tap(at);
  const float hookTurn = glm::degrees(glm::angle(wired.hook.transform().rotation()));
  EXPECT_GT(hookTurn, 0);
  world.seconds(1.0f);

  // One rotate signal is an eighth of a full turn, so a second one acted upon would have left the
  // hook at 90 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(wired.hook.transform().rotation())), 45, 0.01f);
  const auto spin = wired.button.find("TurnerLook")->transform().localRotation();
  EXPECT_NEAR(std::abs(glm::dot(spin, platform::angleAxis(-180, {0, 0, 1}))), 1, 1e-5f);
}

struct LetterCase {
  int type;
  Sounds sounds;
};

class LetterSounds : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterSounds, LettersPlayTheirOwnSoundBeforeTheRelease) {
  TestWorld world;
  world.button(buttonShape(ButtonKind::Letter, {}, GetParam().type), {}, kFacingCamera);
  world.startLevel();

  // No time is run after the tap, so all the expected sounds must have been played by the time it
  // returns. Type 5 has no sound of its own, and the exact comparison proves that nothing is
  // played in its place.
  world.tap(world.screenPointOf(Vec3(0)));

  EXPECT_EQ(world.sounds(), GetParam().sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Types, LetterSounds,
    ::testing::Values(LetterCase{0, {"menu-click", "lumo-a", "button-release"}},
                      LetterCase{3, {"menu-click", "lumo-d", "button-release"}},
                      LetterCase{5, {"menu-click", "button-release"}}));

TEST(Buttons, TestButtonRetractsBothOfItsHooks) {
  TestWorld world;
  GameObject& first = world.hook(hookShape(4));
  GameObject& second = world.hook(hookShape(4), {3, 0, 0});
  // A bare object without the shape the other tests build, so there is nothing here for the
  // simulated pointer to hit. Both hooks are assigned before the level starts.
  auto& test = world.level.createObject("TestButton").addComponent<TestButton>();
  test.connectedHook = platform::refTo(first.getComponent<Hook>());
  test.connectedHook2 = platform::refTo(second.getComponent<Hook>());
  world.startLevel();

  // What the engine calls when the pointer goes down on the button's own collider.
  test.onPointerPressed();
  world.seconds(0.3f);

  EXPECT_LT(TestWorld::partsZ(first), 0);
  // Equal hooks signalled in the same frame share one retraction time, so their positions match
  // even now, 0.3 s into a slide of 0.525 s.
  EXPECT_FLOAT_EQ(TestWorld::partsZ(first), TestWorld::partsZ(second));
}

}  // namespace
}  // namespace game::testing
