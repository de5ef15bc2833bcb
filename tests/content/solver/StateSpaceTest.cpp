#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/solver/JobTokens.hpp"
#include "content/solver/LevelFiles.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"
#include "platform/core/Assets.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

class StateSpaceTest : public ::testing::Test {
 protected:
  const QuietLog quiet;
};

TEST_F(StateSpaceTest, MeasureCountsEveryStateWithItsLives) {
  struct Case {
    SolverLevel level;
    int reachable, dead, decisions;
    double randomWin;
    int trapButtons;
  };
  // Blocking: the start and the state with the struck hook gone; two lives add both with one
  // life left (the wrong tap bounces back). A random player taps the right button first one time
  // in two, and with a second life has another go. Together: the one tap collides, so the start
  // is dead. A row of three: every subset of the hooks still there, every tap right.
  const Case cases[] = {{blocking(), 2, 0, 0, 0.5, 1}, {blocking(19), 4, 0, 0, 0.75, 1},
                        {together(), 1, 1, 0, 0, 1}, {rowOfHooks<3>(), 7, 0, 0, 1, 0}};
  for (const Case& c : cases) {
    const SolveResult result = solve(c.level, {.measure = true});
    ASSERT_TRUE(result.error.empty()) << result.error;
    const Difficulty& d = result.difficulty;
    EXPECT_TRUE(d.measured) << c.level.name;
    EXPECT_EQ(d.reachable, c.reachable) << c.level.name;
    EXPECT_EQ(d.dead, c.dead) << c.level.name;
    EXPECT_EQ(d.decisions, c.decisions) << c.level.name;
    EXPECT_NEAR(d.randomWin, c.randomWin, 1e-9) << c.level.name;
    EXPECT_EQ(d.trapButtons, c.trapButtons) << c.level.name;
    EXPECT_EQ(d.views, 0) << c.level.name;
  }
}

// The random player over states made by hand: a way back makes a cycle, solved exactly; a turn
// that lines up a pair is one choice, whatever can be tapped after it.
TEST_F(StateSpaceTest, RandomPlayerFinishesWithTheChanceOfTheChainOfStates) {
  constexpr int keep = Action::kKeepView;
  StateSpace cycle;
  cycle.add("start", {}, 1);
  cycle.add("next", {}, 1);
  cycle.addMove(0, {{keep, 0}, 1, 0});
  cycle.addMove(0, {{keep, 1}, StateSpace::kLastLifeLost, 1});
  cycle.addMove(1, {{keep, 0}, 0, 0});
  cycle.addMove(1, {{keep, 1}, StateSpace::kFinished, 0});
  // p0 = p1 / 2, p1 = p0 / 2 + 1 / 2.
  EXPECT_NEAR(cycle.difficulty({}).randomWin, 1.0 / 3, 1e-12);

  StateSpace views;
  views.add("start", {}, 1);
  views.addMove(0, {{keep, 0}, StateSpace::kFinished, 0});
  views.addMove(0, {{0, 0}, StateSpace::kLastLifeLost, 1});
  views.addMove(0, {{0, 1}, StateSpace::kLastLifeLost, 1});
  views.addMove(0, {{0, 2}, StateSpace::kFinished, 0});
  const Difficulty d = views.difficulty({{0, 2}});
  EXPECT_NEAR(d.randomWin, 0.5 + 0.5 / 3, 1e-12);
  EXPECT_EQ(d.trapButtons, 2);
  EXPECT_EQ(d.views, 1);
}

// The hint's question: from a state reached in play, the next move of a shortest way that loses
// no life.
TEST_F(StateSpaceTest, NextSafeMoveFromAStateFoundByItsKey) {
  StateSpace space;
  std::string error;
  ASSERT_TRUE(exploreLevel(blocking(19), {}, &space, &error)) << error;
  Action next;
  // From the start the struck hook goes first (its button is the second one).
  ASSERT_TRUE(space.nextSafeMove(space.find(space.states()[0].key), 2, &next));
  EXPECT_EQ(next, (Action{Action::kKeepView, 1}));
  ASSERT_EQ(space.states().size(), 2u);
  ASSERT_TRUE(space.nextSafeMove(1, 1, &next));
  EXPECT_EQ(next, (Action{Action::kKeepView, 0}));
  EXPECT_EQ(space.find("no such state"), -1);
  EXPECT_FALSE(space.nextSafeMove(-1, 2, &next));
}

void expectSameStates(const StateSpace& several, const StateSpace& one, const std::string& level) {
  ASSERT_EQ(several.states().size(), one.states().size()) << level;
  EXPECT_EQ(several.startLives(), one.startLives()) << level;
  for (std::size_t s = 0; s < one.states().size(); ++s) {
    const StateSpace::State& a = several.states()[s];
    const StateSpace::State& b = one.states()[s];
    EXPECT_EQ(a.key, b.key) << level << " state " << s;
    EXPECT_EQ(a.path, b.path) << level << " state " << s;
    EXPECT_EQ(a.worldLives, b.worldLives) << level << " state " << s;
    ASSERT_EQ(a.moves.size(), b.moves.size()) << level << " state " << s;
    for (std::size_t m = 0; m < b.moves.size(); ++m) {
      EXPECT_EQ(a.moves[m].action, b.moves[m].action) << level << " state " << s << " move " << m;
      EXPECT_EQ(a.moves[m].to, b.moves[m].to) << level << " state " << s << " move " << m;
      EXPECT_EQ(a.moves[m].livesLost, b.moves[m].livesLost) << level << " state " << s << " move " << m;
    }
  }
}

// Several worlds at once find the states, their numbers and moves of one state at a time, on
// shipped levels with views and a switcher (Snare) and with lives lost on the way (Nest); the
// search takes the job tokens there are and gives them back.
TEST_F(StateSpaceTest, SeveralWorldsAtOnceFindTheStatesOfOne) {
  const LevelPlaces places{platform::assetsRoot() / "scenes", {}};
  if (!std::filesystem::is_directory(places.scenesDir)) GTEST_SKIP() << "no level scenes built yet";
  std::vector<SolverLevel> levels;
  std::string error;
  ASSERT_TRUE(readLevels(places, LevelForm::SceneFile, {"Snare", "Nest"}, -1, &levels, &error)) << error;
  const JobTokens tokens(2);
  for (const SolverLevel& level : levels) {
    StateSpace one, several;
    ASSERT_TRUE(exploreLevel(level, {}, &one, &error)) << error;
    ASSERT_TRUE(exploreLevel(level, {.jobs = 3, .tokens = &tokens}, &several, &error)) << error;
    expectSameStates(several, one, level.name);
    EXPECT_TRUE(tokens.take() && tokens.take()) << level.name;
    EXPECT_FALSE(tokens.take()) << level.name;
    tokens.giveBack(2);
  }
}

}  // namespace
}  // namespace content::testing
