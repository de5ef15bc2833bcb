#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Engine.hpp"

namespace platform {

class MainThreadQueue;
class LoopWake;

// Work away from the main thread, its result brought back to it: a job runs elsewhere and
// returns its delivery, which runs on the main thread through the MainThreadQueue, at the start
// of a later frame. A job must not touch the engine; its delivery may. A job that throws is
// reported in one error line on the main thread, and `ifFailed` is delivered in its place.
class Worker : public EngineSystem {
 public:
  using Delivery = std::function<void()>;
  using Job = std::function<Delivery()>;
  virtual void run(Job job, Delivery ifFailed = {}) = 0;

 protected:
  // The job's delivery, or the report of what it threw.
  static Delivery attempt(const Job& job, Delivery ifFailed);
};

// One background thread taking jobs in order. Finished deliveries wait here until the next
// frame begins and go to the queue from the main thread, so the worker thread never reaches a
// queue that may already be gone. The destructor lets the running job finish and drops the rest.
class ThreadWorker : public Worker {
 public:
  explicit ThreadWorker(MainThreadQueue& queue);
  ~ThreadWorker() override;
  ThreadWorker(const ThreadWorker&) = delete;
  ThreadWorker& operator=(const ThreadWorker&) = delete;

  void run(Job job, Delivery ifFailed = {}) override;
  void beginFrame(float dt) override;
  double restFor() const override;

 private:
  void loop();

  MainThreadQueue& queue_;
  std::shared_ptr<LoopWake> wakeLoop_;  // its own hold: the queue may go first
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Job, Delivery>> jobs_;
  std::vector<Delivery> done_;
  bool stopping_ = false;
  std::thread thread_;
};

// Headless runs and tests: the job runs at once, on the calling thread; its delivery still waits
// for the next frame, as a thread's would, so replays stay frame-exact.
class InlineWorker : public Worker {
 public:
  explicit InlineWorker(MainThreadQueue& queue) : queue_(queue) {}
  void run(Job job, Delivery ifFailed = {}) override;

 private:
  MainThreadQueue& queue_;
};

}  // namespace platform
