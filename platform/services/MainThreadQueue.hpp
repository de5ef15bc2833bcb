#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Engine.hpp"

namespace platform {

// Wakes a resting frame loop, from any thread; does nothing until the loop says how.
class LoopWake {
 public:
  void set(std::function<void()> wake);
  void operator()() const;

 private:
  mutable std::mutex mutex_;
  std::function<void()> wake_;
};

// Carries work from other threads (the publisher SDK's callbacks) to the main thread: post() from
// anywhere; the tasks run at the start of the next frame, in the order they were posted.
class MainThreadQueue : public EngineSystem {
 public:
  // Safe from any thread; wakes a resting frame loop.
  void post(std::function<void()> task);
  // How a resting frame loop is woken; shared with whoever else hands work to the main thread.
  const std::shared_ptr<LoopWake>& wake() const { return wake_; }

  // Runs what was posted before this frame began; tasks posted while they run wait a frame, so a
  // callback that posts again cannot keep the frame from ending.
  void beginFrame(float dt) override;
  double restFor() const override;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<LoopWake> wake_ = std::make_shared<LoopWake>();
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace platform
