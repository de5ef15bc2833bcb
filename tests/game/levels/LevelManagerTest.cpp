/*
 * Checks how stored progress is read, corrected and raised, and what the level manager loads,
 * prepares and unloads as a result. StoredWorld writes the progress before the game starts and
 * returns once the first level is playable, so its tests begin from a finished start-up. The
 * parameterised suites each run one scenario over a table of progress values. Log lines and the
 * calls recorded by the fake SDK serve as evidence where the settings alone would not show what
 * happened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

// Counts lines that equal the text as a whole; a longer line that merely contains it is not
// counted.
int count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool called(const platform::FakePublisherSdk& sdk, const std::string& call) {
  const auto calls = sdk.calls();
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A world whose stored progress is `current` and `max` before the game starts.
struct Progress {
  // Index of the played level, counted from zero.
  int current;
  // Highest unlocked index, which is also the number of finished levels; it equals the length of
  // the list once all are finished.
  int max;
};

class StoredWorld {
 public:
  StoredWorld(int levels, std::optional<Progress> stored)
      : world(counterOver(folder.path(), levelNames(levels))) {
    // Without a value neither key is written, which is how a first run looks to the game.
    if (stored) {
      world.settings.set("current", stored->current);
      world.settings.set("max", stored->max);
    }
    world.start();
    world.settle();
  }
  TempFolder folder;
  TestWorld world;
};

TEST(LevelManager, FirstRunStoresZeroAndLoadsAndPreparesTheFirstLevel) {
  StoredWorld run(3, std::nullopt);
  TestWorld& world = run.world;

  // Asked separately from the value, because the zero has to be written and not merely assumed.
  EXPECT_TRUE(world.settings.has("current"));
  EXPECT_EQ(world.settings.get("current"), 0);
  EXPECT_EQ(world.settings.get("max"), 0);
  ASSERT_EQ(world.loads.size(), 1u);
  EXPECT_EQ(world.loads[0].name, "Level1");
  // Prepared: the camera frames the level, the controller takes input, the fader has cleared.
  EXPECT_NEAR(world.arcBall->transform().position().z, -5, 1e-4f);
  EXPECT_FALSE(world.controler->IsBlocked());
  EXPECT_FLOAT_EQ(world.faderAlpha(), 0);
  // The level's own camera object stepped aside for the main camera.
  EXPECT_FALSE(world.engine.findScene("Level1")->find("LevelCamera")->activeSelf());
}

// "used" is what the game must play with and also write back; "corrected" tells whether it has to
// log that it changed something.
struct StoredCase {
  const char* name;
  Progress stored;
  Progress used;
  bool corrected;
};

class StoredProgress : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredProgress, StoredPositionsAreKeptInsideTheList) {
  const StoredCase& c = GetParam();
  platform::log::setQuiet(true);
  // Must exist before the world, because the correction is logged while the game starts.
  platform::log::Capture log;
  StoredWorld run(5, c.stored);
  platform::log::setQuiet(false);
  TestWorld& world = run.world;

  EXPECT_EQ(world.levelManager->currentLevel, c.used.current);
  EXPECT_EQ(world.levelManager->reachedLevel, c.used.max);
  EXPECT_EQ(world.settings.get("current"), c.used.current);
  EXPECT_EQ(world.settings.get("max"), c.used.max);
  EXPECT_EQ(world.loadedLevel(), "Level" + std::to_string(c.used.current + 1));
  const auto corrections = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
    return l.find("do not fit the 5 levels") != std::string::npos;
  });
  EXPECT_EQ(corrections, c.corrected ? 1 : 0);
}

// With five levels "current" may reach 4 and "max" may reach 5. {7, 9} is cut to {4, 5}, while
// {999, 3} becomes {3, 3}, because the played level may not lie above the highest unlocked one
// either.
INSTANTIATE_TEST_SUITE_P(Cases, StoredProgress,
                         ::testing::Values(StoredCase{"InList", {2, 3}, {2, 3}, false},
                                           StoredCase{"AllFinished", {4, 5}, {4, 5}, false},
                                           StoredCase{"ListShortened", {7, 9}, {4, 5}, true},
                                           StoredCase{"MaxTooHigh", {2, 6}, {2, 5}, true},
                                           StoredCase{"Negative", {-3, -1}, {0, 0}, true},
                                           StoredCase{"CurrentFarPastTheList", {999, 0}, {0, 0}, true},
                                           StoredCase{"CurrentPastTheListAndMax", {999, 3}, {3, 3}, true},
                                           StoredCase{"CurrentAboveMax", {3, 1}, {1, 1}, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct FinishCase {
  const char* name;
  Progress stored;
  int maxAfter;
  bool advert;
};

class Finishing : public ::testing::TestWithParam<FinishCase> {};

TEST_P(Finishing, RaisesTheReachedLevelOnlyForTheHighestAndAdvertisesFromTheFifth) {
  const FinishCase& c = GetParam();
  platform::log::setQuiet(true);
  StoredWorld run(8, c.stored);
  // Set up after the start, so that only lines logged by the finish are counted.
  platform::log::Capture log;
  TestWorld& world = run.world;
  bool advertBeforeMax = false;
  // Runs when a setting is written. At the write of "max" it notes whether the advert had been
  // requested by then, which proves the order: advert first, progress second.
  world.settings.setListener([&](const std::string& key, int) {
    if (key == "max") advertBeforeMax = called(*world.sdk, "showInterstitial");
  });
  world.levelManager->LevelFinished();
  platform::log::setQuiet(false);

  const bool raised = c.maxAfter != c.stored.max;
  EXPECT_EQ(world.settings.get("max"), c.maxAfter);
  EXPECT_EQ(world.levelManager->reachedLevel, c.maxAfter);
  EXPECT_EQ(called(*world.sdk, "showInterstitial"), c.advert);
  if (c.advert) {
    EXPECT_TRUE(advertBeforeMax);
  }
  EXPECT_EQ(count(log.lines(), "setmax"), raised ? 1 : 0);
  // Depends on the progress before the finish: with eight levels the line appears for a stored 7
  // but not for 8.
  EXPECT_EQ(count(log.lines(), "reachedLevel < GetLastTotalLevel()"), c.stored.max < 8 ? 1 : 0);
}

// An advert needs both a new highest level and at least the fifth one. {4, 4} is the fifth level
// and raises "max" to 5, so it advertises; {5, 6} is further along but replays a finished level,
// so it neither raises nor advertises.
INSTANTIATE_TEST_SUITE_P(Cases, Finishing,
                         ::testing::Values(FinishCase{"Fourth", {3, 3}, 4, false},
                                           FinishCase{"Fifth", {4, 4}, 5, true},
                                           FinishCase{"Seventh", {6, 6}, 7, true},
                                           FinishCase{"BelowHighest", {5, 6}, 6, false},
                                           FinishCase{"LastForTheFirstTime", {7, 7}, 8, true},
                                           FinishCase{"AfterEverything", {7, 8}, 8, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct TutorialCase {
  const char* name;
  Progress stored;
  bool hint;
};

class TutorialHint : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialHint, PlaysOnlyWhileTheTutorialIsTheFurthestLevel) {
  const TutorialCase& c = GetParam();
  TempFolder folder;
  TestWorld world(counterOver(folder.path(), {"Tutorial", "Level2", "Level3"}));
  world.settings.set("current", c.stored.current);
  world.settings.set("max", c.stored.max);
  world.start();
  // The level scene arrives a frame after it is asked for, and the hint depends on that level
  // being prepared.
  world.frames(2);

  EXPECT_EQ(world.arcBall->IsTutorial(), c.hint);
  EXPECT_EQ(world.tweens.isTweening("Tutorial"), c.hint);
}

// The hint needs both values at zero: {0, 1} replays a finished tutorial, and {1, 1} plays another
// level.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialHint,
                         ::testing::Values(TutorialCase{"NotYetFinished", {0, 0}, true},
                                           TutorialCase{"Finished", {0, 1}, false},
                                           TutorialCase{"OtherLevel", {1, 1}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LevelManager, ALevelSceneAloneKeepsAndPreparesItsOwnCamera) {
  TempFolder folder;
  // The list is empty and start() is not called; the level scene is put into the engine by hand
  // below.
  TestWorld world(counterOver(folder.path(), {}));
  platform::Scene& level = world.engine.newScene("Level1");
  buildWiredLevel(level);
  platform::GameObject& own = *level.find("LevelCamera");
  // Somewhere off the prepared position, so that a z of -5 afterwards shows that the camera was
  // really moved.
  own.transform().setPosition({3, 3, 3});
  world.engine.finishScene(level);
  world.frames(2);

  EXPECT_TRUE(own.activeSelf());
  EXPECT_NEAR(own.transform().position().z, -5, 1e-4f);
  // The controller was prepared too: its button retracts the hook, silently.
  const platform::Vec2 at(
      own.getComponent<platform::Camera>()->worldToScreenPoint(platform::Vec3(0)));
  world.input.inject(platform::RawInputEvent::pointerDown(at));
  world.frame();
  world.input.inject(platform::RawInputEvent::pointerUp(at));
  // Time for the hook to retract fully, after which its object is switched off.
  world.seconds(2.5f);
  EXPECT_FALSE(level.find("Level/Hook")->activeSelf());
  EXPECT_TRUE(world.audio.playedGroups().empty());
}

TEST(LevelManager, UnloadSceneWithNoLevelDoesNothing) {
  StoredWorld run(2, std::nullopt);
  TestWorld& world = run.world;
  world.levelManager->UnloadScene();
  world.frame();
  // Makes sure that the first call removed the level, since the second is meant to find none.
  ASSERT_EQ(world.container(), nullptr);
  world.levelManager->UnloadScene();
  world.frames(2);
  // With no level to unload, the call must not take the main scene or the manager itself instead.
  EXPECT_NE(world.engine.findScene("Main"), nullptr);
  EXPECT_NE(world.engine.findFirst<LevelManager>(), nullptr);
}

}  // namespace
}  // namespace game::testing
