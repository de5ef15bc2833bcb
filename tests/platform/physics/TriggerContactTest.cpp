#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

using Journal = std::vector<std::string>;

// Writes "<own object> touched <other object>" for each contact that begins.
struct ContactLog : Component {
  Journal* journal;
  explicit ContactLog(Journal& j) : journal(&j) {}
  void onTriggerBegin(Collider& other) override {
    journal->push_back(gameObject().name() + " touched " + other.gameObject().name());
  }
};

// Destroys an object the moment a contact begins.
struct Destroyer : Component {
  GameObject* victim;
  explicit Destroyer(GameObject& v) : victim(&v) {}
  void onTriggerBegin(Collider&) override { victim->destroy(); }
};

constexpr float kFrame = 1.f / 50;  // exactly one physics step per frame

class TriggerContactTest : public PhysicsFixture {
 protected:
  TriggerContactTest() {
    BoxCollider& e = box("element", Vec3(0), Vec3(1), 6);
    e.setTrigger(true);
    e.gameObject().addComponent<ContactLog>(journal);
    box("wall", {3, 0, 0}, Vec3(1), 0).gameObject().addComponent<ContactLog>(journal);
  }
  GameObject& element() { return *scene.find("element"); }
  GameObject& wall() { return *scene.find("wall"); }
  void stepTo(float x) {
    element().transform().setPosition({x, 0, 0});
    engine.runFrame(kFrame);
  }

  Journal journal;
  const Journal bothSides{"element touched wall", "wall touched element"};
};

TEST_F(TriggerContactTest, BeginIsReportedOnceToBothSidesAndAgainAfterSeparating) {
  stepTo(1.99f);  // 0.01 apart: not yet a contact
  EXPECT_TRUE(journal.empty());
  stepTo(2.01f);
  EXPECT_EQ(journal, bothSides);
  stepTo(2.5f);
  stepTo(3.f);
  stepTo(2.2f);
  EXPECT_EQ(journal, bothSides);

  stepTo(1.99f);  // the contact ends, silently
  EXPECT_EQ(journal, bothSides);
  stepTo(2.01f);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TriggerContactTest, DisablingEndsTheContactAndEnablingBeginsItAgain) {
  stepTo(2.2f);
  journal.clear();
  Collider& wallCollider = *wall().getComponent<Collider>();
  wallCollider.setEnabled(false);
  engine.runFrame(kFrame);
  EXPECT_TRUE(journal.empty());
  wallCollider.setEnabled(true);
  engine.runFrame(kFrame);
  EXPECT_EQ(journal, bothSides);

  // The same through the object, with nothing moving in between.
  journal.clear();
  wall().setActive(false);
  engine.runFrame(kFrame);
  wall().setActive(true);
  engine.runFrame(kFrame);
  EXPECT_EQ(journal, bothSides);
}

TEST_F(TriggerContactTest, AColliderMadeWhereATriggerRestsBeginsAContact) {
  stepTo(5.f);
  engine.runFrame(kFrame);
  box("newcomer", {5, 0, 0.5f}, Vec3(1), 0).gameObject().addComponent<ContactLog>(journal);
  engine.runFrame(kFrame);
  EXPECT_EQ(journal, (Journal{"element touched newcomer", "newcomer touched element"}));
}

// Only colliders whose objects moved are placed again: one must follow an object above it that
// moves, turns, grows or changes parent, though it never moved itself and the wall it meets rests.
TEST_F(TriggerContactTest, ACollidersAncestorsCarryItIntoAContact) {
  struct Case {
    std::string name;
    Vec3 local;  // under its carrier, clear of the wall
    std::function<void(GameObject& carrier, GameObject& trigger, GameObject& dock)> move;
  };
  const Case cases[] = {
      {"moved", Vec3(0), [](GameObject& c, GameObject&, GameObject&) { c.transform().setPosition(c.transform().position() + Vec3(2.2f, 0, 0)); }},
      {"turned", {-2.2f, 0, 0}, [](GameObject& c, GameObject&, GameObject&) { c.transform().setLocalEulerAngles({0, 180, 0}); }},
      {"grown", {1.1f, 0, 0}, [](GameObject& c, GameObject&, GameObject&) { c.transform().setLocalScale(Vec3(2)); }},
      {"moved over", {-0.8f, 0, 0}, [](GameObject&, GameObject& t, GameObject& dock) { t.setParent(&dock, false); }},
  };
  float z = 0;
  for (const Case& c : cases) {
    z += 10;
    GameObject& carrier = object(c.name, {0, 0, z});
    GameObject& dock = object(c.name + " dock", {3, 0, z});
    BoxCollider& trigger = box(c.name + " trigger", c.local, Vec3(1), 0, &carrier);
    trigger.setTrigger(true);
    trigger.gameObject().addComponent<ContactLog>(journal);
    box(c.name + " wall", {3, 0, z});
    engine.runFrame(kFrame);
    ASSERT_TRUE(journal.empty()) << c.name;
    c.move(carrier, trigger.gameObject(), dock);
    engine.runFrame(kFrame);
    EXPECT_EQ(journal, Journal{c.name + " trigger touched " + c.name + " wall"}) << c.name;
    journal.clear();
  }
}

TEST_F(TriggerContactTest, DisabledListenerHearsNothingButTheOtherSideDoes) {
  wall().getComponent<ContactLog>()->setEnabled(false);
  stepTo(2.2f);
  EXPECT_EQ(journal, Journal{"element touched wall"});
}

TEST_F(TriggerContactTest, TwoSolidCollidersNeverReportAContact) {
  element().getComponent<Collider>()->setTrigger(false);
  stepTo(3.f);
  EXPECT_TRUE(journal.empty());
  element().getComponent<Collider>()->setTrigger(true);
  engine.runFrame(kFrame);
  EXPECT_EQ(journal, bothSides);
}

TEST_F(TriggerContactTest, ObjectDestroyedDuringADeliveryHearsNoMore) {
  // The element's first listener destroys the wall: the element's later listener and the
  // wall's own listener must not be called with a side that is gone.
  element().addComponent<Destroyer>(wall());
  element().addComponent<ContactLog>(journal);
  GameObject& other = box("other", {3, 0, 0.5f}, Vec3(1), 0).gameObject();
  other.addComponent<ContactLog>(journal);
  stepTo(2.2f);
  // Pairs begin in the order their colliders joined: the wall's pair first.
  EXPECT_EQ(journal, (Journal{"element touched wall", "element touched other",
                              "element touched other", "other touched element"}));
  engine.runFrame(kFrame);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TriggerContactTest, ContactsArePerStepNotPerFrame) {
  element().transform().setPosition({2.2f, 0, 0});
  // A frame too short for a physics step reports nothing; the next step does.
  engine.runFrame(0.005f);
  EXPECT_TRUE(journal.empty());
  engine.runFrame(0.02f);
  EXPECT_EQ(journal, bothSides);
}

}  // namespace
