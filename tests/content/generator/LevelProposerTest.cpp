// Proposed levels: a kept candidate reads back, the solver proves it, its solution plays through
// the input loop as a shipped level's does, it reaches the target, and the same seed gives the
// same file; a target out of reach reports that nothing was found.
#include <gtest/gtest.h>

#include <string>

#include "content/generator/LevelProposer.hpp"
#include "content/generator/RandomLevel.hpp"
#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelParser.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/Solver.hpp"
#include "platform/core/Scene.hpp"
#include "tests/game/TestWorld.hpp"

namespace content::testing {
namespace {

using game::testing::counterOver;
using game::testing::levelNames;
using game::testing::TestWorld;

constexpr int kPosition = 19;

ProposalRequest smallRequest() {
  ProposalRequest request;
  std::string error;
  EXPECT_TRUE(parseMix("hooks=3,barbs=2,turners=1", &request.mix, &error)) << error;
  EXPECT_TRUE(parseTarget("shortest=3-6,losing=1", &request.target, &error)) << error;
  request.seed = 3;
  request.tries = 40;
  request.position = kPosition;
  return request;
}

// The level the test world loads at kPosition: a plain function, as the world's builders are.
LevelSource candidate;
void buildCandidate(platform::Scene& scene) { buildLevel(scene, candidate); }

class LevelProposerTest : public ::testing::Test {
 protected:
  const QuietLog quiet;
};

TEST_F(LevelProposerTest, AKeptCandidateIsProvenPlaysAsShippedAndMeetsTheTarget) {
  const ProposalRequest request = smallRequest();
  const Proposals proposals = proposeLevels(request);
  ASSERT_EQ(proposals.candidates.size(), 1u) << "after " << proposals.tries << " tries";
  const Candidate& found = proposals.candidates.front();
  EXPECT_EQ(proposeLevels(request).candidates.front().source, found.source);

  candidate = parseLevel(found.source, found.name + ".level");
  EXPECT_EQ(candidate.hooks.size(), 3u);
  ASSERT_FALSE(candidate.traps.empty());
  EXPECT_GE(found.measure.shortest, 3);
  EXPECT_LE(found.measure.shortest, 6);
  EXPECT_EQ(static_cast<int>(candidate.solution.size()), found.measure.shortest);

  const SolveResult solved = solve({found.name, kPosition, [](platform::Scene& scene, std::string*) {
                                      buildLevel(scene, candidate);
                                      return true;
                                    }});
  ASSERT_TRUE(solved.error.empty()) << solved.error;
  EXPECT_TRUE(solved.solvable);
  EXPECT_EQ(static_cast<int>(solved.actions.size()), found.measure.shortest);

  // As the shipped levels are proven: the solution's taps lose no life and clear every hook,
  // the trap's first tap costs a life and removes nothing.
  const auto play = [](const std::vector<std::string>& taps, bool trap) {
    TempFolder folder;
    TestWorld world(counterOver(folder.path(), levelNames(kPosition + 1)));
    world.builders[levelNames(kPosition + 1).back()] = buildCandidate;
    world.settings.set("current", kPosition);
    world.settings.set("max", kPosition + 1);
    world.start();
    world.settle();
    const int lives = world.controler->GetLifes();
    const int hooks = world.hooksLeft();
    ASSERT_EQ(hooks, 3);
    for (const std::string& button : taps) ASSERT_TRUE(world.tap(button)) << button;
    EXPECT_EQ(world.controler->GetLifes(), trap ? lives - 1 : lives);
    EXPECT_EQ(world.hooksLeft(), trap ? hooks : 0);
  };
  std::vector<std::string> taps;
  for (const PlayStep& step : candidate.solution) taps.push_back(step.button);
  play(taps, false);
  play({candidate.traps.front()}, true);
}

TEST_F(LevelProposerTest, ATargetOutOfReachFindsNothingWithinTheTries) {
  ProposalRequest request = smallRequest();
  request.target.minDecisions = 50;
  request.tries = 6;
  const Proposals proposals = proposeLevels(request);
  EXPECT_TRUE(proposals.candidates.empty());
  EXPECT_EQ(proposals.tries, 6);
}

// A candidate that repeats a level it is told to be unlike is left before the solver plays it.
TEST_F(LevelProposerTest, ACandidateRepeatingAGivenLevelIsLeft) {
  ProposalRequest request;
  request.mix.hooks = 10;
  request.mix.barbs = 6;
  request.tries = 1;
  std::optional<std::string> body;
  for (request.seed = 1; !body; ++request.seed) body = randomLevelBody(request.mix, request.seed * 7919u);
  --request.seed;
  request.unlike = {{"Original", parseLevel(*body + "solution s1\n", "Original.level")}};
  const Proposals proposals = proposeLevels(request);
  EXPECT_EQ(proposals.built, 1);
  EXPECT_EQ(proposals.clones, 1);
  EXPECT_EQ(proposals.proven, 0);
}

TEST(LevelMixOptions, ABadEntryIsNamed) {
  struct Case {
    const char* text;
    bool mix;
    const char* named;
  };
  for (const Case& c : {Case{"hooks=4,nails=2", true, "nails"}, Case{"hooks=x", true, "hooks"},
                        Case{"hooks=2,rings=2", true, "rings"}, Case{"zero=1", true, "zero"},
                        Case{"perspective=3", true, "perspective"}, Case{"hooks", true, "hooks"},
                        Case{"shortest=5-2", false, "shortest"}, Case{"depth=3", false, "depth"},
                        Case{"dead=-1", false, "dead"}, Case{"turners=1,held=2", true, "held"}}) {
    LevelMix mix;
    LevelTarget target;
    std::string error;
    EXPECT_FALSE(c.mix ? parseMix(c.text, &mix, &error) : parseTarget(c.text, &target, &error)) << c.text;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
  }
  LevelMix mix;
  std::string error;
  ASSERT_TRUE(parseMix("hooks=5,barbs=3,one=2,perspective=2,rings=1,backers=2", &mix, &error)) << error;
  EXPECT_EQ(describeMix(mix), "hooks=5,barbs=3,turners=0,held=0,switchers=0,zero=0,one=2,two=0,perspective=2,rings=1,backers=2");
}

}  // namespace
}  // namespace content::testing
