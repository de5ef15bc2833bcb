/*
 * Tasks gather in pending_ under the lock and move to running_ at the start of a frame.
 */
#include "platform/services/MainThreadQueue.hpp"

namespace platform {

void LoopWake::set(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void LoopWake::operator()() const {
  std::lock_guard lock(mutex_);
  if (wake_) wake_();
}

void MainThreadQueue::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
  }
  (*wake_)();
}

double MainThreadQueue::restFor() const {
  std::lock_guard lock(mutex_);
  return pending_.empty() ? EngineSystem::restFor() : 0;
}

void MainThreadQueue::beginFrame(float /*dt*/) {
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
  }
  // Runs without the lock, since a task calling post() would otherwise deadlock on mutex_.
  for (auto& task : running_) task();
  running_.clear();
}

}  // namespace platform
