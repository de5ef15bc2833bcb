#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Engine.hpp"

namespace platform {

// Carries work from other threads (the publisher SDK's callbacks) to the main thread: post() from
// anywhere; the tasks run at the start of the next frame, in the order they were posted.
class MainThreadQueue : public EngineSystem {
 public:
  // Safe from any thread.
  void post(std::function<void()> task);

  // Runs what was posted before this frame began; tasks posted while they run wait a frame, so a
  // callback that posts again cannot keep the frame from ending.
  void beginFrame(float dt) override;

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace platform
