// Every shipped level, framed in the real main scene on a phone held upright and turned, at 4:3 and
// at 21:9: the first view fills the free area below the top bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/Runtime.hpp"
#include "content/levels/LevelOrder.hpp"
#include "game/camera/ViewFit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/UiRect.hpp"

namespace {

struct Framed {
  std::string level;
  int position;
  int width, height;
};

void PrintTo(const Framed& f, std::ostream* out) {
  *out << f.level << " at " << f.width << "x" << f.height;
}

std::vector<std::string> order() {
  return content::readLevelOrder(std::string(TETHER_SOURCE_DIR) + "/content/levels/ORDER");
}

std::vector<Framed> cases() {
  std::vector<Framed> out;
  const auto levels = order();
  for (int i = 0; i < static_cast<int>(levels.size()); ++i)
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}, std::pair{1024, 768},
                               std::pair{2520, 1080}})
      out.push_back({levels[i], i, w, h});
  return out;
}

// Along the top: the menu button, the play buttons, the level's number and the hearts.
const char* const kTopBar[] = {"Menu", "Hint", "Restart", "Level Label", "Lifes"};

class LevelFraming : public ::testing::TestWithParam<Framed> {
 protected:
  void SetUp() override {
    const Framed& f = GetParam();
    app::RuntimeConfig config;
    config.dataDir = std::filesystem::path(::testing::TempDir()) /
                     ("tether-framing-" + f.level + std::to_string(f.width));
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::create_directories(config.dataDir);
    // Past the tutorial's rocking hint: every level counts as reached.
    std::ofstream(config.dataDir / "settings.json")
        << "{\"current\": " << f.position << ", \"max\": " << order().size() << "}";
    runtime = app::Runtime::create(config);
    ASSERT_TRUE(runtime);
    engine().screen().setSize(f.width, f.height);
    engine().loadSceneAsync("Main");
    // The load, the framing and the fade in.
    seconds(1.5f);
    camera = platform::Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    platform::Scene* scene = engine().findScene(f.level);
    ASSERT_NE(scene, nullptr);
    level = scene->find("Level");
    ASSERT_NE(level, nullptr);
  }

  platform::Engine& engine() { return runtime->engine(); }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine().runFrame(1.f / 60);
  }
  // Each corner once: boxes repeat theirs for every face.
  std::vector<platform::Vec3> vertices() const {
    std::vector<platform::Vec3> out;
    for (const auto* renderer : level->getComponentsInChildren<platform::MeshRenderer>())
      if (renderer->sharedMesh())
        for (const platform::Vec3& p : renderer->sharedMesh()->positions)
          out.push_back(renderer->transform().transformPoint(p));
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

  std::unique_ptr<app::Runtime> runtime;
  platform::Camera* camera = nullptr;
  platform::GameObject* level = nullptr;
};

// The first view: the pieces' box spans most of the free area's narrower side (the pieces' corners
// only: round ones fill their box less), wholly below the top bar and on the screen.
TEST_P(LevelFraming, FillsTheFreeAreaBelowTheTopBar) {
  const Framed& f = GetParam();
  platform::Vec2 lo(INFINITY), hi(-INFINITY);
  for (const platform::Vec3& p : vertices()) {
    const platform::Vec2 s(camera->worldToScreenPoint(p));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  float barBottom = static_cast<float>(f.height);
  for (const char* name : kTopBar) {
    const platform::GameObject* object = engine().findScene("Main")->find(std::string("Canvas/") + name);
    ASSERT_NE(object, nullptr) << name;
    for (const auto* rect : object->getComponentsInChildren<platform::UiRect>())
      if (rect->gameObject().name() != "Lifes") barBottom = std::min(barBottom, rect->screenRect().y);
  }
  const float narrower = std::min(static_cast<float>(f.width), barBottom);
  const float fill = std::max(hi.x - lo.x, hi.y - lo.y) / narrower;
  EXPECT_GE(fill, 0.7f);
  // A pulsing button swells past its measure now and then.
  EXPECT_LE(fill, game::kFirstViewFill + 0.03f);
  EXPECT_GE(lo.x, 0);
  EXPECT_GE(lo.y, 0);
  EXPECT_LE(hi.x, f.width);
  EXPECT_LE(hi.y, barBottom) << "the sculpture reaches into the top bar";
  // In the middle of the free area.
  EXPECT_NEAR((lo.y + hi.y) / 2, barBottom / 2, 0.08f * narrower);
  EXPECT_NEAR((lo.x + hi.x) / 2, f.width / 2.f, 0.08f * narrower);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFraming, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Framed>& framed) {
                           return framed.param.level + "At" + std::to_string(framed.param.width) + "x" +
                                  std::to_string(framed.param.height);
                         });

}  // namespace
