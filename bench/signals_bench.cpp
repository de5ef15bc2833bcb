// One signal through a level's worth of cables.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/prefabs/CablePrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "game/signals/Cable.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace {

// The path in snakeNode takes its row count from here: 200 cables in rows of 20 make ten rows, and
// subtracting half of that centres the rows on zero.
constexpr int kCables = 200;
constexpr int kRow = 20;

// Node i of a path that snakes across a 20-wide grid, one step between neighbours.
platform::Vec3 snakeNode(int i) {
  const int row = i / kRow;
  // Odd rows run backwards so that a row change is still a single step: node 19 has along 19 in
  // row 0, and node 20 has along 19 in row 1.
  const int along = row % 2 == 0 ? i % kRow : kRow - 1 - i % kRow;
  return content::gridPoint(along - kRow / 2, row - kCables / kRow / 2, 0);
}

void SignalThroughCables(benchmark::State& state) {
  platform::Engine engine;
  engine.addSystem<platform::PhysicsWorld>(engine);
  engine.addSystem<platform::TweenEngine>();
  platform::Scene& level = engine.newScene("Level");
  std::vector<game::Cable*> cables;
  // Cable i ends on the node where cable i + 1 starts, which makes one unbroken chain.
  for (int i = 0; i < kCables; ++i)
    cables.push_back(content::buildCable(level, nullptr, {snakeNode(i), snakeNode(i + 1)})
                         .getComponent<game::Cable>());
  engine.finishScene(level);
  engine.runFrame(platform::Engine::kPhysicsStep);

  for (auto _ : state) {
    cables.front()->Hit(game::SignalType::Retract);
    state.PauseTiming();
    // This has to be read before the frame below, which makes the cables usable again. Both run
    // with the timer paused, so only Hit is measured.
    if (!cables.back()->IsUsed()) state.SkipWithError("the signal did not reach the last cable");
    engine.runFrame(platform::Engine::kPhysicsStep);  // every cable usable again
    state.ResumeTiming();
  }
}
BENCHMARK(SignalThroughCables)->Unit(benchmark::kMicrosecond);

}  // namespace
