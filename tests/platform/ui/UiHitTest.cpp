/*
 * Checks which elements a pointer finds at a screen point, and how the painted quads follow
 * colour, alpha and change. The fixture stacks three images at the centre of a 1080x1920 canvas,
 * and the tests add to that stack or alter it. Hit queries follow a frame, so that changes to the
 * scene or the pointer have been taken in.
 */
#include <gmock/gmock.h>

#include "UiFixture.hpp"
#include "platform/ui/UiButton.hpp"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Back spans x 340 to 740, Front 440 to 640, and Badge, a child of Back, 515 to 565. So x 540 lies
// on all three and x 690 on Back alone.
class UiHit : public UiFixture {
 protected:
  UiHit() {
    image("Back", {.size = {400, 400}});
    image("Front", {.size = {200, 200}});
    image("Badge", {.size = {50, 50}}, canvasObject.find("Back"));
  }
};

TEST_F(UiHit, LaterSiblingsAndChildrenAreHitFirst) {
  frame();
  EXPECT_THAT(namesOf(ui.raycastUi({540, 960})), ElementsAre("Front", "Badge", "Back"));
  EXPECT_THAT(namesOf(ui.raycastUi({540 + 150, 960})), ElementsAre("Back"));
  EXPECT_THAT(ui.raycastUi({10, 10}), IsEmpty());
}

struct Exclusion {
  std::string name;
  std::function<void(GameObject&)> apply;
};

TEST_F(UiHit, ElementsThatTakeNoHitsAreSkipped) {
  const Exclusion cases[] = {
      {"raycast target off", [](GameObject& o) { o.getComponent<UiImage>()->setRaycastTarget(false); }},
      {"inactive", [](GameObject& o) { o.setActive(false); }},
      {"image disabled", [](GameObject& o) { o.getComponent<UiImage>()->setEnabled(false); }},
      {"zero size", [](GameObject& o) { o.getComponent<UiRect>()->setSize({0, 200}); }},
      {"scaled to nothing", [](GameObject& o) { o.transform().setLocalScale({1, 0, 1}); }},
  };
  // Extra is the last sibling and spans x 240 to 840, so it would lead the list if its exclusion
  // failed. Destroying it and running a frame returns the next case to the same three images.
  for (const Exclusion& c : cases) {
    SCOPED_TRACE(c.name);
    UiImage& extra = image("Extra", {.size = {600, 600}});
    c.apply(extra.gameObject());
    frame();
    EXPECT_THAT(namesOf(ui.raycastUi({540, 960})), ElementsAre("Front", "Badge", "Back"));
    extra.gameObject().destroy();
    frame();
  }
}

TEST_F(UiHit, AButtonWithoutAGraphicStillTakesHits) {
  rect("Bare", {.size = {600, 600}}).gameObject().addComponent<UiButton>();
  frame();
  // x 790 is past Back's edge at 740 but inside Bare's at 840, so only the button can answer.
  EXPECT_THAT(namesOf(ui.raycastUi({540 + 250, 960})), ElementsAre("Bare"));
}

TEST_F(UiHit, PointerOverUiFollowsThePointer) {
  const std::pair<Vec2, bool> cases[] = {{{540, 960}, true}, {{540 + 150, 960}, true}, {{5, 5}, false}};
  for (const auto& [at, over] : cases) {
    input.inject(RawInputEvent::pointerMove(at));
    frame();
    EXPECT_EQ(ui.isPointerOverUi(), over) << at.x << "," << at.y;
  }
}

TEST_F(UiHit, AlphasAndTintsMultiplyInHierarchyOrder) {
  canvasObject.find("Back")->getComponent<UiImage>()->setColor({1, 0.5f, 0, 0.5f});
  UiImage& front = *canvasObject.find("Front")->getComponent<UiImage>();
  front.gameObject().addComponent<UiButton>().setTints({0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}, {0, 0, 0, 1});
  canvasObject.find("Back/Badge")->getComponent<UiImage>()->setAlpha(0);
  const auto quads = paint();
  ASSERT_EQ(quads.size(), 2u);  // the fully transparent badge draws nothing
  // Quads come in paint order, Back before Front, the reverse of the hit order.
  EXPECT_EQ(quads[0].color, (Color{1, 0.5f, 0, 0.5f}));
  EXPECT_EQ(quads[1].color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(UiHit, AChangedUiValueRedrawsTheNextFrame) {
  frame();
  // This frame has nothing new to show and is not drawn, so a later draw must come from the alpha
  // change.
  frame();
  EXPECT_FALSE(render.lastFrame().drawn);
  canvasObject.find("Front")->getComponent<UiImage>()->setAlpha(0.5f);
  frame();
  EXPECT_TRUE(render.lastFrame().drawn);
  frame();
  EXPECT_FALSE(render.lastFrame().drawn);
}

}  // namespace
}  // namespace platform::testing
