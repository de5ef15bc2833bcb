// The game as players run it: the program's own runtime (headless), the shipped main scene and
// the three largest shipped levels, reached through stored progress. Each figure is also given
// as a share of the 16.7 ms a frame has at 60 frames per second, with the heap allocations made
// during the measured frames (every allocation function counted).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/AllocationCounter.hpp"
#include "app/Runtime.hpp"
#include "content/levels/LevelSceneFile.hpp"
#include "content/levels/LevelOrder.hpp"
#include "content/levels/LevelParser.hpp"
#include "game/core/GameControler.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/HintTables.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kBudget = 1.0 / 60;

// A shipped level: its place in the level list and the first tap of its trap.
struct ShippedLevel {
  std::string name;
  int position = 0;
  std::string trap;
};

const std::string kLevelsFolder = std::string(TETHER_SOURCE_DIR) + "/content/levels/";

// The three levels with the most hooks, largest first, read from the level sources.
const std::vector<ShippedLevel>& largestLevels() {
  static const std::vector<ShippedLevel> levels = [] {
    const std::string& folder = kLevelsFolder;
    const auto order = content::readLevelOrder(folder + "ORDER");
    std::vector<std::pair<std::size_t, ShippedLevel>> all;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const content::LevelSource source = content::readLevel(folder + order[i] + ".level");
      all.push_back({source.hooks.size(), {order[i], int(i), source.traps.empty() ? "" : source.traps.front()}});
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<ShippedLevel> largest;
    for (std::size_t i = 0; i < 3 && i < all.size(); ++i) largest.push_back(all[i].second);
    return largest;
  }();
  return levels;
}

// One benchmark argument per largest level.
void eachLargestLevel(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < 3; ++i) b->Arg(i);
}
const ShippedLevel& largestLevel(const benchmark::State& state) { return largestLevels().at(std::size_t(state.range(0))); }

// Generated levels take the place of the largest level.

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::uint64_t allocations() { return app::allocationCount().value_or(0); }

// A level of `hooks` straight hooks in rows of 20, neighbours touching, each with its starter
// button behind it: the cost per hook with nothing else in the level.
std::string straightHooks(int hooks) {
  std::string text, solution = "solution";
  for (int i = 0; i < hooks; ++i) {
    const std::string at = std::to_string(i % 20) + " " + std::to_string(i / 20);
    const std::string n = std::to_string(i);
    text += "hook H" + n + " " + at + " 0 -z 2\n";
    text += "starter s" + n + " " + at + " -3 -z\n";
    text += "cable s" + n + " H" + n + "\n";
    solution += " s" + n;
  }
  return text + solution + "\n";
}

