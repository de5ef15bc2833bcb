/*
 * Measures what runs between beginFrame() and endFrame(), then prints a summary. Each pair of
 * calls adds one time to seconds_, in frame order. Both calls must come from the same thread,
 * because the clock reads the calling thread's own CPU time.
 */
#include "app/FrameStats.hpp"

#include <algorithm>
#include <ctime>

#include "app/AllocationCounter.hpp"

namespace app {

namespace {

// CPU time, not wall time: sleeping or waiting adds nothing.
double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double micro(double seconds) { return seconds * 1e6; }

}  // namespace

FrameStats::FrameStats(int frames) { seconds_.reserve(frames > 0 ? std::size_t(frames) : 4096); }

void FrameStats::beginFrame() {
  allocationsAtStart_ = allocationCount();
  frameStart_ = threadCpuSeconds();
}

void FrameStats::endFrame(bool drawn) {
  const double spent = threadCpuSeconds() - frameStart_;
  if (const auto now = allocationCount(); now && allocationsAtStart_) allocations_ += *now - *allocationsAtStart_;
  // Outside the frame's window, so that growing the record is not counted as the game's.
  seconds_.push_back(spent);
  drawn_ += drawn ? 1 : 0;
}

void FrameStats::print(std::FILE* out) const {
  const std::size_t n = seconds_.size();
  std::fprintf(out, "frames run %zu, drawn %d\n", n, drawn_);
  if (n == 0) return;
  // A sorted copy, because seconds_ must stay in frame order: the position of the largest time
  // gives its frame number.
  std::vector<double> sorted = seconds_;
  std::sort(sorted.begin(), sorted.end());
  const auto largest = std::max_element(seconds_.begin(), seconds_.end());
  // An index into the sorted times, cut to a whole number: 200 frames give 198, the second
  // largest, and 50 frames give 49, the largest.
  const std::size_t p99 = std::min(n - 1, std::size_t(double(n) * 0.99));
  std::fprintf(out, "frame CPU: median %.1f us, 99th percentile %.1f us, largest %.1f us (frame %zu)\n",
               micro(sorted[n / 2]), micro(sorted[p99]), micro(*largest),
               std::size_t(largest - seconds_.begin()) + 1);
  if (allocationCount())
    std::fprintf(out, "heap allocations per frame: %.2f (%llu in all)\n", double(allocations_) / double(n),
                 static_cast<unsigned long long>(allocations_));
  else
    std::fprintf(out, "heap allocations per frame: not counted in this build\n");
}

}  // namespace app
