// Collision queries among 5,000 colliders, as a crowded level would ask them.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

using namespace platform;

namespace {

// A full layer holds 20 x 20 = 400 boxes, so 5,000 fill twelve layers and half of a thirteenth.
constexpr int kColliders = 5000;

// Unit boxes on a 1.5-spaced grid of 20 x 20 x 12.5 cells, on layers 6, 10 and 12.
struct CrowdedWorld {
  Engine engine;
  // Initialised from engine, so it must stay declared after it.
  PhysicsWorld& physics = engine.addSystem<PhysicsWorld>(engine);
  std::vector<Vec3> positions;

  CrowdedWorld() {
    Scene& scene = engine.newScene("bench");
    engine.finishScene(scene);
    const int layers[] = {6, 10, 12};
    for (int i = 0; i < kColliders; ++i) {
      // Box 4567 is in column 7, row 8 and layer 11, which puts it at (10.5, 12, 16.5).
      const Vec3 p(float(i % 20) * 1.5f, float(i / 20 % 20) * 1.5f, float(i / 400) * 1.5f);
      GameObject& o = scene.createObject("box");
      o.setLayer(layers[i % 3]);
      o.transform().setPosition(p);
      o.addComponent<BoxCollider>().setSize(Vec3(1));
      positions.push_back(p);
    }
  }
};

void BM_OverlapBoxAtContactPoints(benchmark::State& state) {
  CrowdedWorld world;
  // The fixed seed gives the same probes in every run, so that timings can be compared.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pick(0, kColliders - 1);
  // Probes at box faces, half of them touching, half in the gaps.
  std::vector<Vec3> probes;
  // A unit box ends 0.5 from its centre and the next begins at 1.0. Odd probes at 0.52 reach back
  // to the face, while even ones at 0.75 sit in the middle of the gap.
  for (int i = 0; i < 1024; ++i)
    probes.push_back(world.positions[pick(rng)] + Vec3(i % 2 ? 0.52f : 0.75f, 0.1f, 0));
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    // The mask wraps the index because 1024 is a power of two: query 1024 uses probe 0 again.
    const auto hits = world.physics.overlapBox(probes[i++ & 1023], Vec3(0.05f), Quat(1, 0, 0, 0),
                                               layerBit(6) | layerBit(10) | layerBit(12));
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found/query"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_OverlapBoxAtContactPoints);

void BM_RaycastAllThroughTheCrowd(benchmark::State& state) {
  CrowdedWorld world;
  std::mt19937 rng(11);
  // The range ends at the centre of the last column, 19 x 1.5 = 28.5.
  std::uniform_real_distribution<float> across(0, 28.5f);
  std::vector<Vec3> origins;
  // Rays start at z = -5, in front of the first layer at z = 0, and run along positive z through
  // the depth of the grid.
  for (int i = 0; i < 1024; ++i) origins.push_back({across(rng), across(rng), -5});
  std::size_t i = 0, found = 0;
  for (auto _ : state) {
    const auto hits = world.physics.raycastAll(origins[i++ & 1023], {0, 0, 1});
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits/ray"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_RaycastAllThroughTheCrowd);

}  // namespace
