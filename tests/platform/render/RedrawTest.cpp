/*
 * Checks that a frame is drawn only when something on screen would differ. RedrawScene draws one
 * frame as it is built, so each test starts from a settled picture. A case then makes one change,
 * and needsRedraw and the next two frames tell whether it was noticed and whether it was noticed
 * only once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/core/Screen.hpp"

namespace platform {
namespace {

// A headless engine with a camera, a box and a UI rect, one frame drawn.
struct RedrawScene {
  RedrawScene() {
    engine.screen().setSize(640, 480);
    camera.isMain = true;
    box.setSharedMesh(Mesh::box());
    box.setSharedMaterial(std::make_shared<Material>("m", Color{1, 1, 1, 1}));
    box.gameObject().transform().setPosition({0, 0, 5});
    engine.finishScene(scene);
    // The overlay reads uiColor through this at each painting, so a later change of the field
    // shows without setting the overlay again; the object must stay where it was built.
    render.setOverlay([this](Painter2D& p) { p.fillRect({10, 10, 50, 20}, uiColor); });
    // Draws the first frame here, so that whatever the setup changed is already dealt with when a
    // test begins.
    engine.runFrame(1.f / 60);
  }

  Engine engine;
  // Member order matters: the render system and the scene come from the engine, and the camera and
  // box from the scene, all before the constructor body uses them.
  RenderSystem& render = engine.addSystem<RenderSystem>(engine);
  Scene& scene = engine.newScene("redraw");
  Camera& camera = scene.createObject("Camera").addComponent<Camera>();
  MeshRenderer& box = scene.createObject("Box").addComponent<MeshRenderer>();
  Color uiColor{1, 1, 1, 1};
};

TEST(Redraw, AnUnchangedFrameIsSkipped) {
  RedrawScene s;
  ASSERT_TRUE(s.render.lastFrame().drawn);
  EXPECT_FALSE(s.render.needsRedraw());
  s.engine.runFrame(1.f / 60);
  EXPECT_FALSE(s.render.lastFrame().drawn);
}

struct ChangeCase {
  const char* what;
  std::function<void(RedrawScene&)> change;
};

class RedrawChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// The second frame matters as much as the first: a change that stayed pending would draw for ever
// and make the skipping useless.
TEST_P(RedrawChangeTest, AChangeThatShowsDrawsExactlyOneMoreFrame) {
  RedrawScene s;
  GetParam().change(s);
  EXPECT_TRUE(s.render.needsRedraw()) << GetParam().what;
  s.engine.runFrame(1.f / 60);
  EXPECT_TRUE(s.render.lastFrame().drawn) << GetParam().what;
  s.engine.runFrame(1.f / 60);
  EXPECT_FALSE(s.render.lastFrame().drawn) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawChangeTest,
    ::testing::Values(
        ChangeCase{"material faded", [](RedrawScene& s) { s.box.material()->setAlpha(0.5f); }},
        ChangeCase{"vertex colours",
                   [](RedrawScene& s) {
                     s.box.mesh()->setColor({255, 0, 0, 255});
                   }},
        ChangeCase{"vertex colours of its own mesh rewritten",
                   [](RedrawScene& s) {
                     // The first mesh() call gives the box its own copy, which is a change in
                     // itself. The frame below takes that in, so only the recolouring is left to
                     // ask for a redraw.
                     Mesh& own = *s.box.mesh();
                     s.engine.runFrame(1.f / 60);
                     own.setColor({0, 0, 255, 255});
                   }},
        ChangeCase{"object moved",
                   [](RedrawScene& s) {
                     s.box.transform().setPosition({1, 0, 5});
                   }},
        ChangeCase{"mesh swapped", [](RedrawScene& s) { s.box.setSharedMesh(Mesh::sphere()); }},
        ChangeCase{"shared material recoloured",
                   [](RedrawScene& s) {
                     s.box.sharedMaterial()->setColor({1, 0, 0, 1});
                   }},
        ChangeCase{"renderer added",
                   [](RedrawScene& s) {
                     auto& more = s.scene.createObject("More").addComponent<MeshRenderer>();
                     // Shares the box's mesh and material, so the added renderer is the only news.
                     more.setSharedMesh(s.box.sharedMesh());
                     more.setSharedMaterial(s.box.sharedMaterial());
                   }},
        ChangeCase{"moved under another parent",
                   [](RedrawScene& s) {
                     GameObject& holder = s.scene.createObject("Holder");
                     holder.transform().setPosition({2, 0, 0});
                     // Takes in the creation of the holder, so that only the change of parent
                     // remains for the checks.
                     s.engine.runFrame(1.f / 60);
                     s.box.gameObject().setParent(&holder, false);
                   }},
        ChangeCase{"renderer disabled", [](RedrawScene& s) { s.box.setEnabled(false); }},
        ChangeCase{"object hidden", [](RedrawScene& s) { s.box.gameObject().setActive(false); }},
        ChangeCase{"background",
                   [](RedrawScene& s) {
                     // A plain field with no setter to report the change, so it has to be found by
                     // comparing with what was last drawn. The field of view is the same, and the
                     // UI colour can only be noticed in what the overlay paints.
                     s.camera.backgroundColor = {0, 0, 0, 1};
                   }},
        ChangeCase{"field of view", [](RedrawScene& s) { s.camera.fieldOfView = 40; }},
        ChangeCase{"screen resized", [](RedrawScene& s) { s.engine.screen().setSize(800, 600); }},
        ChangeCase{"UI colour", [](RedrawScene& s) { s.uiColor.a = 0.5f; }},
        ChangeCase{"asked for", [](RedrawScene& s) { s.render.requestRedraw(); }}));

}  // namespace
}  // namespace platform
