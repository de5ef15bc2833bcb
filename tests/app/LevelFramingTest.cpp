// Every shipped level, framed in the real main scene on a landscape window and a phone held
// upright: the sculpture fills about half the short side, and from every view the orbit reaches it
// stays clear of the menu (closed and open), the arrows and the lives row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "app/Runtime.hpp"
#include "content/levels/LevelOrder.hpp"
#include "game/camera/ArcBall.hpp"
#include "game/ui/UIManager.hpp"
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
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}})
      out.push_back({levels[i], i, w, h});
  return out;
}

// The menu button, the open menu's buttons, the arrows, the play buttons and the level's number
// (and the hearts).
const char* const kUi[] = {"Menu",       "Sound",   "Night Mode", "Full Screen", "Quit",
                           "Vibration",  "Privacy Policy",        "Customer Service",
                           "More Games", "Rate",    "Left",       "Right",       "Restart",
                           "Hint",       "Level Label", "Color Blind"};

float distanceToRect(platform::Vec2 p, const platform::Rect& r) {
  const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.width)});
  const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.height)});
  return std::hypot(dx, dy);
}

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
    arcBall = camera->gameObject().getComponent<game::ArcBall>();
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
  game::ArcBall* arcBall = nullptr;
};

TEST_P(LevelFraming, FillsAboutHalfTheShortSide) {
  platform::Vec2 lo(INFINITY), hi(-INFINITY);
  for (const platform::Vec3& p : vertices()) {
    const platform::Vec2 s(camera->worldToScreenPoint(p));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  const float shortSide = static_cast<float>(std::min(GetParam().width, GetParam().height));
  const float fill = std::max(hi.x - lo.x, hi.y - lo.y) / shortSide;
  EXPECT_GE(fill, 0.45f);
  EXPECT_LE(fill, 0.65f);
}

TEST_P(LevelFraming, StaysClearOfTheMenuTheArrowsAndTheLivesFromEveryView) {
  game::UIManager* menu = engine().findFirst<game::UIManager>();
  ASSERT_NE(menu, nullptr);
  menu->MenuOn();
  seconds(0.1f);
  std::vector<std::pair<std::string, platform::Rect>> rects;
  for (const char* name : kUi) {
    const platform::GameObject* object = engine().findScene("Main")->find(std::string("Canvas/") + name);
    ASSERT_NE(object, nullptr) << name;
    const platform::Rect rect = object->getComponent<platform::UiRect>()->screenRect();
    EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= GetParam().width &&
                rect.y + rect.height <= GetParam().height)
        << name << " is not wholly on the screen";
    rects.emplace_back(name, rect);
  }
  for (const auto* heart : engine().findScene("Main")->find("Canvas/Lifes")->getComponentsInChildren<platform::UiRect>(true))
    if (heart->gameObject().name() == "Life") rects.emplace_back("Life", heart->screenRect());

  // The camera's roll changes with every drag, so a view is judged by how far out from the
  // middle of the screen any piece reaches: that disc must miss every rect.
  const platform::Vec3 aim = arcBall->averagePosition;
  const float distance = glm::length(camera->transform().position());
  const platform::Vec2 middle(GetParam().width / 2.f, GetParam().height / 2.f);
  const std::vector<platform::Vec3> pieces = vertices();
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kViews = 12;  // the sweep is slow under the sanitizers; the plain build takes 200
#else
  constexpr int kViews = 200;
#endif
  for (int i = 0; i < kViews; ++i) {
    // Evenly over the orbit (a spiral from pole to pole).
    const float y = 1 - 2 * (i + 0.5f) / kViews;
    const float ring = std::sqrt(1 - y * y);
    const platform::Vec3 at = distance * platform::Vec3(ring * std::cos(2.4f * i), y, ring * std::sin(2.4f * i));
    camera->transform().setPosition(at);
    const platform::Vec3 side = std::abs(y) > 0.99f ? platform::Vec3(1, 0, 0) : platform::Vec3(0, 1, 0);
    camera->transform().setRotation(platform::lookRotation(aim - at, side));
    float reach = 0;
    for (const platform::Vec3& p : pieces)
      reach = std::max(reach, glm::length(platform::Vec2(camera->worldToScreenPoint(p)) - middle));
    for (const auto& [name, rect] : rects)
      ASSERT_GE(distanceToRect(middle, rect), reach) << name << " lies over the sculpture from view " << i;
    ASSERT_LE(reach, std::min(middle.x, middle.y)) << "the sculpture leaves the screen from view " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFraming, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Framed>& framed) {
                           return framed.param.level + (framed.param.width > framed.param.height ? "Wide" : "Tall");
                         });

}  // namespace
