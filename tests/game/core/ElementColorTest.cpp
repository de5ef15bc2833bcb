/*
 * Checks the colours and materials of hook elements: how a red mark fades with distance and with
 * time, what colour it returns to, and which shared material an element takes. The usual path is
 * to build a Colouring, start the level, pass contact points to SetHitPosition, call
 * StartUpdating, run frames and read the colour of one cube corner.
 */
#include <gtest/gtest.h>

#include "game/core/ElementColor.hpp"
#include "game/core/Hook.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Vec3;

// A corner of a one-element hook's cube (the element rests at z 0.5), local and world.
const Vec3 kLocalCorner{content::kElementSize / 2};
// Contact points are given in world space, so the tests place them from this corner. It holds
// while the hook stands unrotated at its default place.
const Vec3 kCorner = kLocalCorner + Vec3(0, 0, 0.5f);

struct Colouring {
  explicit Colouring(TestWorld& world, content::HookShape shape = hookShape(1))
      : hook(world.hook(shape)),
        mesh(hook.find("Parts/Part/Element/Mesh")),
        colour(*mesh->getComponent<ElementColor>()) {}

  // Takes the first vertex that equals the corner exactly, and gives a default colour if there is
  // none.
  Color32 corner() {
    auto& m = *mesh->getComponent<platform::MeshRenderer>()->mesh();
    for (std::size_t i = 0; i < m.positions.size(); ++i)
      if (m.positions[i] == kLocalCorner) return m.colors[i];
    return {};
  }

  // Members are initialised in the order declared here, and each is looked up from the one before,
  // so this order must stay.
  GameObject& hook;
  GameObject* mesh;
  ElementColor& colour;
};

struct MarkCase {
  float distance;  // from the corner to the contact point
  Color32 expected;
};

class RedMark : public ::testing::TestWithParam<MarkCase> {};

// With red (255, 0, 0) and basic (200, 200, 200) the mark is full red at the contact, halfway
// at distance 1 and basic from distance 1.41 on.
TEST_P(RedMark, MarkFadesWithDistanceFromTheContact) {
  TestWorld world;
  Colouring element(world);
  world.startLevel();

  element.colour.SetHitPosition({kCorner + Vec3(GetParam().distance, 0, 0)});
  element.colour.StartUpdating(false);
  world.frame();

  EXPECT_EQ(element.corner(), GetParam().expected);
}

// At distance 1 the colours mix half and half: red (255 + 200) / 2 = 227.5 is stored as 227, and
// green and blue are (0 + 200) / 2 = 100.
INSTANTIATE_TEST_SUITE_P(Distances, RedMark,
                         ::testing::Values(MarkCase{0, {255, 0, 0, 255}},
                                           MarkCase{1.0f, {227, 100, 100, 255}},
                                           MarkCase{1.5f, {200, 200, 200, 255}}));

TEST(ElementColour, MarkHoldsThenFadesBackToBasic) {
  TestWorld world;
  Colouring element(world);
  world.startLevel();
  element.colour.SetHitPosition({kCorner});
  element.colour.StartUpdating(false);
  // A repeated call must not disturb the hold or the fade that follows.
  element.colour.StartUpdating(false);

  world.seconds(0.65f);
  EXPECT_EQ(element.corner(), (Color32{255, 0, 0, 255}));
  world.seconds(0.3f);
  // Now at 0.95 s: green runs from 0 at full red to 200 at basic, so a value between 100 and 200
  // is more than halfway back.
  const Color32 fading = element.corner();
  EXPECT_GT(fading.g, 100);
  EXPECT_LT(fading.g, 200);
  world.seconds(1.0f);
  EXPECT_EQ(element.corner(), (Color32{200, 200, 200, 255}));
}

// A hook's shade scales the basic colour at rest, and a mark fades back to the shade.
TEST(ElementColour, AShadedHookRestsAndFadesBackInItsShade) {
  TestWorld world;
  Colouring element(world);
  element.colour.shade = {0.5f, 1, 0.25f, 1};
  world.startLevel();
  // The basic 200 times the shade: 200 * 0.5 = 100, 200 * 1 = 200, 200 * 0.25 = 50. It is checked
  // with no frame run, so the shade is set before startLevel.
  const Color32 shaded{100, 200, 50, 255};
  EXPECT_EQ(element.corner(), shaded);

  element.colour.SetHitPosition({kCorner});
  element.colour.StartUpdating(false);
  world.seconds(0.65f);
  // The shade does not dim the mark: red is 255 here, not half of it.
  EXPECT_EQ(element.corner(), (Color32{255, 0, 0, 255}));
  world.seconds(1.5f);
  EXPECT_EQ(element.corner(), shaded);
}

TEST(ElementColour, OnTheLastLifeTheMarkStaysRed) {
  TestWorld world;
  Colouring element(world);
  world.startLevel();
  element.colour.SetHitPosition({kCorner});
  // True is the last-life case. The 3 s wait outlasts the whole hold and fade, which are over by
  // 1.95 s in the test above that passes false.
  element.colour.StartUpdating(true);

  world.seconds(3.0f);

  EXPECT_EQ(element.corner(), (Color32{255, 0, 0, 255}));
}

TEST(ElementColour, EndPiecesAreNeverColoured) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(1));
  GameObject& endPiece = *hook.find("End/Cylinder");
  // Added by hand, so that the test reaches the component's own handling of end pieces.
  auto& colour = endPiece.addComponent<ElementColor>();
  world.startLevel();

  colour.SetHitPosition({endPiece.transform().position()});
  colour.StartUpdating(false);
  world.frame();

  for (const Color32& c : endPiece.getComponent<platform::MeshRenderer>()->mesh()->colors)
    EXPECT_EQ(c, (Color32{200, 200, 200, 255}));
}

TEST(ElementColour, ElementsTakeTheirSharedMaterial) {
  TestWorld world;
  GameObject& hook = world.hook(hookShape(1, {}, {{0, 1, 1}}));
  world.startLevel();

  auto materialOf = [&](const char* path) {
    return hook.find(path)->getComponent<platform::MeshRenderer>()->sharedMaterial();
  };
  EXPECT_EQ(materialOf("Parts/Part/Element/Mesh"), world.controler->GetOpaque());
  // The last child of Parts is taken to be the hole's part, so this relies on holes being built
  // after plain elements.
  const auto parts = hook.find("Parts")->children();
  EXPECT_EQ(
      parts.back()->find("Element/Mesh")->getComponent<platform::MeshRenderer>()->sharedMaterial(),
      world.controler->GetHole());
}

}  // namespace
}  // namespace game::testing
