// A level change in the shipped game, headless with an exact frame time: the next level's file is
// read ahead under the fader, and the change looks and plays frame for frame as when the load
// reads the file itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Runtime.hpp"
#include "game/core/GameControler.hpp"
#include "game/levels/Fader.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelCounter.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/ScenePrefetcher.hpp"
#include "tests/app/ShippedOrder.hpp"

namespace {

constexpr float kFrame = 1.f / 60;
// Periscope to Zenith, the largest level.
const int kFrom = app::testing::shippedPosition("Periscope");

enum class Reading { Ahead, AtLoad };

// What a player could notice on one frame, and what would show a level half there.
struct Seen {
  float fader = 0;
  std::string level;  // the loaded level scene, if any
  int objects = 0;    // under its root, inactive ones too
  bool blocked = false;
  bool operator==(const Seen&) const = default;
};

std::string describe(const Seen& s) {
  char line[160];
  std::snprintf(line, sizeof line, "fader %.4f, level \"%s\" of %d objects, input %s", s.fader,
                s.level.c_str(), s.objects, s.blocked ? "blocked" : "taken");
  return line;
}

class LevelChange {
 public:
  explicit LevelChange(Reading reading)
      : folder_(std::filesystem::path(::testing::TempDir()) /
                ("tether-level-change-" + std::to_string(static_cast<int>(reading)))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "settings.json") << "{\"current\": " << kFrom << ", \"max\": " << kFrom + 1 << "}\n";
    app::RuntimeConfig config;
    config.dataDir = folder_;
    runtime_ = app::Runtime::create(config);
    if (reading == Reading::AtLoad) engine().setSceneSource(runtime_->loader().source());
    engine().loadSceneAsync("Main");
    for (int i = 0; i < 300; ++i) engine().runFrame(kFrame);
  }
  ~LevelChange() {
    runtime_.reset();
    std::filesystem::remove_all(folder_);
  }

  platform::Engine& engine() { return runtime_->engine(); }
  // The right arrow, then every frame of the change until the level takes taps again.
  std::vector<Seen> change() {
    engine().findFirst<game::LevelCounter>()->ClickDown(true);
    std::vector<Seen> frames;
    for (int i = 0; i < 180; ++i) {
      engine().runFrame(kFrame);
      frames.push_back(seen());
    }
    return frames;
  }

 private:
  Seen seen() {
    Seen s;
    auto* fader = engine().findFirst<game::Fader>()->gameObject().getComponent<platform::MeshRenderer>();
    s.fader = fader->material()->alpha();
    s.blocked = engine().findFirst<game::GameControler>()->IsBlocked();
    if (const auto* container = engine().findFirst<game::LevelContainer>()) {
      s.level = container->gameObject().scene().name();
      container->gameObject().visit([&](platform::GameObject&) {
        ++s.objects;
        return true;
      });
    }
    return s;
  }

  std::filesystem::path folder_;
  std::unique_ptr<app::Runtime> runtime_;
};

TEST(LevelChange, ReadAheadLooksAndPlaysFrameForFrameAsAReadAtTheLoad) {
  LevelChange atLoad(Reading::AtLoad);
  const std::vector<Seen> expected = atLoad.change();
  LevelChange ahead(Reading::Ahead);
  const std::vector<Seen> frames = ahead.change();
  EXPECT_EQ(ahead.engine().findSystem<platform::ScenePrefetcher>()->loadsReadAhead(), 1);

  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(describe(frames[i]), describe(expected[i])) << "frame " << i + 1 << " after the click";

  // Covered until the new level is whole; never a part of it, never two levels.
  const Seen& before = frames.front();
  const Seen& after = frames.back();
  EXPECT_EQ(before.level, "Periscope");
  EXPECT_EQ(after.level, "Zenith");
  EXPECT_FALSE(after.blocked);
  EXPECT_FLOAT_EQ(after.fader, 0);
  for (const Seen& s : frames) {
    if (s.level == before.level) {
      EXPECT_EQ(s.objects, before.objects);
    }
    if (s.level == after.level) {
      EXPECT_EQ(s.objects, after.objects);
    }
    if (s.fader < 1) {
      EXPECT_FALSE(s.level.empty());
    }
  }
}

}  // namespace
