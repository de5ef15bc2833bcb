/*
 * Passes writes to a background thread through a single slot, where a newer write replaces one not
 * yet taken; without the thread, submit() runs the write itself.
 */
#include "platform/services/WriteBehind.hpp"

namespace platform {

WriteBehind::WriteBehind(bool background) {
  if (background) thread_ = std::thread([this] { loop(); });
}

WriteBehind::~WriteBehind() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WriteBehind::submit(Write write) {
  if (!thread_.joinable()) {
    write();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(write);
  }
  wake_.notify_one();
}

void WriteBehind::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void WriteBehind::loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || pending_; });
    // Stopping still writes what waits: it is the player's last state.
    if (!pending_) return;
    Write write = std::move(pending_);
    // A moved-from std::function may still test as full, which would wake the wait above for
    // nothing.
    pending_ = nullptr;
    // Keeps flush() waiting while the slot is already empty but the write is still running.
    writing_ = true;
    lock.unlock();
    write();
    lock.lock();
    writing_ = false;
    idle_.notify_all();
  }
}

}  // namespace platform
