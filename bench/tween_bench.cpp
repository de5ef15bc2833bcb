// One per-frame update of 500 live position tweens.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {

void BM_TweenFrameUpdate500(benchmark::State& state) {
  platform::Engine engine;
  auto& tweens = engine.addSystem<platform::TweenEngine>();
  tweens.setCapacity(500, 20);
  platform::Scene& scene = engine.newScene("bench");
  for (int i = 0; i < 500; ++i) {
    platform::GameObject& o = scene.createObject("o" + std::to_string(i));
    // Endless loops and a duration of a million keep the tweens from finishing: at 1/60 per
    // update, one pass takes 60 million updates.
    tweens.moveTo(o, {1, 2, 3}, 1e6f).setLoops(-1, platform::LoopType::Yoyo);
  }
  engine.finishScene(scene);
  for (auto _ : state) tweens.frameUpdate(1.f / 60);
  // Reported beside the time so that a reader can see whether all 500 were still live at the end.
  state.counters["live"] = tweens.liveCount();
}
BENCHMARK(BM_TweenFrameUpdate500)->Unit(benchmark::kMicrosecond);

}  // namespace
