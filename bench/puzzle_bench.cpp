// A level's worth of puzzle: 40 hooks of 12 elements and 200 cables. Frames at rest, and frames
// while half the hooks retract into the other half, bounce and come back, over and over.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/AllocationCounter.hpp"
#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/HookPrefab.hpp"
#include "game/GameEngine.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "platform/audio/RecordingAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {

constexpr int kPairs = 20;
constexpr int kElements = 12;
constexpr int kCables = 200;
constexpr float kFrame = 1.f / 60;

// A level scene opened alone (no lives lost, so the hooks can bounce for ever): pairs of a
// barbed hook and a hook lying across its barb's way back, and a snake of cables beside them.
class Level {
 public:
  Level() {
    game::EngineSetup setup;
    setup.dataDir = std::filesystem::temp_directory_path() / "tether-puzzle-bench";
    game::addGameSystems(engine, setup);
    platform::Scene& level = engine.newScene("Level");
    platform::GameObject& camera = level.createObject("MainCamera");
    camera.addComponent<platform::Camera>().isMain = true;
    controler = &camera.addComponent<game::GameControler>();
    camera.addComponent<game::ArcBall>();
    content::HookShape barbed;
    barbed.length = kElements;
    barbed.offAxis = {{1, 0, kElements}};
    barbed.contactNode = {0, 0, 0};
    content::HookShape straight;
    straight.length = kElements;
    straight.contactNode = {0, 0, 0};
    for (int i = 0; i < kPairs; ++i) {
      const platform::Vec3 at(static_cast<float>(i % 5) * 4, static_cast<float>(i / 5) * 8, 0);
      auto& striker = content::buildHook(level, nullptr, barbed);
      striker.transform().setPosition(at);
      strikers.push_back(striker.getComponent<game::Hook>());
      auto& struck = content::buildHook(level, nullptr, straight);
      struck.transform().setPosition(at + platform::Vec3(0.5f, -1, 4));
      struck.transform().setRotation(platform::lookRotation({0, 1, 0}, {0, 0, -1}));
    }
    for (int i = 0; i < kCables; ++i)
      content::buildCable(
          level, nullptr,
          {content::gridPoint(i % 20, i / 20, -10), content::gridPoint(i % 20 + 1, i / 20, -10)});
    engine.finishScene(level);
    controler->Prepare();
    for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  }

  platform::Engine engine;
  game::GameControler* controler = nullptr;
  std::vector<game::Hook*> strikers;
};

void FrameAtRest(benchmark::State& state) {
  Level level;
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = app::allocationCount().value_or(0);
    level.engine.runFrame(kFrame);
    mallocs += app::allocationCount().value_or(0) - before;
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

// The argument is how many strikers go at once.
void FrameDuringRetractionsAndBounces(benchmark::State& state) {
  Level level;
  const auto strikers = static_cast<std::size_t>(state.range(0));
  int frame = 0;
  for (auto _ : state) {
    // Every 1.5 s the strikers go again: they strike, shake and slide back within that time.
    if (frame++ % 90 == 0)
      for (std::size_t i = 0; i < strikers; ++i) level.strikers[i]->Move();
    level.engine.runFrame(kFrame);
  }
}
BENCHMARK(FrameDuringRetractionsAndBounces)->Arg(1)->Arg(kPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
