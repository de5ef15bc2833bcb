// A mouse resting on a starter lights what its signal would reach, fainter than a press does;
// moving off it, or a finger's tap, leaves everything as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/Runtime.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Starter.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/app/ShippedOrder.hpp"

namespace {

using platform::RawInputEvent;

// Starts the real runtime on one shipped level, finds a starter and its place on screen, and
// records every renderer's colour before the pointer touches anything. The tests then feed pointer
// events frame by frame and compare the colours with that record.
class HoverLight : public ::testing::Test {
 protected:
  void SetUp() override {
    app::RuntimeConfig config;
    // One folder a test: ctest runs the two at once.
    config.dataDir = std::filesystem::path(::testing::TempDir()) /
                     ("tether-hover-light-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(config.dataDir);
    std::filesystem::create_directories(config.dataDir);
    const int at = app::testing::shippedPosition("Order");
    std::ofstream(config.dataDir / "settings.json") << "{\"current\": " << at << ", \"max\": " << at << "}";
    runtime = app::Runtime::create(config);
    ASSERT_TRUE(runtime);
    engine().loadSceneAsync("Main");
    // Four seconds of game time, which gives the asynchronous load time to finish before objects
    // are looked up and colours recorded.
    for (int i = 0; i < 240; ++i) engine().runFrame(1.f / 60);
    for (game::MyButton* button : engine().findAll<game::MyButton>())
      if (button->gameObject().getComponent<game::Starter>()) starter = button;
    ASSERT_NE(starter, nullptr);
    const platform::Collider* collider = starter->gameObject().getComponentInChildren<platform::Collider>();
    // Aims at the centre of the collider's bounds, projected through the main camera, so the test
    // does not depend on fixed pixel positions.
    const platform::Vec3 screen = platform::Camera::main(engine())->worldToScreenPoint(collider->bounds().centre);
    onStarter = {screen.x, screen.y};
    usual = colours();
  }
  platform::Engine& engine() { return runtime->engine(); }
  // Events passed together are all injected before the frame runs, so they arrive in the same
  // frame. With no events it just lets one frame pass.
  void frame(std::initializer_list<RawInputEvent> events = {}) {
    for (const RawInputEvent& e : events) engine().system<platform::Input>().inject(e);
    engine().runFrame(1.f / 60);
  }
  std::map<const platform::MeshRenderer*, platform::Color> colours() {
    std::map<const platform::MeshRenderer*, platform::Color> out;
    for (platform::MeshRenderer* r : engine().findAll<platform::MeshRenderer>())
      if (r->sharedMaterial()) out[r] = r->sharedMaterial()->color();
    return out;
  }
  // How much brighter the pieces that changed are drawn, and how many changed.
  std::pair<float, int> lift() {
    float by = 1;
    int lit = 0;
    // Brightness is judged by the green channel alone: 0.5 becoming 0.575 gives 1.15. Renderers
    // whose usual green is zero are left out, as the ratio would divide by zero. The ratio
    // returned is that of the last changed renderer, or 1 with a count of 0 when nothing changed.
    for (const auto& [renderer, colour] : colours())
      if (usual.count(renderer) && !(colour == usual[renderer]) && usual[renderer].g > 0) {
        by = colour.g / usual[renderer].g;
        ++lit;
      }
    return {by, lit};
  }

  std::unique_ptr<app::Runtime> runtime;
  game::MyButton* starter = nullptr;
  platform::Vec2 onStarter;
  std::map<const platform::MeshRenderer*, platform::Color> usual;
};

TEST_F(HoverLight, AMouseRestingOnAStarterLightsItsRouteFaintly) {
  frame({RawInputEvent::pointerMove(onStarter)});
  const auto [faint, lit] = lift();
  // More than one piece must change, so lighting the starter alone would not pass.
  EXPECT_GT(lit, 1);
  EXPECT_NEAR(faint, 1.15f, 0.01f);

  frame({RawInputEvent::pointerDown(onStarter)});
  // Both ratios are taken against the usual colour, so the press replaces the hover light;
  // multiplied together they would give about 1.55.
  EXPECT_NEAR(lift().first, 1.35f, 0.01f) << "held, it lights fully";

  // The pointer leaves before it is released, each in its own frame, and one more frame runs
  // before the colours are read.
  frame({RawInputEvent::pointerMove({2, 2})});
  frame({RawInputEvent::pointerUp({2, 2})});
  frame();
  EXPECT_EQ(lift().second, 0) << "off the button nothing stays lit";
}

TEST_F(HoverLight, AFingerLeavesNoLightBehind) {
  frame({RawInputEvent::fingerDown(), RawInputEvent::pointerDown({2, 2})});
  // The finger lands in the corner and slides on. It lifts over the starter, so the last pointer
  // position is still there, and a hover judged by position alone would keep the route lit.
  frame({RawInputEvent::pointerMove(onStarter)});
  frame({RawInputEvent::pointerUp(onStarter), RawInputEvent::fingerUp()});
  frame();
  EXPECT_EQ(lift().second, 0);
}

}  // namespace
