/*
 * Posts work to the queue from other threads and from queued work itself, then runs engine frames
 * by hand to see when, where and in what order it runs.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/services/MainThreadQueue.hpp"

using namespace platform;

TEST(MainThreadQueue, RunsWorkPostedFromAnotherThreadOnTheMainThreadAtTheNextFrame) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  // Makes the next frame number 2, so the check on the frame is not met by a first frame; 0 keeps
  // meaning "not run yet".
  engine.runFrame(1.f / 60);
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::uint64_t ranInFrame = 0;
  std::thread([&] {
    queue.post([&] {
      ranOn = std::this_thread::get_id();
      ranInFrame = engine.time().frameCount;
    });
  }).join();
  EXPECT_EQ(ranInFrame, 0u);
  engine.runFrame(1.f / 60);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(ranInFrame, 2u);
}

TEST(MainThreadQueue, KeepsOrderAndHoldsWorkPostedWhileRunningForTheFrameAfter) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  std::vector<std::string> ran;
  queue.post([&] {
    ran.push_back("first");
    // Goes to the next frame, so work that posts itself again cannot keep one frame running
    // forever.
    queue.post([&] { ran.push_back("posted while running"); });
  });
  queue.post([&] { ran.push_back("second"); });
  engine.runFrame(1.f / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  engine.runFrame(1.f / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted while running"}));
}

TEST(MainThreadQueue, LosesNothingWhenManyThreadsPostAtOnce) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  // A plain int is enough: the threads only post, and the increments run on the main thread.
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) queue.post([&] { ++ran; });
    });
  for (int frame = 0; frame < 3; ++frame) engine.runFrame(1.f / 60);  // frames run meanwhile
  // After the joins no more posts can come, so one last frame must bring the count to 4 * 250 =
  // 1000.
  for (auto& t : threads) t.join();
  engine.runFrame(1.f / 60);
  EXPECT_EQ(ran, 1000);
}
