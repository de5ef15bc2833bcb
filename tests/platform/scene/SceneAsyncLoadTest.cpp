/*
 * Checks on which frame an asynchronous scene load finishes when a component asks for it from
 * inside a frame. Requester stores what its two routines see, and the tests run two frames and
 * compare: a load asked for in frame 1 is still pending at the end of that frame, and done when
 * the waiter resumes in frame 2.
 */
#include "SceneFixture.hpp"

namespace scenetest {
namespace {

// Asks for a scene from its per-frame call, as game code does, and waits for it in a routine.
struct Requester : Component {
  std::uint64_t requestFrame = 0;
  std::uint64_t resumedFrame = 0;
  bool loadedBeforeResume = false;
  // Starts at -1, and the flag below at true, so that the first test fails if a routine never
  // runs.
  int creationsSeenOnResume = -1;
  bool doneAtRequestFrameEnd = true;
  Operation op;

  void onFrame() override {
    // Zero stands for "not asked yet", which works because the first frame counts as 1.
    if (requestFrame != 0) return;
    requestFrame = engine().time().frameCount;
    // Set before the routines start, since both read op.
    op = engine().loadSceneAsync("Level3");
    startRoutine(waitForLevel());
    startRoutine(checkEndOfRequestFrame());
  }
  Routine waitForLevel() {
    co_await WaitFor{op};
    resumedFrame = engine().time().frameCount;
    loadedBeforeResume = engine().findScene("Level3") != nullptr;
    creationsSeenOnResume = Marker::creations;
  }
  Routine checkEndOfRequestFrame() {
    co_await EndOfFrame{};
    doneAtRequestFrameEnd = op->isDone();
  }
};

using SceneAsyncLoadTest = SceneFileTest;

TEST_F(SceneAsyncLoadTest, LoadIsDoneOnALaterFrameWithCreationBeforeTheWaiterResumes) {
  writeScene("Level3", R"({"objects": [{"name": "Root", "components": [{"type": "Marker"}],
                           "children": [{"name": "Hook", "components": [{"type": "Marker"}]}]}]})");
  Scene& boot = engine_.newScene("Boot");
  Requester& requester = boot.createObject("Menu").addComponent<Requester>();
  engine_.finishScene(boot);

  engine_.runFrame(1.f / 60);
  ASSERT_EQ(requester.requestFrame, 1u);
  EXPECT_FALSE(requester.doneAtRequestFrameEnd);
  EXPECT_EQ(engine_.findScene("Level3"), nullptr);

  engine_.runFrame(1.f / 60);
  EXPECT_EQ(requester.resumedFrame, 2u);
  EXPECT_TRUE(requester.loadedBeforeResume);
  EXPECT_EQ(requester.creationsSeenOnResume, 2);
  // Additive: the scene that asked is still there, first in load order.
  EXPECT_EQ(engine_.loadedScenes().size(), 2u);
  EXPECT_EQ(engine_.loadedScenes().front(), &boot);
}

// No Level3 file is written here, so the load fails; the waiter must still resume on frame 2
// instead of hanging.
TEST_F(SceneAsyncLoadTest, ARefusedLoadStillReportsDone) {
  Scene& boot = engine_.newScene("Boot");
  Requester& requester = boot.createObject("Menu").addComponent<Requester>();
  engine_.finishScene(boot);
  log::setQuiet(true);
  engine_.runFrame(1.f / 60);
  engine_.runFrame(1.f / 60);
  log::setQuiet(false);
  EXPECT_EQ(requester.resumedFrame, 2u);
  EXPECT_FALSE(requester.loadedBeforeResume);
}

}  // namespace
}  // namespace scenetest
