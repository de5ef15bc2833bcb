#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace app {

// What `--stats` prints at exit: frames run and drawn, the main thread's CPU time per frame
// (median, 99th percentile, largest and its frame) and heap allocations per frame.
class FrameStats {
 public:
  // `frames`: how many are expected (room is made up front), or negative when unknown.
  explicit FrameStats(int frames);

  void beginFrame();
  void endFrame(bool drawn);
  void print(std::FILE* out) const;

 private:
  std::vector<double> seconds_;
  int drawn_ = 0;
  double frameStart_ = 0;
  std::optional<std::uint64_t> allocationsAtStart_;
  std::uint64_t allocations_ = 0;
};

}  // namespace app
