/*
 * Plays level changes through a whole test world: finishes, arrow steps, restarts, and unlocks by
 * advert or by skipping. Progress is stored before the world starts, an action sets off the
 * change, and time is stepped by hand while the tests watch the loads, the number on screen, the
 * fader, the sounds and the saved progress. Stored levels count from zero while names and the
 * number shown count from one, so current 2 is Level3. A right step beyond "max" has to be
 * unlocked first, and "max" equal to the number of levels means that all are finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/core/Hook.hpp"
#include "game/core/TweenIds.hpp"
#include "game/levels/iconSetting.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Image.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/ConfirmDialog.hpp"
#include "platform/ui/UiImage.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

constexpr float kFrame = TestWorld::kFrame;
// Each tween chained from another's completion starts on the next frame, and the scene arrives
// the frame after it is asked for: a few frames past the nominal time.
constexpr float kSlack = 4 * kFrame;

// Looks at what has played since the audio was last cleared, so a test clears it first when an
// earlier action could have played the same group.
bool played(const TestWorld& world, const std::string& group) {
  const auto groups = world.audio.playedGroups();
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// A game of `levels` levels resumed at `current` with `max` reached, playing and unblocked.
class Game {
 public:
  // Progress has to be stored before start(), which picks the level to load from it. The first
  // load stays in world.loads, so the tests count from one load and not from zero.
  Game(int levels, int current, int max) : world(counterOver(folder.path(), levelNames(levels))) {
    world.settings.set("current", current);
    world.settings.set("max", max);
    world.start();
    world.settle();
    world.audio.clear();
  }
  // Declared before the world, whose initialiser reads its path.
  TempFolder folder;
  TestWorld world;
};

struct TimelineCase {
  const char* name;
  int current;
  void (*start)(TestWorld&);
  // Seconds from the action to the request for the scene; the test allows a load up to kSlack
  // later but none earlier.
  float loadAt;
  // Empty where the change shows no number, as in a restart of the same level.
  std::optional<float> numberShownAt;
  const char* loaded;
  const char* number;
};

class Timeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(Timeline, CoversTheScreenShowsTheNumberAndLoadsOnTime) {
  const TimelineCase& c = GetParam();
  Game game(6, c.current, 3);
  TestWorld& world = game.world;
  const std::size_t loadsBefore = world.loads.size();
  const double t0 = world.now();
  c.start(world);
  // LastLife is let off this check because it calls RestartLevel directly, without the press of a
  // button.
  EXPECT_TRUE(world.controler->IsBlocked() || std::string(c.name) == "LastLife");

  bool numberSeen = false;
  double numberAt = 0;
  // Ends at the first new load, or after 5 seconds so that a load that never comes fails the check
  // below and does not hang the test.
  while (world.loads.size() == loadsBefore && world.now() - t0 < 5) {
    world.frame();
    // Only the first frame with the number almost opaque counts; later frames must not move the
    // time.
    if (!numberSeen && world.numberAlpha() > 0.99f) {
      numberSeen = true;
      numberAt = world.now() - t0;
    }
  }
  // ASSERT, since the checks after it describe the newest load and would otherwise judge the one
  // from start-up.
  ASSERT_EQ(world.loads.size(), loadsBefore + 1);
  EXPECT_GE(world.loads.back().time - t0, c.loadAt);
  EXPECT_LE(world.loads.back().time - t0, c.loadAt + kSlack);
  EXPECT_EQ(world.loads.back().name, c.loaded);
  // The loop stopped on the frame of the load, so this catches a swap of levels made before the
  // screen was fully covered.
  EXPECT_FLOAT_EQ(world.faderAlpha(), 1);
  EXPECT_EQ(numberSeen, c.numberShownAt.has_value());
  if (c.numberShownAt) {
    EXPECT_NEAR(numberAt, *c.numberShownAt, kSlack);
    EXPECT_EQ(world.number->text(), c.number);
  }
  // The old level went before the new one was prepared.
  EXPECT_EQ(world.engine.findAll<LevelContainer>().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Timeline,
    ::testing::Values(
        TimelineCase{"FinishedElsewhere", 2, [](TestWorld& w) { w.levelManager->LevelFinished(); },
                     2.6f, 1.0f, "Level4", "4"},
        TimelineCase{"FinishedFirst", 0, [](TestWorld& w) { w.levelManager->LevelFinished(); },
                     3.6f, 2.0f, "Level2", "2"},
        // An arrow step shows the number at once.
        TimelineCase{"ArrowStep", 2, [](TestWorld& w) { w.clickRight(); }, 1.6f, 0.0f + kFrame,
                     "Level4", "4"},
        TimelineCase{"LastLife", 2, [](TestWorld& w) { w.levelManager->RestartLevel(); }, 2.6f,
                     std::nullopt, "Level3", ""},
        // The restart button runs the last life's timeline.
        TimelineCase{"RestartButton", 2, [](TestWorld& w) { w.clickRestart(); }, 2.6f,
                     std::nullopt, "Level3", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The two checks stand at 0.9 s and 1.1 s, on either side of the 1.0 s at which a finish shows its
// number. Level2 is used because the first level runs a second later.
TEST(LevelCounter, FinishedLevelPlaysTheFinishSoundWithTheNumber) {
  Game game(4, 1, 1);
  TestWorld& world = game.world;
  world.levelManager->LevelFinished();
  world.seconds(0.9f);
  EXPECT_FALSE(played(world, "level-finish"));
  world.seconds(0.2f);
  EXPECT_TRUE(played(world, "level-finish"));
}

// A finished level's moment: the fade starts in a warm light that turns to the background's colour
// within half a second, and the number of the next level follows on its own time.
TEST(LevelCounter, FinishedLevelGlowsAndSettlesOnTheBackground) {
  Game game(4, 1, 1);
  TestWorld& world = game.world;
  // Copied before the finish, so both later comparisons use the colour the camera had at rest.
  const platform::Color background = world.camera->backgroundColor;
  world.levelManager->LevelFinished();
  world.frame();
  const platform::Color glow = world.fader->sharedMaterial()->color();
  // Sums the three channels, so the test asks for a brighter light without fixing its exact tint.
  EXPECT_GT(glow.r + glow.g + glow.b, background.r + background.g + background.b + 0.1f);
  // With the frame already run this is just past the half second, and the glow must have landed on
  // the background, not merely come near it.
  world.seconds(0.55f);
  const platform::Color settled = world.fader->sharedMaterial()->color();
  EXPECT_NEAR(settled.r, background.r, 1e-4f);
  EXPECT_NEAR(settled.g, background.g, 1e-4f);
  EXPECT_NEAR(settled.b, background.b, 1e-4f);
  EXPECT_FALSE(world.tweens.isTweening(TweenIds::kLevelGlow));
  // About 1.2 s after the finish, so the number due at 1.0 s is up. It is 3 because current 1 is
  // Level2.
  world.seconds(0.6f);
  EXPECT_EQ(world.number->text(), "3");
}

// Starting from Level5, each press moves the number on at once and puts the load off again. The
// presses come 0.3 s apart, well inside the 1.6 s wait, so Level6 and Level7 are shown but never
// loaded.
TEST(LevelCounter, QuickRightPressesMoveTheNumberAndLoadOnlyTheLast) {
  Game game(10, 4, 7);
  TestWorld& world = game.world;
  std::vector<std::string> shown;
  for (int press = 0; press < 3; ++press) {
    world.clickRight();
    shown.push_back(world.number->text());
    world.seconds(0.3f);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"6", "7", "8"}));
  // The loop ends with a wait of 0.3 s, so the last press lies that far back.
  const double lastPress = world.now() - 0.3;

  world.seconds(1.5f);
  // One load from start-up and one for the three presses.
  ASSERT_EQ(world.loads.size(), 2u);
  EXPECT_EQ(world.loads.back().name, "Level8");
  EXPECT_GE(world.loads.back().time - lastPress, 1.6);
  EXPECT_LE(world.loads.back().time - lastPress, 1.6 + kSlack);
  // The steps gathered by the presses are used up by the load; left over, they would add to the
  // next arrow step.
  EXPECT_EQ(world.counter->levelOffset, 0);
  world.settle();
  EXPECT_EQ(world.levelManager->currentLevel, 7);
  EXPECT_EQ(world.settings.get("current"), 7);
}

TEST(LevelCounter, LeftArrowIsBlockedOnTheFirstLevelWhileLevelsRemainLocked) {
  Game game(4, 0, 2);
  TestWorld& world = game.world;
  // Sets the arrows from the stored progress, so what is checked is the first level with two of
  // the four levels finished.
  world.counter->UpdateArrows_OnTurnOn();
  EXPECT_FALSE(world.left->interactable());
  EXPECT_TRUE(world.right->interactable());

  world.clickLeft();
  world.seconds(2);
  EXPECT_FALSE(played(world, "level-swap-click"));
  // Still just the load from start-up: a refused click makes no sound and starts no change.
  EXPECT_EQ(world.loads.size(), 1u);
}

TEST(LevelCounter, WithEveryLevelFinishedTheArrowsWrapBothWays) {
  // Max 4 in a list of 4 means that all levels are finished, and then the arrows go round the ends
  // without an advert.
  Game game(4, 0, 4);
  TestWorld& world = game.world;
  world.counter->UpdateArrows_OnTurnOn();
  EXPECT_TRUE(world.left->interactable());

  world.clickLeft();
  EXPECT_EQ(world.number->text(), "4");
  EXPECT_TRUE(played(world, "level-swap-click"));
  // Just past the 1.6 s an arrow step takes to its load.
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), "Level4");
  world.settle();

  world.clickRight();
  EXPECT_EQ(world.number->text(), "1");
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), "Level1");
}

TEST(LevelCounter, RightArrowOnTheHighestUnlockedLevelUnlocksTheNextByARewardedAdvert) {
  platform::log::setQuiet(true);
  // Set up before the game starts; quiet mode does not keep lines from the capture, which the
  // checks below read.
  platform::log::Capture log;
  Game game(5, 2, 2);
  TestWorld& world = game.world;

  world.clickRight();
  world.seconds(2);
  EXPECT_EQ(world.sdk->calls().back(), "showRewardedVideo");
  EXPECT_EQ(world.loads.size(), 1u);  // nothing moves before the advert completes
  // The advert being ready is only logged. The unlock waits for it to be watched to the end, so
  // "max" stays at 2.
  world.sdk->fireRewardedLoaded();
  world.frame();
  EXPECT_TRUE(log.contains("加载广告"));
  EXPECT_EQ(world.settings.get("max"), 2);

  // Completion does two things: it raises "max" from 2 to 3 and takes the step that the arrow was
  // refused, so the number already shows 4 and the usual 1.6 s run from here.
  world.sdk->fireRewardedCompleted();
  world.frame();
  platform::log::setQuiet(false);
  EXPECT_TRUE(log.contains("激励"));
  EXPECT_EQ(world.settings.get("max"), 3);
  EXPECT_EQ(world.number->text(), "4");
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), "Level4");
}

struct SkipCase {
  const char* name;
  // Runs while the dialog is open; a frame follows, so an answer given through the input queue has
  // time to arrive.
  void (*answer)(platform::ConfirmDialog&);
  bool skipped;
};

class SkipLevel : public ::testing::TestWithParam<SkipCase> {};

// Where no publisher serves adverts, the right arrow on the highest unlocked level asks whether to
// skip it: yes unlocks the next and steps to it, no (or the back key) leaves all as it was.
TEST_P(SkipLevel, RightArrowAsksBeforeSkippingTheLevel) {
  TempFolder folder;
  // Set up through options and not through Game, because the publisher has to be chosen before the
  // world is built.
  WorldOptions options = counterOver(folder.path(), levelNames(5));
  options.publisher = PublisherKind::None;
  options.stored = {{"current", 2}, {"max", 2}};
  TestWorld world(options);
  world.start();
  world.settle();

  world.clickRight();
  world.frame();
  ASSERT_TRUE(platform::ConfirmDialog::showingIn(world.engine));
  // Opening the question must not start the change; only the load from start-up is there.
  EXPECT_EQ(world.loads.size(), 1u);
  GetParam().answer(*world.engine.findFirst<platform::ConfirmDialog>());
  world.frame();
  EXPECT_FALSE(platform::ConfirmDialog::showingIn(world.engine));
  EXPECT_EQ(world.settings.get("max"), GetParam().skipped ? 3 : 2);
  // Long enough for a step to load. After a refusal the same wait shows that no step was under
  // way.
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), GetParam().skipped ? "Level4" : "Level3");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SkipLevel,
    ::testing::Values(SkipCase{"Yes", [](platform::ConfirmDialog& d) { d.confirm(); }, true},
                      SkipCase{"No", [](platform::ConfirmDialog& d) { d.cancel(); }, false},
                      SkipCase{"BackKey",
                               [](platform::ConfirmDialog& d) {
                                 // Goes in as a key press and not as a call on the dialog, so it
                                 // also covers the way from the input system to cancel().
                                 d.engine().system<platform::Input>().inject(
                                     platform::RawInputEvent::keyDown(platform::Key::Escape));
                               },
                               false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelCounter, AdvertUnlockOnTheLastLevelWrapsToTheFirst) {
  platform::log::setQuiet(true);
  Game game(3, 2, 2);
  TestWorld& world = game.world;
  // Level3 is the last of three and not yet finished, so the arrow does not wrap yet but asks for
  // an advert.
  world.clickRight();
  world.sdk->fireRewardedCompleted();
  world.frame();
  platform::log::setQuiet(false);

  // The unlock brings "max" to 3, the length of the list. There is no Level4 to step to, so the
  // same step goes round to Level1.
  EXPECT_EQ(world.settings.get("max"), 3);
  EXPECT_EQ(world.number->text(), "1");
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), "Level1");
  EXPECT_EQ(world.levelManager->currentLevel, 0);
}

// Progress corrected at start-up or raised by adverts never leads an arrow, an advert or a finish
// outside the level list.
TEST(LevelCounter, NoStepReachesPastTheList) {
  platform::log::setQuiet(true);
  platform::log::Capture log;
  Game game(3, 999, 1);  // stored by a longer list: played from the highest unlocked level
  TestWorld& world = game.world;
  EXPECT_EQ(world.loadedLevel(), "Level2");
  world.clickRight();
  EXPECT_EQ(world.sdk->calls().back(), "showRewardedVideo");

  // Raises "max" from 1 to 2 and steps to Level3, the last level, where the next unlock is the
  // final one.
  world.sdk->fireRewardedCompleted();
  world.frame();
  world.seconds(2);
  EXPECT_EQ(world.loadedLevel(), "Level3");
  // The last level: two adverts asked for, both completing, unlock it once.
  world.clickRight();
  world.clickRight();
  world.sdk->fireRewardedCompleted();
  world.frame();
  // The first completion has already brought "max" to 3 and left the level. This second one must
  // be ignored, or the progress would count a fourth level that does not exist.
  world.sdk->fireRewardedCompleted();
  world.frame();
  EXPECT_EQ(world.levelManager->reachedLevel, 3);
  EXPECT_EQ(world.settings.get("max"), 3);
  // Four steps in a list of three go past the end at least once. Each waits 2 s, so the one before
  // it has loaded and the presses do not gather into one.
  for (int press = 0; press < 4; ++press) {
    world.seconds(2);
    world.clickRight();
  }
  world.seconds(2);
  world.settle();
  // Counted after the arrow steps have settled, so the one load more below belongs to the finish.
  const std::size_t loads = world.loads.size();
  world.tapButton();  // finishing a level steps too
  world.seconds(5);
  EXPECT_EQ(world.loads.size(), loads + 1);
  platform::log::setQuiet(false);
  // The states checked above could come out right even if a wrong index had been caught on the
  // way; the log shows whether that happened.
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("outside the level list"), std::string::npos) << line;
  EXPECT_EQ(world.settings.get("max"), 3);
}

// While the advert shows, the level under it takes no tap: it is not finished there, and the
// completed advert unlocks exactly one level.
TEST(LevelCounter, PuzzleUnderTheRewardedAdvertTakesNoTap) {
  platform::log::setQuiet(true);
  Game game(5, 2, 2);
  TestWorld& world = game.world;
  world.clickRight();
  // Gives the request a frame to take hold before the puzzle under it is tapped.
  world.frame();
  world.tapButton();
  world.seconds(3);
  EXPECT_FALSE(played(world, "button-press"));
  EXPECT_EQ(world.settings.get("max"), 2);
  EXPECT_EQ(world.loads.size(), 1u);

  // The tap counted for nothing, so the advert alone moves "max" from 2 to 3; had both counted,
  // progress would be one level too far.
  world.sdk->fireRewardedCompleted();
  world.frame();
  platform::log::setQuiet(false);
  EXPECT_EQ(world.settings.get("max"), 3);
  world.seconds(1.7f);
  EXPECT_EQ(world.loadedLevel(), "Level4");
}

struct LateAdvertCase {
  const char* name;
  // What happens between the request and the completion.
  void (*meanwhile)(TestWorld&);
  // The stored progress expected at the end. It rises to 3 only where the level was finished, and
  // then through the finish and not the advert.
  int max;
  const char* loaded;
};

class LateAdvert : public ::testing::TestWithParam<LateAdvertCase> {};

// An advert that completes after the level it was asked on has changed unlocks nothing.
TEST_P(LateAdvert, CompletionAfterALevelChangeLogsOneLineAndChangesNothing) {
  platform::log::setQuiet(true);
  platform::log::Capture log;
  Game game(5, 2, 2);
  TestWorld& world = game.world;
  // On Level3 with max 2 this asks for the advert, and the case then changes the level before the
  // advert completes.
  world.clickRight();
  GetParam().meanwhile(world);
  world.sdk->fireRewardedCompleted();
  world.seconds(5);
  platform::log::setQuiet(false);

  int lines = 0;
  // Adds 1 for each matching line, so a refusal logged twice fails as well as one not logged.
  for (const std::string& line : log.lines())
    lines += line.find("nothing unlocked") != std::string::npos;
  EXPECT_EQ(lines, 1);
  // This is the text an accepted unlock logs, so its absence shows that the refusal was not
  // followed by an unlock.
  EXPECT_FALSE(log.contains("激励"));
  EXPECT_EQ(world.settings.get("max"), GetParam().max);
  EXPECT_EQ(world.loadedLevel(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LateAdvert,
    ::testing::Values(
        LateAdvertCase{"LevelFinishedUnderIt",
                       [](TestWorld& w) {
                         // A hook signalled before the advert showed.
                         w.container()->gameObject().getComponentInChildren<Hook>()->Move();
                         // Lets the hook's signal reach the end of the level while the advert is
                         // still open.
                         w.seconds(2);
                       },
                       3, "Level4"},
        LateAdvertCase{"LevelRestarted", [](TestWorld& w) { w.levelManager->RestartLevel(); }, 2,
                       "Level3"},
        LateAdvertCase{"LevelReloadedSinceAndPlayable",
                       [](TestWorld& w) {
                         // Level3 is loaded and playable again by the time the advert completes.
                         // Its number is the same as when the advert was asked for, so comparing
                         // level numbers alone would wrongly accept it.
                         w.levelManager->RestartLevel();
                         w.seconds(4);
                       },
                       2, "Level3"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelCounter, ArrowStepEndsTheTutorialHint) {
  TempFolder folder;
  TestWorld world(counterOver(folder.path(), {"Tutorial", "Level2"}));
  // With max 1 the step from the first level is free, so the arrow moves at once and opens no
  // advert.
  world.settings.set("max", 1);
  world.settings.set("current", 0);
  world.start();
  world.frames(2);
  world.arcBall->TutorialTest();
  // Without this the check after the arrow would also pass if the hint had never started.
  ASSERT_TRUE(world.arcBall->IsTutorial());
  world.clickRight();
  // Checked with no frame in between: the click itself must end the hint, and its tween with it,
  // before the level is taken down.
  EXPECT_FALSE(world.arcBall->IsTutorial());
  EXPECT_FALSE(world.tweens.isTweening("Tutorial"));
}

TEST(iconSetting, ShowsTheAdvertSignOnlyWhereTheNextStepNeedsAnAdvert) {
  TempFolder pictures;
  // One opaque white pixel serves for both files. The test compares which picture object is shown
  // and not its pixels, so equal content does no harm.
  platform::Image image{1, 1, {255, 255, 255, 255}};
  ASSERT_TRUE(image.savePng((pictures.path() / "ads.png").string()));
  ASSERT_TRUE(image.savePng((pictures.path() / "noads.png").string()));
  TempFolder folder;
  TestWorld world(counterOver(folder.path(), levelNames(5)));
  world.settings.set("current", 1);
  world.settings.set("max", 2);
  platform::GameObject& icon = world.main.createObject("Icon");
  auto& image2d = icon.addComponent<platform::UiImage>();
  auto& setting = icon.addComponent<iconSetting>();
  setting.ads = (pictures.path() / "ads.png").string();
  setting.noAds = (pictures.path() / "noads.png").string();
  world.start();
  setting.levelManager = platform::refTo(world.levelManager);
  setting.levelCounter = platform::refTo(world.counter);
  world.settle();

  // Reads scale and picture together, so both describe the same moment.
  const auto shown = [&] { return std::pair(icon.transform().localScale(), image2d.picture()); };
  const auto [playing, noAdsPicture] = shown();
  // Level2 is in play and Level3 is already unlocked, so the next step is free. The negative x
  // mirrors the icon, and only the sign changes when the advert picture takes over.
  EXPECT_EQ(playing, platform::Vec3(-1.5f, 1.5f, 1));
  ASSERT_NE(noAdsPicture, nullptr);

  // The sign follows the level on display at once, without waiting for the load: index 2 equals
  // "max", so one more step would need an advert.
  world.clickRight();  // the highest unlocked level is displayed now
  world.frame();
  const auto [atHighest, adsPicture] = shown();
  EXPECT_EQ(atHighest, platform::Vec3(1.5f, 1.5f, 1));
  EXPECT_NE(adsPicture, noAdsPicture);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(RestartButton, TakesNoLifeAndClicksOnce) {
  Game game(30, 20, 20);  // two lives
  TestWorld& world = game.world;
  world.clickRestart();
  // RestartLevel is also what the last life leads to, so the count is checked both at the click
  // and after the reload.
  EXPECT_EQ(world.controler->GetLifes(), 2);
  // Comparing the whole list shows that the click sounds once and that nothing else plays with it.
  EXPECT_EQ(world.audio.playedGroups(), std::vector<std::string>{"level-swap-click"});
  // Past the 2.6 s a restart takes to its load.
  world.seconds(3);
  EXPECT_EQ(world.loadedLevel(), "Level21");
  world.settle();
  EXPECT_EQ(world.controler->GetLifes(), 2);
  EXPECT_EQ(world.settings.get("max"), 20);
}

struct RefusedCase {
  const char* name;
  void (*before)(TestWorld&);
};

class RestartRefused : public ::testing::TestWithParam<RefusedCase> {};

// Each case starts something the restart must not cut into; the click plays nothing and changes
// nothing that follows.
TEST_P(RestartRefused, PlaysNothingAndLeavesTheTransitionAsItWas) {
  Game game(6, 2, 3);
  TestWorld& world = game.world;
  GetParam().before(world);
  // The button is dimmed as a frame runs, so its state is read only after one.
  world.frame();
  EXPECT_FALSE(world.restart->interactable()) << "not shown dimmed while refused";
  // Taken after the case has begun. In RightAfterALoad the new level is already counted here, in
  // the others a load may still be on its way.
  const std::size_t loadsBefore = world.loads.size();
  // An arrow step or an earlier restart plays the same click sound, which would hide a wrongly
  // accepted press.
  world.audio.clear();
  world.clickRestart();
  EXPECT_FALSE(played(world, "level-swap-click"));
  // Longer than the 2.6 s of a restart, so a load of the button's own would have come by the end.
  world.seconds(4);
  // Whatever load was coming still comes; the restart added none of its own.
  EXPECT_LE(world.loads.size(), loadsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestartRefused,
    ::testing::Values(RefusedCase{"DuringAnArrowStep", [](TestWorld& w) { w.clickRight(); }},
                      RefusedCase{"AfterAFinish", [](TestWorld& w) { w.levelManager->LevelFinished(); }},
                      RefusedCase{"DuringTheLastLifesRestart",
                                  [](TestWorld& w) {
                                    // Input is blocked here by hand because RestartLevel is called
                                    // directly, as in the LastLife timeline.
                                    w.controler->BlockInput(true);
                                    w.levelManager->RestartLevel();
                                  }},
                      RefusedCase{"DuringItsOwnRestart", [](TestWorld& w) { w.clickRestart(); }},
                      // The new level is loaded but its input block and uncovering still run.
                      RefusedCase{"RightAfterALoad",
                                  [](TestWorld& w) {
                                    w.clickRight();
                                    // Just past the 1.6 s to the load and before the level is
                                    // handed to the player.
                                    w.seconds(1.7f);
                                  }},
                      RefusedCase{"WhileInputIsBlocked", [](TestWorld& w) { w.controler->BlockInput(true); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(RestartButton, WorksAgainOnceTheReloadedLevelIsPlayable) {
  Game game(6, 2, 3);
  TestWorld& world = game.world;
  world.clickRestart();
  // Passes the load at 2.6 s first, so that settle() waits for the reloaded level and not for the
  // old one.
  world.seconds(2.7f);
  world.settle();
  EXPECT_TRUE(world.restart->interactable());
  // Removes the first click's sound, so the check after the second press cannot be met by it.
  world.audio.clear();
  world.clickRestart();
  EXPECT_TRUE(played(world, "level-swap-click"));
}

}  // namespace
}  // namespace game::testing
