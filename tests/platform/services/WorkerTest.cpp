#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/Worker.hpp"

namespace platform {
namespace {

constexpr float kFrame = 1.f / 60;

// The job runs on the worker's thread; its delivery runs on the main thread at the start of a
// frame, never inside the job's thread.
TEST(ThreadWorker, RunsTheJobElsewhereAndDeliversOnTheMainThread) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  auto& worker = engine.addSystem<ThreadWorker>(queue);
  std::promise<std::thread::id> jobThread;
  std::thread::id deliveredOn;
  int deliveries = 0;
  worker.run([&]() -> Worker::Delivery {
    jobThread.set_value(std::this_thread::get_id());
    return [&] {
      deliveredOn = std::this_thread::get_id();
      ++deliveries;
    };
  });
  EXPECT_NE(jobThread.get_future().get(), std::this_thread::get_id());
  // Handed to the queue by the first frame that finds it done, run by the next.
  for (int frame = 0; frame < 1000 && deliveries == 0; ++frame) {
    engine.runFrame(kFrame);
    std::this_thread::yield();
  }
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

// Whatever a job throws stays on its side: one error line on the main thread, then the job's
// stand-in delivery, and the worker takes the next job.
TEST(ThreadWorker, AJobThatThrowsIsReportedAndTheNextStillRuns) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  auto& worker = engine.addSystem<ThreadWorker>(queue);
  log::Capture capture;
  log::setQuiet(true);
  std::vector<std::string> delivered;
  worker.run([]() -> Worker::Delivery { throw std::out_of_range("no such state\n"); },
             [&] { delivered.push_back("failed"); });
  worker.run([&]() -> Worker::Delivery { return [&] { delivered.push_back("next"); }; });
  for (int frame = 0; frame < 10000 && delivered.size() < 2; ++frame) {
    engine.runFrame(kFrame);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  log::setQuiet(false);
  EXPECT_EQ(delivered, (std::vector<std::string>{"failed", "next"}));
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"error: a job on the worker failed: no such state\\n"});
}

TEST(InlineWorker, RunsAtOnceAndDeliversAtTheNextFrame) {
  Engine engine;
  auto& queue = engine.addSystem<MainThreadQueue>();
  auto& worker = engine.addSystem<InlineWorker>(queue);
  bool ran = false;
  bool delivered = false;
  worker.run([&]() -> Worker::Delivery {
    ran = true;
    return [&] { delivered = true; };
  });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(delivered);
  engine.runFrame(kFrame);
  EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace platform
