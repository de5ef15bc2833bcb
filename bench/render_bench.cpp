// Drawing cost of a level-sized scene: 500 element meshes at 1280x720. Submission (the CPU side:
// gathering renderers, uniforms, draw calls) is timed apart from the rasteriser (glFinish).
// Run under Xvfb or with SDL_VIDEODRIVER=offscreen to measure Mesa's software GL.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/gl/RenderBackend.hpp"
#include "platform/render/Window.hpp"

namespace {

using namespace platform;

constexpr int kElements = 500;

struct Level {
  std::unique_ptr<Window> window;
  Engine engine;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
  std::vector<MeshRenderer*> elements;

  // Headless without a window: only the gathering of renderers and change detection run.
  bool open(bool withWindow = true) {
    if (withWindow) {
      WindowSettings settings;
      settings.vsync = false;
      window = Window::open(settings);
      if (!window) return false;
    }
    render = &engine.addSystem<RenderSystem>(engine, std::make_unique<GlRenderBackend>(*window));
    render->setMeasureGpu(true);
    Scene& scene = engine.newScene("bench");
    camera = &scene.createObject("Camera").addComponent<Camera>();
    camera->isMain = true;
    const auto material = std::make_shared<Material>("opaque", Color{1, 1, 1, 1});
    const auto shape = Mesh::cylinder(0.4f, 1, 16);
    for (int i = 0; i < kElements; ++i) {
      GameObject& o = scene.createObject("Element");
      o.transform().setPosition(
          {float(i % 10) - 4.5f, float(i / 10 % 10) - 4.5f, float(i / 100) - 2});
      auto& r = o.addComponent<MeshRenderer>();
      r.setSharedMesh(shape);
      r.mesh()->dynamic = true;  // each element recolours its own copy, as hit glows do
      r.setSharedMaterial(material);
      elements.push_back(&r);
    }
    engine.finishScene(scene);
    return true;
  }

  // A frame of a drag: the camera moves on its orbit.
  void frame(int n) {
    Transform& t = camera->gameObject().transform();
    const float a = glm::radians(float(n % 360));
    t.setPosition(Vec3(std::sin(a), 0.2f, -std::cos(a)) * 14.f);
    t.lookAt(Vec3(0));
    engine.runFrame(1.f / 60);
  }
};

void report(benchmark::State& state, double submit, double gpu) {
  const double frames = double(state.iterations());
  state.counters["submit_ms"] = submit * 1000 / frames;
  state.counters["raster_ms"] = gpu * 1000 / frames;
}

void BM_DrawLevel(benchmark::State& state) {
  Level level;
  if (!level.open()) return state.SkipWithError("no window");
  level.frame(0);  // first uploads
  double submit = 0, gpu = 0;
  int n = 1;
  for (auto _ : state) {
    level.frame(n++);
    submit += level.render->submitSeconds();
    gpu += level.render->gpuSeconds();
  }
  report(state, submit, gpu);
  state.counters["draw_calls"] = level.render->lastFrame().drawCalls;
}
BENCHMARK(BM_DrawLevel)->Unit(benchmark::kMillisecond);

// Hit glows: 50 of the elements rewrite their vertex colours every frame.
void BM_DrawLevelRecolouring(benchmark::State& state) {
  Level level;
  if (!level.open()) return state.SkipWithError("no window");
  level.frame(0);
  double submit = 0, gpu = 0;
  int n = 1;
  for (auto _ : state) {
    const auto shade = std::uint8_t(n * 7);
    for (int i = 0; i < 50; ++i)
      level.elements[std::size_t(i * 10)]->mesh()->setColor({255, shade, shade, 255});
    level.frame(n++);
    submit += level.render->submitSeconds();
    gpu += level.render->gpuSeconds();
  }
  report(state, submit, gpu);
  state.counters["colour_uploads"] = level.render->lastFrame().colorUploads;
}
BENCHMARK(BM_DrawLevelRecolouring)->Unit(benchmark::kMillisecond);

// Our own share of a frame: collecting and sorting the renderers, summing up what changed.
void BM_GatherLevel(benchmark::State& state) {
  Level level;
  level.open(false);
  int n = 0;
  for (auto _ : state) {
    level.frame(n++);
    benchmark::DoNotOptimize(level.render->lastFrame().drawn);
  }
}
BENCHMARK(BM_GatherLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
