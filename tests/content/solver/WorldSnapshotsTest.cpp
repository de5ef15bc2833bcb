#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/solver/QuietLog.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/WorldSnapshots.hpp"
#include "tests/content/solver/FixtureLevels.hpp"

namespace content::testing {
namespace {

Action tap(int button) { return {Action::kKeepView, button}; }

// Kept worlds of a row of three hooks, started.
class WorldSnapshotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(reference.start(&error)) << error;
    ASSERT_TRUE(snapshots.start(reference.endlessTweens(), &error)) << error;
  }

  const QuietLog quiet;
  const SolverLevel level = rowOfHooks<3>();
  const ReplaySettings settings{};
  ReplayWorld reference{level, settings};
  WorldSnapshots snapshots{level, settings, 8};
};

// A kept world plays the last move asked of it itself: the report a copy gives, kept under the
// world's own number, which then plays on from the move's state.
TEST_F(WorldSnapshotsTest, LastMoveFromAWorldIsPlayedInItAsInACopy) {
  const MoveReport first = snapshots.play(WorldSnapshots::kStart, {tap(0)});
  ASSERT_NE(first.snapshot, WorldSnapshots::kNone);
  const MoveReport copied = snapshots.play(first.snapshot, {tap(1)});
  const MoveReport here = snapshots.play(first.snapshot, {tap(1)}, true);
  EXPECT_EQ(here.outcome, MoveOutcome::Played);
  EXPECT_EQ(here.key, copied.key);
  EXPECT_EQ(here.present, copied.present);
  EXPECT_EQ(here.sent, copied.sent);
  EXPECT_EQ(here.lives, copied.lives);
  EXPECT_EQ(here.hooksLeft, 1);
  EXPECT_EQ(here.snapshot, first.snapshot);
  EXPECT_NE(copied.snapshot, first.snapshot);
  snapshots.release(copied.snapshot);

  const MoveReport last = snapshots.play(here.snapshot, {tap(2)}, true);
  EXPECT_EQ(last.hooksLeft, 0);
  EXPECT_EQ(last.lives, first.lives);
  snapshots.release(last.snapshot);
  // The start is copied even when asked last: it stays for replays.
  const MoveReport fromStart = snapshots.play(WorldSnapshots::kStart, {tap(2)}, true);
  EXPECT_EQ(fromStart.hooksLeft, 2);
  EXPECT_EQ(snapshots.play(WorldSnapshots::kStart, {tap(1)}).hooksLeft, 2);
}

// Orders to two worlds play at once; each report names the world it was ordered from.
TEST_F(WorldSnapshotsTest, OrdersToTwoWorldsComeBackEachWithItsOwnReport) {
  const MoveReport first = snapshots.play(WorldSnapshots::kStart, {tap(0)});
  ASSERT_NE(first.snapshot, WorldSnapshots::kNone);
  snapshots.order(WorldSnapshots::kStart, {tap(1)});
  snapshots.order(first.snapshot, {tap(1)}, true);
  std::map<int, MoveReport> reports;
  for (int i = 0; i < 2; ++i) {
    WorldSnapshots::Collected collected = snapshots.collect();
    reports[collected.from] = std::move(collected.report);
  }
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[WorldSnapshots::kStart].hooksLeft, 2);
  EXPECT_EQ(reports[first.snapshot].hooksLeft, 1);
  EXPECT_EQ(reports[first.snapshot].snapshot, first.snapshot);
  EXPECT_NE(reports[WorldSnapshots::kStart].snapshot, first.snapshot);
}

}  // namespace
}  // namespace content::testing
