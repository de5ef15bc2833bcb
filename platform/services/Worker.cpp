/*
 * Runs jobs on a background thread, or at once in the inline form, and brings what they return
 * back through the MainThreadQueue. In the threaded form run() queues a job, loop() takes it and
 * stores its delivery, and beginFrame() posts that delivery. One mutex guards the waiting jobs,
 * the finished deliveries and the stop flag.
 */
#include "platform/services/Worker.hpp"

#include <exception>

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/services/MainThreadQueue.hpp"

namespace platform {

Worker::Delivery Worker::attempt(const Job& job, Delivery ifFailed) {
  std::string what;
  try {
    return job();
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "not a standard exception";
  }
  return [what = printable(what), ifFailed = std::move(ifFailed)] {
    log::error("a job on the worker failed: " + what);
    if (ifFailed) ifFailed();
  };
}

ThreadWorker::ThreadWorker(MainThreadQueue& queue)
    : queue_(queue), wakeLoop_(queue.wake()), thread_([this] { loop(); }) {}

ThreadWorker::~ThreadWorker() {
  {
    // A job already running is not interrupted: join() waits for it, and its delivery stays in
    // done_ unposted.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

void ThreadWorker::run(Job job, Delivery ifFailed) {
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace_back(std::move(job), std::move(ifFailed));
  }
  wake_.notify_one();
}

void ThreadWorker::loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    auto [job, ifFailed] = std::move(jobs_.front());
    jobs_.pop_front();
    // The job runs unlocked, so run() and beginFrame() need not wait for it to end.
    lock.unlock();
    Delivery delivery = attempt(job, std::move(ifFailed));
    lock.lock();
    if (!delivery) continue;
    done_.push_back(std::move(delivery));
    lock.unlock();
    (*wakeLoop_)();  // a resting loop takes the result on its next frame
    lock.lock();
  }
}

double ThreadWorker::restFor() const {
  std::lock_guard lock(mutex_);
  return done_.empty() ? EngineSystem::restFor() : 0;
}

void ThreadWorker::beginFrame(float /*dt*/) {
  std::vector<Delivery> finished;
  {
    // Swapping keeps the lock short: posting happens after it is released.
    std::lock_guard lock(mutex_);
    finished.swap(done_);
  }
  for (auto& delivery : finished) queue_.post(std::move(delivery));
}

void InlineWorker::run(Job job, Delivery ifFailed) {
  if (Delivery delivery = attempt(job, std::move(ifFailed))) queue_.post(std::move(delivery));
}

}  // namespace platform
