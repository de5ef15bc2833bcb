/*
 * Draws real frames in a small window, on desktop GL and on GLES, and checks pixels of the
 * captured image. Tests add objects, call drawOneFrame, and look up the pixel under a world point
 * through the camera. Where no display or matching GL context is available the tests are skipped.
 * Expected colours mostly have some room, because lighting changes the exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/gl/RenderBackend.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/TestWindow.hpp"

namespace platform {
namespace {

// Two side-by-side quads facing the camera, one red and one green by their vertex colours.
std::shared_ptr<Mesh> twoColourMesh() {
  auto mesh = std::make_shared<Mesh>();
  const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}};
  for (int side = 0; side < 2; ++side) {
    // The quads span x -1.5 to -0.1 and 0.1 to 1.5, which leaves a gap of 0.2 in the middle.
    const float x0 = side == 0 ? -1.5f : 0.1f, x1 = x0 + 1.4f;
    // Indices count from the start of the whole mesh: the second quad starts at vertex 4 and gets
    // 4, 5, 6, 4, 6, 7.
    const auto base = std::uint32_t(mesh->positions.size());
    for (const Vec3 p :
         {Vec3(x0, -0.5f, 0), Vec3(x0, 0.5f, 0), Vec3(x1, 0.5f, 0), Vec3(x1, -0.5f, 0)}) {
      mesh->positions.push_back(p);
      // Faces -z, towards the camera, which looks along +z from the origin.
      mesh->normals.push_back({0, 0, -1});
      mesh->colors.push_back(colours[side]);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(base + i);
  }
  return mesh;
}

// Desktop GL, and ES as phones have it.
class WindowDrawTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is true for GLES. A skip here also keeps the test body from running, so the
  // bodies can rely on the window, render system and camera being set.
  void SetUp() override {
    window = openSmallWindow(GetParam());
    if (!window) GTEST_SKIP() << "no display and no offscreen GL driver";
    if (window->gles() != GetParam()) GTEST_SKIP() << "this GL flavour is not available here";
    render = &engine.addSystem<RenderSystem>(engine, std::make_unique<GlRenderBackend>(*window));
    GameObject& camObject = scene.createObject("Main Camera");
    camera = &camObject.addComponent<Camera>();
    camera->isMain = true;
    camera->backgroundColor = kBackground;
  }

  MeshRenderer& add(const char* name, std::shared_ptr<Mesh> mesh, const Vec3& at,
                    std::shared_ptr<Material> material) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<MeshRenderer>();
    r.setSharedMesh(std::move(mesh));
    r.setSharedMaterial(std::move(material));
    return r;
  }

  // Finishes the scene, draws one frame and returns its pixels, also saving them as a PNG for a
  // person to look at. A test that draws twice overwrites its first picture, since the file is
  // named after the test alone.
  Image drawOneFrame() {
    engine.finishScene(scene);
    // Has to be asked for before the frame runs, because it applies to the next one.
    render->captureNextFrame();
    engine.runFrame(1.f / 60);
    EXPECT_TRUE(render->capturedFrame().has_value());
    Image image = *render->capturedFrame();
    std::string file = ::testing::TempDir() + "tether_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    // Names of parameterised tests contain a slash, as in
    // "PrimitivesShowTheFacesTurnedToTheCamera/GLES". It becomes an underscore, but only past the
    // temporary folder's own path, whose separators must stay.
    std::replace(file.begin() + std::ptrdiff_t(::testing::TempDir().size()), file.end(), '/', '_');
    EXPECT_TRUE(image.savePng(file));
    std::printf("screenshot: %s\n", file.c_str());
    return image;
  }

  // Screen points and image pixels share one origin, with y growing upwards, so no flip is needed.
  Color32 pixelOf(const Image& image, const Vec3& world) const {
    const Vec3 s = camera->worldToScreenPoint(world);
    return image.pixel(int(s.x), int(s.y));
  }

  // Three different channel values, so that a grey surface cannot be mistaken for the background.
  static constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};
  // Declared before the engine and therefore destroyed after it, since the engine's render system
  // uses a backend built on this window.
  std::unique_ptr<Window> window;
  Engine engine;
  RenderSystem* render = nullptr;
  Scene& scene = engine.newScene("picture");
  Camera* camera = nullptr;
  std::shared_ptr<Material> opaque = std::make_shared<Material>("opaque", Color{1, 1, 1, 1});
};

TEST_P(WindowDrawTest, DrawsBackgroundVertexColoursAndHalfFadedQuads) {
  add("Marks", twoColourMesh(), {0, 0, 5}, opaque);
  auto fade = std::make_shared<Material>("fade", Color{1, 1, 1, 1}, MaterialKind::Transparent);
  // material() makes a copy for this renderer, so the fade goes there and not into the shared one.
  // At y 1.2 the quad lies clear above the marks and blends with the background alone.
  add("Fading", Mesh::quad({1, 0.6f}), {0, 1.2f, 5}, fade).material()->setAlpha(0.5f);
  // A picture whose top row is red and bottom row blue.
  const auto picture =
      std::make_shared<Texture>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
  // Captures the shared pointer by value, which keeps the texture alive for as long as the overlay
  // may draw it.
  render->setOverlay([picture](Painter2D& p) {
    p.fillRect({4, 4, 12, 8}, {1, 1, 0, 1});
    p.drawTexture({130, 4, 16, 16}, picture);
  });
  const Image image = drawOneFrame();
  ASSERT_EQ(image.width, window->drawableWidth());

  const Color32 bg = kBackground.to32();
  for (const Color32 corner :
       {image.pixel(image.width - 1, 0), image.pixel(image.width - 1, image.height - 1)})
    EXPECT_EQ(corner, bg);

  const Color32 red = pixelOf(image, {-0.8f, 0, 5}), green = pixelOf(image, {0.8f, 0, 5});
  EXPECT_GT(red.r, 200);
  EXPECT_LT(std::max(red.g, red.b), 30);
  EXPECT_GT(green.g, 200);
  EXPECT_LT(std::max(green.r, green.b), 30);

  // Half of a lit white (at least 0.9 of full) over half of the background.
  const Color32 blended = pixelOf(image, {0, 1.2f, 5});
  const Color32 base = kBackground.to32();
  for (const auto& [got, under] :
       {std::pair{blended.r, base.r}, {blended.g, base.g}, {blended.b, base.b}}) {
    // For red the background is 0.2 * 255 = 51, so the result must lie between 114.75 + 25.5 - 2 =
    // 138.25 and 127.5 + 25.5 + 2 = 155. The 2 allows for rounding.
    EXPECT_GE(got, 0.5f * 0.9f * 255 + 0.5f * under - 2);
    EXPECT_LE(got, 0.5f * 255 + 0.5f * under + 2);
  }

  EXPECT_EQ(image.pixel(8, 8), (Color32{255, 255, 0, 255})) << "the UI rect lies over the scene";
  // The picture covers y 4 to 20, so 18 lies in its upper, red half and 5 in its lower, blue half.
  EXPECT_EQ(image.pixel(138, 18), (Color32{255, 0, 0, 255})) << "pictures stand upright";
  EXPECT_EQ(image.pixel(138, 5), (Color32{0, 0, 255, 255}));
}

TEST_P(WindowDrawTest, PrimitivesShowTheFacesTurnedToTheCamera) {
  // Seen from inside, the lit front would be missing and only the dimmer far faces would show.
  const auto grey = std::make_shared<Material>("grey", Color{0.8f, 0.8f, 0.8f, 1});
  add("Box", Mesh::box(), {-1.5f, 0, 6}, grey);
  add("Sphere", Mesh::sphere(), {0, 0, 6}, grey);
  add("Cylinder", Mesh::cylinder(), {1.5f, 0, 6}, grey);
  const Image image = drawOneFrame();
  for (const Vec3 at : {Vec3(-1.5f, 0, 6), Vec3(0, 0, 6), Vec3(1.5f, 0, 6)}) {
    const Color32 p = pixelOf(image, at);
    // The limit is 0.8 * 255 * 0.9 = 183.6, high enough that the dimmer far faces fail it.
    EXPECT_GT(p.r, 0.8f * 255 * 0.9f) << "at x " << at.x;
    EXPECT_EQ(p.r, p.b) << "grey, not background, at x " << at.x;
  }
}

// Along the row through `world`, the first pixel from the left that is not the background.
Color32 leftmostOfRow(const Image& image, const Camera& camera, const Vec3& world) {
  const Vec3 s = camera.worldToScreenPoint(world);
  const Color32 bg = camera.backgroundColor.to32();
  // Returns the background colour itself when nothing else lies on the row, which fails the
  // comparisons made with it.
  for (int x = 0; x < image.width; ++x)
    if (!(image.pixel(x, int(s.y)) == bg)) return image.pixel(x, int(s.y));
  return bg;
}

TEST_P(WindowDrawTest, EdgeLinesStandOutFromTheFaceAwayFromTheBackground) {
  // A middle grey leaves room for a line clearly lighter and one clearly darker than the face.
  const auto lined = std::make_shared<Material>("lined", Color{0.6f, 0.6f, 0.6f, 1});
  lined->setEdgeLines(true);
  const auto plain = std::make_shared<Material>("plain", Color{0.6f, 0.6f, 0.6f, 1});
  add("Lined", Mesh::quad({1, 1}), {-0.7f, 0, 5}, lined);
  add("Plain", Mesh::quad({1, 1}), {0.7f, 0, 5}, plain);
  // Draws the same two quads twice with only the background changed, so the line has to pick its
  // colour from the background and not from the material.
  for (const bool darkBackground : {true, false}) {
    SCOPED_TRACE(darkBackground ? "on a dark background" : "on a light one");
    camera->backgroundColor = darkBackground ? Color{0.1f, 0.1f, 0.2f, 1} : Color{0.9f, 0.9f, 0.8f, 1};
    const Image image = drawOneFrame();
    // The lined quad is the leftmost object on this row, so the first pixel that is not background
    // belongs to its border.
    const Color32 inside = pixelOf(image, {-0.7f, 0, 5}), border = leftmostOfRow(image, *camera, {-0.7f, 0, 5});
    if (darkBackground) {
      EXPECT_GT(border.r, inside.r + 20) << "a white line";
    } else {
      EXPECT_LT(border.r + 20, inside.r) << "a black line";
    }
    // Still 0.2 below the top border at y 0.5, where a wide line or a gradient would show.
    EXPECT_EQ(pixelOf(image, {-0.7f, 0.3f, 5}), inside) << "the line stays a few pixels wide";
    // A plain material draws its face to the border.
    const Color32 plainInside = pixelOf(image, {0.7f, 0, 5});
    // The plain quad's left border is at 0.7 - 0.5 = 0.2; one pixel further right is surely inside
    // it after rounding down.
    const Vec3 plainLeft = camera->worldToScreenPoint({0.2f, 0, 5});
    EXPECT_EQ(image.pixel(int(plainLeft.x) + 1, int(plainLeft.y)), plainInside);
  }
}

// The last argument names the two variants in test output, where they would otherwise appear as
// numbers.
INSTANTIATE_TEST_SUITE_P(Contexts, WindowDrawTest, ::testing::Values(false, true),
                         [](const auto& context) { return context.param ? "GLES" : "DesktopGL"; });

}  // namespace
}  // namespace platform