// The program headless, started with `current` stored, and run until that level takes taps.
// A level source given in `generated` stands in for the largest shipped level.
class ShippedGame {
 public:
  ShippedGame(int current, int reached, const std::string& generated = {})
      : folder_(std::filesystem::temp_directory_path() / ("tether-game-bench-" + std::to_string(getpid()) + "-" + std::to_string(current))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "settings.json") << "{\"current\": " << current << ", \"max\": " << reached << "}\n";
    app::RuntimeConfig config;
    config.dataDir = folder_;
    if (!generated.empty()) standIn(largestLevels().front().name, generated);
    runtime_ = app::Runtime::create(config);
    engine().loadSceneAsync("Main");
    settle();
  }
  ~ShippedGame() {
    runtime_.reset();
    if (standingIn_) unsetenv("TETHER_ASSETS");
    std::filesystem::remove_all(folder_);
  }

  platform::Engine& engine() { return runtime_->engine(); }
  // The shipped assets, but the scene file of `levelName` is built from `source`: the level loads
  // from its file as the shipped ones do.
  void standIn(const std::string& levelName, const std::string& source) {
    content::LevelSource level;
    try {
      level = content::parseLevel(source, "generated");
    } catch (const content::LevelSourceError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      std::abort();
    }
    namespace fs = std::filesystem;
    const fs::path shipped = platform::assetsRoot();
    const fs::path assets = folder_ / "assets";
    fs::create_directories(assets / "scenes");
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), assets / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
      if (entry.path().stem() != levelName) fs::create_symlink(entry.path(), assets / "scenes" / entry.path().filename());
    std::string error;
    if (!content::writeLevelScene(level, (assets / "scenes" / (levelName + ".json")).string(), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    setenv("TETHER_ASSETS", assets.c_str(), 1);
    standingIn_ = true;
  }
  game::GameControler& controler() { return *engine().findFirst<game::GameControler>(); }
  void frame() { engine().runFrame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The level's load, its fade-in, the controller's input block and the camera's glide to the
  // level's centre: until nothing has been drawn for half a second.
  void settle() {
    frames(30);
    for (int i = 0; i < 600 && (!engine().findFirst<game::LevelContainer>() || controler().IsBlocked()); ++i) frame();
    auto& render = engine().system<platform::RenderSystem>();
    for (int i = 0, still = 0; i < 6000 && still < 30; ++i) {
      frame();
      still = render.lastFrame().drawn ? 0 : still + 1;
    }
  }

  // A press and a release on the named object's collider, as a player's tap, a frame each.
  bool tap(const std::string& name) {
    platform::GameObject* object = nullptr;
    for (platform::Scene* scene : engine().loadedScenes())
      for (const auto& root : scene->roots())
        if (!object) object = root->find(name);
    const platform::Camera* camera = platform::Camera::main(engine());
    if (!object || !camera) return false;
    const auto* collider = object->getComponentInChildren<platform::Collider>();
    const platform::Vec3 at = camera->worldToScreenPoint(collider->bounds().centre);
    auto& input = engine().system<platform::Input>();
    input.inject(platform::RawInputEvent::pointerDown({at.x, at.y}));
    frame();
    input.inject(platform::RawInputEvent::pointerUp({at.x, at.y}));
    frame();
    return true;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<app::Runtime> runtime_;
  bool standingIn_ = false;
};

// Per-frame figures of a run of frames: mean and worst CPU time, allocations.
class FrameFigures {
 public:
  void begin() {
    allocationsAtStart_ = allocations();
    start_ = cpuSeconds();
  }
  // The frame's CPU time.
  double end() {
    const double spent = cpuSeconds() - start_;
    allocations_ += allocations() - allocationsAtStart_;
    total_ += spent;
    worst_ = std::max(worst_, spent);
    ++frames_;
    return spent;
  }
  void report(benchmark::State& state) const {
    const double n = std::max(1.0, double(frames_));
    state.counters["frame_us"] = total_ / n * 1e6;
    state.counters["worst_us"] = worst_ * 1e6;
    state.counters["budget_%"] = total_ / n / kBudget * 100;
    state.counters["worst_budget_%"] = worst_ / kBudget * 100;
    state.counters["allocs/frame"] = double(allocations_) / n;
  }

 private:
  double start_ = 0, total_ = 0, worst_ = 0;
  std::uint64_t allocationsAtStart_ = 0, allocations_ = 0;
  int frames_ = 0;
};

// The same run of frames played again and again (a tap and what follows): each frame's median
// over the runs, so the heaviest frame of the run is told apart from a frame the machine slowed.
class FramesByIndex {
 public:
  explicit FramesByIndex(int frames) : times_(std::size_t(frames)) {}
  void add(int frame, double seconds) { times_[std::size_t(frame)].push_back(seconds); }
  void report(benchmark::State& state) {
    double heaviest = 0;
    for (auto& runs : times_) {
      if (runs.empty()) continue;
      std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
      heaviest = std::max(heaviest, runs[runs.size() / 2]);
    }
    state.counters["heaviest_median_us"] = heaviest * 1e6;
  }

 private:
  std::vector<std::vector<double>> times_;
};

// A frame with nothing moving: the level waits for the player.
void timeFramesAtRest(benchmark::State& state, ShippedGame& game) {
  FrameFigures figures;
  for (auto _ : state) {
    figures.begin();
    game.frame();
    figures.end();
  }
  figures.report(state);
}

void ShippedLevelAtRest(benchmark::State& state) {
  const ShippedLevel& level = largestLevel(state);
  state.SetLabel(level.name);
  ShippedGame game(level.position, level.position);
  timeFramesAtRest(state, game);
}
BENCHMARK(ShippedLevelAtRest)->Apply(eachLargestLevel)->Unit(benchmark::kMicrosecond);

// The open menu with nothing moving, to set against ShippedLevelAtRest.
void MenuAtRest(benchmark::State& state) {
  const int position = largestLevels().front().position;
  ShippedGame game(position, position);
  game.engine().findFirst<game::UIManager>()->MenuOn();
  game.frames(120);
  timeFramesAtRest(state, game);
}
BENCHMARK(MenuAtRest)->Unit(benchmark::kMicrosecond);

// The frames that open the menu, from the press on for half a second; worst_us is the opening.
void MenuOpening(benchmark::State& state) {
  const int position = largestLevels().front().position;
  ShippedGame game(position, position);
  auto& menu = *game.engine().findFirst<game::UIManager>();
  FrameFigures figures;
  for (auto _ : state) {
    menu.MenuOn();
    for (int i = 0; i < 30; ++i) {
      figures.begin();
      game.frame();
      figures.end();
    }
    state.PauseTiming();
    menu.MenuOff();
    game.frames(60);
    state.ResumeTiming();
  }
  figures.report(state);
}
BENCHMARK(MenuOpening)->Unit(benchmark::kMillisecond);

// Frames while the level's trap plays out: its first hook retracts into another, bounces and a
// life is lost. One iteration is the tap and the 1.5 s after it; the game restarts (untimed)
// before the last life goes.
void ShippedLevelCollide(benchmark::State& state) {
  const ShippedLevel& level = largestLevel(state);
  state.SetLabel(level.name);
  const int position = level.position;
  auto game = std::make_unique<ShippedGame>(position, position);
  FrameFigures figures;
  FramesByIndex byIndex(90);
  for (auto _ : state) {
    if (!game->tap("Button " + level.trap)) {
      state.SkipWithError("no trap button");
      break;
    }
    for (int i = 0; i < 90; ++i) {
      figures.begin();
      game->frame();
      byIndex.add(i, figures.end());
    }
    state.PauseTiming();
    game->frames(60);
    if (game->controler().GetLifes() <= 1) game = std::make_unique<ShippedGame>(position, position);
    state.ResumeTiming();
  }
  figures.report(state);
  byIndex.report(state);
}
BENCHMARK(ShippedLevelCollide)->Apply(eachLargestLevel)->Unit(benchmark::kMillisecond);

// The level counter's arrow from the level before to this one: the old level unloaded, this one
// loaded and prepared under the fader. One iteration is the 2 s after the click; the way back
// is untimed.
void timeLevelChanges(benchmark::State& state, ShippedGame& game) {
  FrameFigures figures;
  for (auto _ : state) {
    game.engine().findFirst<game::LevelCounter>()->ClickDown(true);
    for (int i = 0; i < 120; ++i) {
      figures.begin();
      game.frame();
      figures.end();
    }
    state.PauseTiming();
    game.engine().findFirst<game::LevelCounter>()->ClickDown(false);
    game.frames(120);
    state.ResumeTiming();
  }
  figures.report(state);
}

void ShippedLevelChange(benchmark::State& state) {
  const ShippedLevel& level = largestLevel(state);
  state.SetLabel(level.name);
  ShippedGame game(level.position - 1, level.position);
  timeLevelChanges(state, game);
}
BENCHMARK(ShippedLevelChange)->Apply(eachLargestLevel)->Unit(benchmark::kMillisecond);

constexpr int kGenerated[] = {10, 50, 200, 500};

void GeneratedLevelAtRest(benchmark::State& state) {
  const int position = largestLevels().front().position;
  ShippedGame game(position, position, straightHooks(int(state.range(0))));
  timeFramesAtRest(state, game);
}
BENCHMARK(GeneratedLevelAtRest)->Arg(kGenerated[0])->Arg(kGenerated[1])->Arg(kGenerated[2])->Arg(kGenerated[3])->Unit(benchmark::kMicrosecond);

void GeneratedLevelChange(benchmark::State& state) {
  const int position = largestLevels().front().position;
  ShippedGame game(position - 1, position, straightHooks(int(state.range(0))));
  timeLevelChanges(state, game);
}
BENCHMARK(GeneratedLevelChange)->Arg(kGenerated[0])->Arg(kGenerated[1])->Arg(kGenerated[2])->Arg(kGenerated[3])->Unit(benchmark::kMillisecond);

// The hint asked for at the level's start, as the button asks: the live level's key read on the
// main thread and the level's table read and looked up by the solver (run at once here; on the
// desktop it runs on the worker thread and its answer shows at the next frame). Each iteration
// starts from a solver that has read no table yet, the first ask in a level. Wall time.
void ShippedLevelHint(benchmark::State& state) {
  ShippedGame game(int(state.range(0)), int(state.range(0)));
  auto* button = game.engine().findFirst<game::HintButton>();
  auto& solver = game.engine().system<game::HintSolver>();
  double total = 0, worst = 0;
  int asked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    solver.use(game::hintsFromTables(platform::assetsRoot() / "hints", platform::assetsRoot() / "scenes"));
    state.ResumeTiming();
    const auto began = std::chrono::steady_clock::now();
    button->Ask();
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.PauseTiming();
    total += spent;
    worst = std::max(worst, spent);
    ++asked;
    // The answer's delivery, so that the next ask is not refused as one on its way.
    game.frames(2);
    state.ResumeTiming();
  }
  state.counters["answer_ms"] = total / std::max(1, asked) * 1e3;
  state.counters["worst_ms"] = worst * 1e3;
}
// One benchmark argument per shipped level's position.
void eachShippedLevel(benchmark::internal::Benchmark* b) {
  b->DenseRange(0, int(content::readLevelOrder(kLevelsFolder + "ORDER").size()) - 1);
}
BENCHMARK(ShippedLevelHint)->Apply(eachShippedLevel)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
