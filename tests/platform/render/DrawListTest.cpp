/*
 * Builds small scenes and checks which renderers the draw list holds for a camera and in what
 * order. Tests add renderers through the fixture, call finishScene, and then read the names back
 * from a freshly collected list. The last test keeps one list alive across several moves and
 * compares it after each with a new collection, so both ways of getting the list must agree
 * exactly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  // Every renderer gets a box mesh, so the tests differ only in z, material kind and parent. The
  // returned reference lets a test hide the renderer or swap its material in the same statement.
  MeshRenderer& add(const char* name, float z, MaterialKind kind, GameObject* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().setPosition({0, 0, z});
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMesh(Mesh::box());
    r.setSharedMaterial(kind == MaterialKind::Opaque ? opaque : fade);
    return r;
  }
  // Collects anew on each call, so a second call after the camera moved shows the new order.
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    std::vector<DrawItem> items;
    collectDrawList(engine, *camera, items);
    for (const DrawItem& item : items)
      names.push_back(item.renderer->gameObject().name());
    return names;
  }

  // Declaration order matters: the scene is made by the engine and the camera by the scene.
  Engine engine;
  Scene& scene = engine.newScene("draw");
  Camera* camera = &scene.createObject("Camera").addComponent<Camera>();
  std::shared_ptr<Material> opaque = std::make_shared<Material>("o", Color{1, 1, 1, 1});
  std::shared_ptr<Material> fade =
      std::make_shared<Material>("f", Color{1, 1, 1, 0.5f}, MaterialKind::Transparent);
};

TEST_F(DrawListTest, OpaqueFirstThenTransparentFromFarToNear) {
  add("NearFade", 2, MaterialKind::Transparent);
  add("Wall", 9, MaterialKind::Opaque);
  add("FarFade", 8, MaterialKind::Transparent);
  add("Block", 1, MaterialKind::Opaque);
  add("MiddleFade", 5, MaterialKind::Transparent);
  engine.finishScene(scene);
  EXPECT_EQ(order(),
            (std::vector<std::string>{"Wall", "Block", "FarFade", "MiddleFade", "NearFade"}));

  // Turning the camera round reverses what is far.
  camera->gameObject().transform().setPosition({0, 0, 10});
  // From z 10 looking back, NearFade at z 2 is 8 away, MiddleFade 5 and FarFade 2, so the
  // transparent ones swap. Wall and Block keep their places although Block is now the farther one:
  // depth does not order opaque items.
  camera->gameObject().transform().setEulerAngles({0, 180, 0});
  EXPECT_EQ(order(),
            (std::vector<std::string>{"Wall", "Block", "NearFade", "MiddleFade", "FarFade"}));
}

TEST_F(DrawListTest, LeavesOutHiddenRenderers) {
  add("Shown", 1, MaterialKind::Opaque);
  add("Disabled", 1, MaterialKind::Opaque).setEnabled(false);
  add("Inactive", 1, MaterialKind::Transparent).gameObject().setActive(false);
  add("NoMesh", 1, MaterialKind::Opaque).setSharedMesh(nullptr);
  engine.finishScene(scene);
  EXPECT_EQ(order(), (std::vector<std::string>{"Shown"}));
}

// A fader faded out: blending by alpha 0 changes no pixel, so it is not drawn; an opaque
// material's alpha means nothing and leaves it in.
TEST_F(DrawListTest, LeavesOutTransparentRenderersAtAlphaZero) {
  add("Faded", 1, MaterialKind::Transparent)
      .setSharedMaterial(std::make_shared<Material>("gone", Color{1, 1, 1, 0}, MaterialKind::Transparent));
  add("Solid", 1, MaterialKind::Opaque).setSharedMaterial(std::make_shared<Material>("s", Color{1, 1, 1, 0}));
  // Alpha 0.01 must stay in the list: only exactly 0 leaves a renderer out, not a nearly invisible
  // value.
  add("Faint", 1, MaterialKind::Transparent)
      .setSharedMaterial(std::make_shared<Material>("faint", Color{1, 1, 1, 0.01f}, MaterialKind::Transparent));
  engine.finishScene(scene);
  EXPECT_EQ(order(), (std::vector<std::string>{"Solid", "Faint"}));
}

// Bringing the list up to date after renderers, the objects above them or the camera moved gives
// what collecting it again gives: the same order, matrices and depths, for the cost of what moved.
TEST_F(DrawListTest, MovingTheListGivesWhatCollectingAgainGives) {
  GameObject& carrier = scene.createObject("carrier");
  add("Wall", 9, MaterialKind::Opaque, &carrier);
  add("FarFade", 8, MaterialKind::Transparent, &carrier);
  add("Block", 1, MaterialKind::Opaque);
  add("NearFade", 2, MaterialKind::Transparent);
  engine.finishScene(scene);
  Transform& cameraPlace = camera->gameObject().transform();
  struct Case {
    const char* what;
    std::function<void()> move;
    bool reordered;
  };
  // The cases build on each other, each starting where the last one left the scene. With the
  // carrier at -7.5, FarFade goes from z 8 to 0.5 and so comes nearer than NearFade at 2, which
  // swaps the two.
  const Case cases[] = {
      {"an opaque one", [&] { scene.find("Block")->transform().setPosition({1, 1, 1}); }, false},
      {"the parent, past the near one", [&] { carrier.transform().setPosition({0, 0, -7.5f}); }, true},
      {"the camera, turned round", [&] {
         // From z 10 looking back, FarFade at 0.5 is 9.5 away and NearFade at 2 is 8 away, so they
         // swap once more.
         cameraPlace.setPosition({0, 0, 10});
         cameraPlace.setEulerAngles({0, 180, 0});
       }, true},
  };
  std::vector<DrawItem> moved, collected;
  // Collected in full only here; from now on moveDrawList alone keeps this list current.
  collectDrawList(engine, *camera, moved);
  for (const Case& c : cases) {
    // Read before the move, so that the changes the move makes count as newer than this mark.
    const std::uint64_t since = engine.transformChanges();
    c.move();
    EXPECT_EQ(moveDrawList(*camera, since, moved), c.reordered) << c.what;
    collectDrawList(engine, *camera, collected);
    // Stops the test on a mismatch, because the loop indexes both lists by the size of one.
    ASSERT_EQ(moved.size(), collected.size()) << c.what;
    for (std::size_t i = 0; i < moved.size(); ++i) {
      EXPECT_EQ(moved[i].renderer, collected[i].renderer) << c.what << ", item " << i;
      EXPECT_EQ(moved[i].model, collected[i].model) << c.what << ", item " << i;
      EXPECT_EQ(moved[i].depth, collected[i].depth) << c.what << ", item " << i;
    }
  }
}

}  // namespace
}  // namespace platform
