// Frame loop cost with a scene at rest, and a check that such a frame allocates nothing.
// The replaced global new/delete below pair malloc with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/Engine.hpp"

namespace {
std::atomic<std::size_t> gAllocations{0};
}

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace platform;

// A typical resting component: looks at its state every frame and finds nothing to do.
struct Idle : Component {
  bool busy = false;
  float value = 0;
  void onFrame() override {
    if (busy) value += 1;
  }
  void onAfterFrame() override {
    if (busy) value -= 1;
  }
};

void BM_FrameAtRest2000Objects(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.newScene("bench");
  for (int i = 0; i < 40; ++i) {
    GameObject& group = scene.createObject("group");
    for (int k = 0; k < 49; ++k) scene.createObject("element", &group).addComponent<Idle>();
  }
  engine.finishScene(scene);
  for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60);
  const std::size_t before = gAllocations.load();
  std::size_t frames = 0;
  for (auto _ : state) {
    engine.runFrame(1.f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(gAllocations.load() - before) / double(frames));
}
BENCHMARK(BM_FrameAtRest2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
