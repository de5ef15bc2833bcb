/*
 * Checks where a pointer press ends up: on a button, on a UI element that merely blocks it, or on
 * a collider in the world behind. The fixture puts a box under the screen's centre and counts its
 * presses and the button clicks separately, so each test can tell the two routes apart. A click
 * takes a press and then a release, while the box counts on the press alone. The last test
 * compares the shared press record with direct queries.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "UiFixture.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiButton.hpp"

namespace platform::testing {
namespace {

// Stands on the box and counts the presses that get past the UI.
struct PressCounter : Component {
  int presses = 0;
  void onPointerPressed() override { ++presses; }
};

constexpr Vec2 kCentre{540, 960};

// A camera looking at a box straight ahead, under the screen's centre.
class UiPress : public UiFixture {
 protected:
  UiPress() {
    scene.createObject("Camera").addComponent<Camera>().isMain = true;
    GameObject& box = scene.createObject("Box");
    box.transform().setPosition({0, 0, 5});
    box.addComponent<BoxCollider>();
    target = &box.addComponent<PressCounter>();
  }

  // Adds a 300x150 button, offset from the screen's centre, whose click raises the shared counter.
  // Clicks from several buttons therefore add up, and a test with more than one cannot tell from
  // the count which was clicked.
  UiButton& button(const std::string& name = "Button", Vec2 position = {0, 0}) {
    UiButton& b = image(name, {.position = position, .size = {300, 150}}).gameObject().addComponent<UiButton>();
    clickConnections.push_back(b.onClick.connect([this] { ++clicks; }));
    return b;
  }

  PressCounter* target = nullptr;
  int clicks = 0;
  // Keeps the click connections for as long as the fixture lives, beyond the call to button() that
  // makes them.
  std::vector<Connection> clickConnections;
};

TEST_F(UiPress, APressGoesToTheUiOrElseToTheColliderUnderIt) {
  struct Case {
    std::string name;
    bool withButton;
    bool interactable;
    int clicks;
    int worldPresses;
  };
  // A button that is not interactable still covers the box: it gives no click, yet the press does
  // not fall through to the world.
  const Case cases[] = {
      {"nothing over the box", false, false, 0, 1},
      {"a button over the box", true, true, 1, 0},
      {"a refused button over the box", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    target->presses = 0;
    GameObject* over = nullptr;
    if (c.withButton) {
      UiButton& b = button();
      b.setInteractable(c.interactable);
      over = &b.gameObject();
    }
    press(kCentre);
    release(kCentre);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(target->presses, c.worldPresses);
    // The button has to be gone before the next case, or it would cover the box there too.
    if (over) over->destroy();
    frame();
  }
}

TEST_F(UiPress, AnImageThatTakesNoHitsLetsThePressThrough) {
  image("Veil", {.size = {1080, 1920}}).setRaycastTarget(false);
  press(kCentre);
  EXPECT_EQ(target->presses, 1);
}

TEST_F(UiPress, AClickNeedsTheReleaseOverTheSameButton) {
  struct Case {
    std::string name;
    Vec2 releaseAt;
    int clicks;
  };
  button("Left", {-300, 0});
  button("Right", {300, 0});
  // Left spans x 90 to 390 and Right 690 to 990, so the two points, x 240 and 840, each lie on one
  // button only.
  const Vec2 left = kCentre - Vec2(300, 0), right = kCentre + Vec2(300, 0);
  const Case cases[] = {
      {"released over it", left, 1},
      {"released over another button", right, 0},
      {"released over nothing", {5, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    press(left);
    // An extra frame while the pointer is held shows that the pressed button is remembered until
    // the release.
    frame();
    release(c.releaseAt);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(target->presses, 0);
  }
}

TEST_F(UiPress, APressedButtonShowsItsPressedTint) {
  UiButton& b = button();
  // The tints are given in the order normal, pressed, not interactable, and the three paints below
  // look at them in that order.
  b.setTints({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1});
  press(kCentre);
  EXPECT_EQ(paint().at(0).color, (Color{0.5f, 0.5f, 0.5f, 1}));
  release(kCentre);
  EXPECT_EQ(paint().at(0).color, (Color{1, 1, 1, 1}));
  b.setInteractable(false);
  EXPECT_EQ(paint().at(0).color, (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(UiPress, ARefusedButtonThatTurnsInteractableTakesTheNextPress) {
  UiButton& b = button();
  b.setInteractable(false);
  press(kCentre);
  // The button was refused when the pointer went down, so allowing it before the release must not
  // complete a click. Only a fresh press and release count.
  b.setInteractable(true);
  release(kCentre);
  EXPECT_EQ(clicks, 0);
  press(kCentre);
  release(kCentre);
  EXPECT_EQ(clicks, 1);
}

// The UI system, the engine's pointer event, the menu and the controller all read one record of a
// press; what it says must be what separate queries at that moment would find.
TEST_F(UiPress, OnePressRecordHoldsWhatSeparateUiAndRayQueriesFind) {
  // Two more boxes stand behind the first at z 7 and 9, on other layers, so that different masks
  // pick out different hits along one ray.
  for (const auto& [name, z, layer] : {std::tuple{"Ignored", 7.f, kIgnoreRaycastLayer}, {"Buttons", 9.f, 7}}) {
    GameObject& box = scene.createObject(name);
    box.transform().setPosition({0, 0, z});
    box.setLayer(layer);
    box.addComponent<BoxCollider>();
  }
  press(kCentre);
  const PointerPress* record = ui.press();
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->overUi());
  EXPECT_EQ(target->presses, 1);
  // The ray is built from the same screen point as the press, and distances are compared exactly.
  // Comparing index by index also checks the order of the hits.
  const Ray ray = Camera::main(engine)->screenPointToRay(Vec3(kCentre, 0));
  for (LayerMask mask : {kDefaultRaycastLayers, kAllLayers, layerBit(7), layerBit(kIgnoreRaycastLayer), layerBit(9)}) {
    SCOPED_TRACE(mask);
    const std::vector<RayHit> expected = physics.raycastAll(ray.origin, ray.direction, PhysicsWorld::kInfinity, mask);
    const std::vector<RayHit> got = record->worldHitsOn(mask);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].collider, expected[i].collider);
      EXPECT_EQ(got[i].distance, expected[i].distance);
    }
  }
  release(kCentre);
  EXPECT_EQ(ui.press(), nullptr);  // only in the frame the pointer goes down

  // With a button now over the box the record lists UI hits, topmost first. It is fetched anew
  // because the release ended the earlier one.
  UiButton& b = button();
  press(kCentre);
  ASSERT_NE(ui.press(), nullptr);
  EXPECT_TRUE(ui.press()->overUi());
  EXPECT_EQ(ui.press()->uiHits, ui.raycastUi(kCentre));
  EXPECT_EQ(PointerPress::of(engine).uiHits.front(), &b.gameObject());
  EXPECT_EQ(target->presses, 1);  // the press stayed on the UI
}

}  // namespace
}  // namespace platform::testing
