#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Writes of one file, each a whole new state of it, done on a thread of their own so that the
// main thread never waits on the disk. They are done in the order given; one still waiting when
// a newer arrives is dropped, as the newer holds all it would have written. The destructor
// finishes what is waiting. Without a thread (`background` false) each write is done at once.
class WriteBehind {
 public:
  using Write = std::function<void()>;
  explicit WriteBehind(bool background);
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  void submit(Write write);
  // Returns when every write submitted so far is done.
  void flush();

 private:
  void loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Write pending_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
