/*
 * Draws a small scene through the real GL backend and compares the captured frame with stored
 * reference pictures, once for each GL flavour. The fixture builds the scene and skips when a
 * flavour cannot be had. The test captures one frame, changes a position, a mesh colour and a
 * material colour, then captures another. After each capture it reads the renderer's counters,
 * which show that meshes were batched and that only changed data was uploaded again.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdlib>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/gl/RenderBackend.hpp"
#include "platform/render/TestWindow.hpp"

namespace platform {
namespace {

// A PNG as `Image` keeps it: bottom row first.
Image loadPng(const std::string& file) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels makes the decoded rows w * 4 bytes long whatever the file stores, which
  // the stride below relies on.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  Image image;
  // An unreadable file yields a default Image; the caller compares sizes before it looks at
  // pixels.
  if (!data) return image;
  image.width = w;
  image.height = h;
  const auto stride = std::size_t(w) * 4;
  // The decoder returns the top row first, so rows are appended from the last one up.
  for (int row = h - 1; row >= 0; --row)
    image.rgba.insert(image.rgba.end(), data + std::size_t(row) * stride,
                      data + std::size_t(row + 1) * stride);
  stbi_image_free(data);
  return image;
}

// Pixels where any channel is off by more than a rounding step.
int differingPixels(const Image& a, const Image& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 3) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// Opaque meshes of several materials (one mirrored, one vertex-coloured) behind two overlapping
// faded quads. The reference pictures were drawn one renderer per draw call.
class BatchedDrawTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A skip here returns from SetUp and the test body is not run, so the body can rely on render
    // and the renderers being set.
    window = openSmallWindow(GetParam());
    if (!window) GTEST_SKIP() << "no display and no offscreen GL driver";
    // The window may come up with the other flavour than the one asked for, and that run would
    // then test the wrong one.
    if (window->gles() != GetParam()) GTEST_SKIP() << "this GL flavour is not available here";
    render = &engine.addSystem<RenderSystem>(engine, std::make_unique<GlRenderBackend>(*window));
    Camera& camera = scene.createObject("Main Camera").addComponent<Camera>();
    camera.isMain = true;
    camera.backgroundColor = {0.1f, 0.1f, 0.15f, 1};

    box = &add("Box", Mesh::box(), {0.9f, 0.2f, 0.2f, 1});
    box->transform().setPosition({-1.2f, 0.5f, 6});
    box->transform().setEulerAngles({20, 30, 0});
    sphere = &add("Sphere", Mesh::sphere(), {0.8f, 0.8f, 0.8f, 1});
    sphere->transform().setPosition({0, -0.6f, 6});
    sphere->mesh()->setColor({255, 200, 0, 255});
    GameObject& mirror = scene.createObject("Mirror");
    mirror.transform().setPosition({1.3f, 0.4f, 7});
    // The negative x scale reverses the winding of the cylinder's triangles, so the batch has to
    // cope with mirrored and ordinary meshes together.
    mirror.transform().setLocalScale({-1, 1, 1.5f});
    cylinder = &add("Cylinder", Mesh::cylinder(), {0.2f, 0.4f, 1, 1}, &mirror);
    cylinder->transform().setLocalEulerAngles({0, 40, 0});
    add("Green glass", Mesh::quad({2, 1}), {0.2f, 1, 0.2f, 0.5f}, nullptr, MaterialKind::Transparent)
        .transform()
        .setPosition({-0.5f, 0.2f, 5});
    add("Pink glass", Mesh::quad({2, 1}), {1, 0.3f, 0.8f, 0.4f}, nullptr, MaterialKind::Transparent)
        .transform()
        .setPosition({0.3f, 0, 4.5f});
    engine.finishScene(scene);
  }

  MeshRenderer& add(const char* name, std::shared_ptr<Mesh> mesh, const Color& color,
                    GameObject* parent = nullptr, MaterialKind kind = MaterialKind::Opaque) {
    // Each call makes its own material, so the opaque meshes do not share one and batching has to
    // work across materials.
    auto& r = scene.createObject(name, parent).addComponent<MeshRenderer>();
    r.setSharedMesh(std::move(mesh));
    r.setSharedMaterial(std::make_shared<Material>(name, color, kind));
    return r;
  }

  void expectLooksLike(const char* reference) {
    // The capture has to be requested before the frame runs, as it applies to the next frame
    // drawn.
    render->captureNextFrame();
    engine.runFrame(1.f / 60);
    ASSERT_TRUE(render->capturedFrame().has_value());
    const Image& image = *render->capturedFrame();
    // The flavour is part of the name so that the two runs do not overwrite each other's picture.
    // It is saved before the comparison, so it is there to look at when that fails.
    const std::string shot = ::testing::TempDir() + "tether_batched_" +
                             (GetParam() ? "gles_" : "gl_") + reference;
    EXPECT_TRUE(image.savePng(shot));
    const Image expected =
        loadPng(std::string(TETHER_SOURCE_DIR) + "/tests/platform/render/golden/" + reference);
    ASSERT_EQ(expected.width, image.width) << "reference " << reference;
    ASSERT_EQ(expected.height, image.height) << "reference " << reference;
    // Antialiased edges may round differently; a stale or missing mesh covers far more.
    EXPECT_LE(differingPixels(image, expected), image.width * image.height / 200)
        << "compare " << shot << " with the reference " << reference;
  }

  // Declared before the engine so that it is destroyed after it: the engine's render system is
  // given a backend built on this window.
  std::unique_ptr<Window> window;
  Engine engine;
  RenderSystem* render = nullptr;
  Scene& scene = engine.newScene("batched");
  MeshRenderer* box = nullptr;
  MeshRenderer* sphere = nullptr;
  MeshRenderer* cylinder = nullptr;
};

TEST_P(BatchedDrawTest, LooksAsDrawnOneByOneAndFollowsMovesAndRecolours) {
  expectLooksLike("batched_first.png");
  // Drawn one by one, the three opaque meshes and two quads would take five calls.
  EXPECT_LE(render->lastFrame().drawCalls, 3) << "the opaque meshes share one draw call";

  // One change of each kind: a transform, a mesh colour and a material colour. The upload counters
  // below describe the frame that expectLooksLike runs after them.
  box->transform().setPosition({-0.4f, -0.3f, 5.5f});
  sphere->mesh()->setColor({0, 230, 255, 255});
  cylinder->material()->setColor({1, 0.5f, 0, 1});
  expectLooksLike("batched_changed.png");
  EXPECT_EQ(render->lastFrame().fullUploads, 1) << "only the moved box";
  EXPECT_EQ(render->lastFrame().colorUploads, 2) << "the recoloured sphere and cylinder";
}

INSTANTIATE_TEST_SUITE_P(Contexts, BatchedDrawTest, ::testing::Values(false, true),
                         [](const auto& context) { return context.param ? "GLES" : "DesktopGL"; });

}  // namespace
}  // namespace platform
