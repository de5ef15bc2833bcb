// Kills and completion, ids, the live count, callbacks that change the tween set, vanished targets.
#include <vector>

#include "TweenFixture.hpp"
#include "platform/core/Log.hpp"

namespace platform::test {
namespace {

// One way of killing a tween from x = 0 to 1, with the x it must leave behind and the number of
// onComplete calls.
struct KillCase {
  bool complete;
  float expectedX;
  int completions;
};

class TweenKillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  const KillCase c = GetParam();
  GameObject& o = make("o");
  int completions = 0, kills = 0;
  const TweenHandle h = tweens.moveTo(o, {1, 0, 0}, 1)
                            .setEase(Ease::Linear)
                            .onComplete([&] { ++completions; })
                            .onKill([&] { ++kills; });
  // The first update is at t = 0, so four frames of 0.1 s reach t = 0.3 and, with linear easing, x
  // = 0.3.
  frames(4);
  h.kill(c.complete);
  EXPECT_NEAR(o.transform().position().x, c.expectedX, 1e-5);
  EXPECT_EQ(completions, c.completions);
  // onKill runs once whether or not the kill also completes the tween.
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(h.isActive());
  frames(3);  // nothing moves any more
  EXPECT_NEAR(o.transform().position().x, c.expectedX, 1e-5);
  h.kill(true);  // a finished handle is harmless
  EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Kills, TweenKillTest,
                         ::testing::Values(KillCase{false, 0.3f, 0}, KillCase{true, 1.f, 1}));

TEST_F(TweenTest, CompletingATweenStillInItsDelayReadsItsStartFirst) {
  GameObject& o = make("o");
  o.transform().setLocalRotation(angleAxis(30, kUp()));
  tweens.rotateBy(o, kUp(), 60, 1).setDelay(5).setId("Turn");
  // This frame is only t = 0 of a 5 s delay, so the start is still unread. Completing must first
  // read the 30 degrees and then add 60, which gives 90; skipping that read would lose the initial
  // turn.
  frames(1);
  EXPECT_EQ(tweens.complete("Turn"), 1);
  EXPECT_NEAR(o.transform().localEulerAngles().y, 90, 1e-3);
}

TEST_F(TweenTest, IdsGroupTweensForQueriesKillsAndCompletion) {
  GameObject& button = make("button");
  GameObject& other = make("other");
  const TweenHandle byObject = tweens.scaleTo(button, 2, 1).setId(&button);
  const TweenHandle byText = tweens.scaleTo(other, 3, 1).setId("LifesUi");
  const TweenHandle untagged = tweens.scaleTo(other, 3, 1);
  EXPECT_TRUE(tweens.isTweening(&button));
  EXPECT_TRUE(tweens.isTweening(std::string("LifesUi")));
  // Being a target is not enough: the tweens on this object carry a text id or none, so its
  // address matches nothing.
  EXPECT_FALSE(tweens.isTweening(&other));
  // An empty id matches nothing, not even the live tween that has no id.
  EXPECT_FALSE(tweens.isTweening(TweenId{}));

  byObject.pause();
  EXPECT_TRUE(tweens.isTweening(&button));  // paused still counts

  EXPECT_EQ(tweens.kill(&button), 1);
  EXPECT_FALSE(tweens.isTweening(&button));
  // A plain kill writes no end value, and no frame has run, so the scale is still 1.
  EXPECT_EQ(button.transform().localScale(), Vec3(1));
  EXPECT_EQ(tweens.complete("LifesUi"), 1);
  EXPECT_EQ(other.transform().localScale(), Vec3(3));
  EXPECT_FALSE(byText.isActive());
  EXPECT_TRUE(untagged.isActive());
  EXPECT_EQ(tweens.kill("LifesUi"), 0);
}

TEST_F(TweenTest, IdOfADestroyedObjectMatchesNoLaterObject) {
  GameObject* gone = &make("gone");
  // Taken while the object lives. If the id compared addresses alone, it could match a new object
  // placed in the same memory.
  const TweenId oldId(gone);
  gone->destroy();
  frames(1);
  // The allocator tends to hand a freed block to the next object of the same size.
  std::vector<GameObject*> later;
  // Sixteen objects make it likely that one of them reuses the old address.
  for (int i = 0; i < 16; ++i) later.push_back(&make("later"));
  for (GameObject* o : later) tweens.scaleTo(*o, 2, 1).setId(o);
  EXPECT_FALSE(tweens.isTweening(oldId));
  EXPECT_EQ(tweens.kill(oldId), 0);
  for (GameObject* o : later) EXPECT_TRUE(tweens.isTweening(o));
}

// Follows the count through a delayed tween, a sequence and a kill. The delayed tween lasts 0.3 +
// 0.2 = 0.5 s, and since the first update is t = 0 it ends on the sixth frame.
TEST_F(TweenTest, LiveCountRunsFromCreationToTheEnd) {
  GameObject& o = make("o");
  tweens.scaleTo(o, 2, 0.2f).setDelay(0.3f);
  SequenceHandle s = tweens.sequence();
  s.append(tweens.moveTo(o, {1, 1, 1}, 0.1f)).append(tweens.moveTo(o, {0, 0, 0}, 0.1f));
  EXPECT_EQ(tweens.liveCount(), 2);  // the sequence is one, its inner tweens none
  frames(3);                         // sequence over at t = 0.2
  EXPECT_EQ(tweens.liveCount(), 1);  // the delayed tween is still counted
  // Five frames so far, t = 0.4: past the delay, but 0.1 s short of the end.
  frames(2);
  EXPECT_EQ(tweens.liveCount(), 1);
  frames(1);
  EXPECT_EQ(tweens.liveCount(), 0);
  const TweenHandle h = tweens.scaleTo(o, 1, 1);
  EXPECT_EQ(tweens.liveCount(), 1);
  h.kill();
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, TweensMadeAndKilledInsideCallbacks) {
  GameObject& o = make("o");
  GameObject& p = make("p");
  // Declared before the tweens because the callbacks capture the handles by reference and read
  // them later, when they have been assigned.
  TweenHandle self, victim, made;
  int victimKills = 0, updates = 0;
  victim = tweens.scaleTo(p, 5, 1).onKill([&] { ++victimKills; });
  self = tweens.moveTo(o, {1, 0, 0}, 1).onUpdate([&] {
    if (++updates == 2) {
      self.kill();       // itself, while its own callback runs
      victim.kill(true); // another, completing it
      // When this tween completes it kills a handle that is already dead, which must do nothing.
      made = tweens.scaleTo(o, 4, 0).onComplete([&] { self.kill(); });
    }
  });
  frames(2);
  EXPECT_FALSE(self.isActive());
  EXPECT_EQ(victimKills, 1);
  EXPECT_EQ(p.transform().localScale(), Vec3(5));
  EXPECT_TRUE(made.isActive());  // made during the pass: starts at the next update
  // Even a zero duration is not applied within the pass that created the tween.
  EXPECT_EQ(o.transform().localScale(), Vec3(1));
  frames(1);
  EXPECT_EQ(o.transform().localScale(), Vec3(4));
  // The killed tween gets no further update in the third frame.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(tweens.liveCount(), 0);
}

// The first tween completes on the second frame, t = 0.1, and its callback kills everything with
// the shared id, itself included. The 0.5 s tween is killed without completing, so the count stays
// at 1.
TEST_F(TweenTest, KillingByIdFromACompletionCallbackOfTheSameId) {
  GameObject& o = make("o");
  int completions = 0;
  tweens.scaleTo(o, 2, 0.1f).setId(&o).onComplete([&] {
    ++completions;
    tweens.kill(&o);
  });
  tweens.scaleTo(o, 3, 0.5f).setId(&o).onComplete([&] { ++completions; });
  frames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.isTweening(&o));
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneEndsQuietly) {
  GameObject& o = make("o");
  int callbacks = 0;
  const auto count = [&] { ++callbacks; };
  const TweenHandle h =
      tweens.moveTo(o, {1, 0, 0}, 1).onComplete(count).onKill(count).onUpdate(count);
  // A float tween has no object to watch, so its life is tied to this anchor. The tween must not
  // keep the anchor alive, or the reset below would not end it.
  auto anchor = std::make_shared<int>(0);
  float value = 0;
  const TweenHandle f =
      tweens.floatTo([&] { return value; }, [&](float v) { value = v; }, 1, 1, anchor);
  frames(2);
  // onUpdate has already been counted in the first two frames; only calls after the targets vanish
  // matter.
  callbacks = 0;
  o.destroy();
  anchor.reset();
  const float held = value;
  frames(1);
  EXPECT_FALSE(h.isActive());
  EXPECT_FALSE(f.isActive());
  EXPECT_EQ(callbacks, 0);
  // Unchanged, so the setter was not given a new value after the anchor went.
  EXPECT_EQ(value, held);
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(TweenTest, GoingPastTheCapacityGrowsAndWarnsOnce) {
  log::setQuiet(true);
  log::Capture capture;
  tweens.setCapacity(2, 0);
  GameObject& o = make("o");
  // Six tweens against a capacity of 2: all stay live, and only one line is logged although the
  // limit is passed repeatedly.
  for (int i = 0; i < 6; ++i) tweens.scaleTo(o, 2, 1);
  EXPECT_EQ(tweens.liveCount(), 6);
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.contains("Tween capacity"));
  log::setQuiet(false);
}

}  // namespace
}  // namespace platform::test
