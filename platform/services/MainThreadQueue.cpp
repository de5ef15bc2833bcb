/*
 * Swaps the posted tasks out under the lock and runs them outside it, so a task may itself call
 * post().
 */
#include "platform/services/MainThreadQueue.hpp"

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(task));
}

void MainThreadQueue::beginFrame(float /*dt*/) {
  {
    std::lock_guard lock(mutex_);
    running_.swap(pending_);
  }
  for (auto& task : running_) task();
  running_.clear();
}

}  // namespace platform
