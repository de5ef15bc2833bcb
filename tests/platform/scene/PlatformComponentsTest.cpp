/*
 * Checks that the platform's components load from scene JSON, write back to the same JSON, and
 * refuse bad fields with a precise message. The fixture registers the component types, makes a
 * small assets folder, and loads text into a new scene of its own engine. One large JSON text
 * serves both the field-by-field check and the round trip, so a changed field touches both. The
 * table at the end drives the refusals.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/DefaultSceneResources.hpp"
#include "platform/scene/PlatformComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/SceneWriter.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"
#include "platform/core/ScopedAssetsRoot.hpp"

namespace platform {
namespace {

// Every platform component type with every field away from its default, keys in writing order.
constexpr const char* kEveryType = R"({
  "objects": [
    {
      "name": "Level",
      "components": [{"type": "AudioManagerObject", "playlistName": "Calm"}],
      "children": [
        {
          "name": "Eye",
          "transform": {"position": [0, 2, -10]},
          "components": [
            {"type": "Camera", "fieldOfView": 45, "nearClip": 0.5, "farClip": 200, "backgroundColor": [0.25, 0.5, 0.75, 1], "viewport": [0, 0.25, 1, 0.5], "isMain": true, "fitWidthWhenTall": true}
          ]
        },
        {
          "name": "Plate",
          "components": [
            {
              "type": "MeshRenderer",
              "mesh": {"primitive": "box", "size": [2, 1, 4]},
              "material": "Materials/Stone"
            },
            {"type": "MeshCollider", "mesh": null, "center": [0, 0, 0], "isTrigger": false}
          ]
        },
        {
          "name": "Hull",
          "components": [
            {
              "type": "MeshCollider",
              "mesh": {
                "positions": [[0, 0, 0], [0, 0, 1], [0, 1, 0], [1, 0, 0]]
              },
              "center": [0, 0.5, 0],
              "isTrigger": true
            }
          ]
        },
        {
          "name": "Zone",
          "components": [
            {"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true},
            {"type": "SphereCollider", "enabled": false, "radius": 0.75, "center": [1, 0, 0], "isTrigger": false}
          ]
        }
      ]
    },
    {
      "name": "Menu",
      "layer": 5,
      "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
      "children": [
        {
          "name": "Panel",
          "layer": 5,
          "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0], "anchoredPosition": [10, -20], "size": [-40, -40]},
            {"type": "UiImage", "picturePath": "ui/dot.png", "color": [1, 0, 0, 0.5], "raycastTarget": false}
          ]
        },
        {
          "name": "Title",
          "layer": 5,
          "components": [
            {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [30, -30], "size": [600, 80]},
            {"type": "UiText", "text": "Level 3", "fontSize": 64, "alignment": "TopLeft", "fontPath": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "color": [0, 0, 0, 1], "raycastTarget": false}
          ]
        },
        {
          "name": "Play",
          "layer": 5,
          "components": [
            {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5], "anchoredPosition": [0, 200], "size": [300, 120]},
            {"type": "UiImage", "picturePath": "", "color": [1, 1, 1, 1], "raycastTarget": true},
            {"type": "UiButton", "interactable": false, "normalTint": [1, 1, 1, 1], "pressedTint": [0.5, 0.5, 0.5, 1], "disabledTint": [0.25, 0.25, 0.25, 0.5]}
          ]
        }
      ]
    }
  ]
}
)";

// Each test gets its own registry, loader and engine. The temporary folder carries the process id,
// so test processes running side by side do not share files, and it is deleted at the end.
class PlatformComponentsTest : public ::testing::Test {
 protected:
  PlatformComponentsTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("tether_platform_components_" + std::to_string(getpid()))),
        assets_(dir_) {
    std::filesystem::create_directories(dir_ / "materials");
    std::filesystem::create_directories(dir_ / "ui");
    // The file behind "Materials/Stone" in the scene text. The stream closes at the end of the
    // statement, so the file is complete before any load.
    std::ofstream(dir_ / "materials" / "Stone.json") << R"({"color": [0.5, 0.5, 0.5, 1]})";
    const unsigned char pixel[4] = {255, 255, 255, 255};
    // One white pixel of four channels; the last argument is the length of a row in bytes.
    stbi_write_png((dir_ / "ui" / "dot.png").c_str(), 1, 1, 4, pixel, 4);
    // The loader was built from the registry while it was still empty, so the types have to be
    // registered before the first load.
    registerPlatformComponents(registry_);
  }
  ~PlatformComponentsTest() override { std::filesystem::remove_all(dir_); }

  // Loads `text` as scene "Test"; nullptr (and the error line in `error_`) when refused.
  Scene* load(const std::string& text) {
    Scene& scene = engine_.newScene("Test");
    // Set before loading, so that a test can still look into the scene after a refusal returned
    // nullptr.
    lastScene_ = &scene;
    // "Test.json" is the name that error messages start with; the text itself comes from memory.
    if (!loader_.loadText(scene, text, "Test.json", &error_)) return nullptr;
    // Runs only for a scene that loaded in full; a refused one is left as the loader left it.
    engine_.finishScene(scene);
    return &scene;
  }
  template <class T>
  T& component(Scene& scene, const char* path) {
    // The path joins object names with slashes from a root object down, as in "Menu/Play". A
    // missing object or component is reported together with that path.
    GameObject* o = scene.find(path);
    EXPECT_NE(o, nullptr) << path;
    T* c = o ? o->getComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return *c;
  }

  // Member order matters: the assets root is set from this path, and the loader is built from the
  // registry and the resources declared above it.
  std::filesystem::path dir_;
  ScopedAssetsRoot assets_;
  ComponentRegistry registry_;
  SceneResources resources_ = makeSceneResources();
  SceneLoader loader_{registry_, resources_};
  Engine engine_;
  std::string error_;
  const Scene* lastScene_ = nullptr;  // the scene the last load was to fill
};

TEST_F(PlatformComponentsTest, EveryFieldLoadsAsWritten) {
  // Started before the load, so that a warning about any field would be caught.
  log::Capture capture;
  Scene* scene = load(kEveryType);
  ASSERT_NE(scene, nullptr) << error_;
  // What follows << is evaluated only on failure, so the first line is not read from an empty
  // list.
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];

  EXPECT_EQ(component<AudioManagerObject>(*scene, "Level").playlistName, "Calm");

  const Camera& eye = component<Camera>(*scene, "Level/Eye");
  // Exact comparison works for these floats because values such as 0.25, 0.5 and 0.75 have exact
  // binary forms. A value like 0.1 in the scene text would need care with the float suffix here.
  EXPECT_EQ(eye.fieldOfView, 45);
  EXPECT_EQ(eye.nearClip, 0.5f);
  EXPECT_EQ(eye.farClip, 200);
  EXPECT_EQ(eye.backgroundColor, (Color{0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(eye.viewport, (Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_TRUE(eye.isMain);
  EXPECT_TRUE(eye.fitWidthWhenTall);

  MeshRenderer& plate = component<MeshRenderer>(*scene, "Level/Plate");
  ASSERT_NE(plate.sharedMesh(), nullptr);
  // Compares pointers: loading the path again through the engine's cache must give the very object
  // the renderer holds, not an equal one.
  EXPECT_EQ(plate.sharedMaterial(), Materials::of(engine_).load("Materials/Stone")) << "the shared material";
  EXPECT_EQ(plate.sharedMaterial()->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  // Without a mesh of its own, the collider is the renderer's box: its eight corners.
  const MeshCollider& plateHull = component<MeshCollider>(*scene, "Level/Plate");
  EXPECT_EQ(plateHull.points().size(), 8u);
  // Half of the size [2, 1, 4], negated, is the first corner.
  EXPECT_EQ(plateHull.points().front(), Vec3(-1, -0.5f, -2));

  const MeshCollider& hull = component<MeshCollider>(*scene, "Level/Hull");
  EXPECT_EQ(hull.points(), (std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
  // The centre is kept apart from the points, which stay exactly as written in the file.
  EXPECT_EQ(hull.center(), Vec3(0, 0.5f, 0));
  EXPECT_TRUE(hull.isTrigger());

  // This object carries two colliders, so each has to be found by its own type.
  const BoxCollider& box = component<BoxCollider>(*scene, "Level/Zone");
  EXPECT_EQ(box.size(), Vec3(1, 2, 3));
  EXPECT_EQ(box.center(), Vec3(0, 1, 0));
  EXPECT_TRUE(box.isTrigger());
  const SphereCollider& sphere = component<SphereCollider>(*scene, "Level/Zone");
  EXPECT_EQ(sphere.radius(), 0.75f);
  EXPECT_EQ(sphere.center(), Vec3(1, 0, 0));
  // "enabled" stands beside the sphere's own fields in the text, and the box without it is not
  // affected.
  EXPECT_FALSE(sphere.enabled());

  const Canvas& canvas = component<Canvas>(*scene, "Menu");
  EXPECT_EQ(canvas.referenceResolution(), Vec2(1920, 1080));
  EXPECT_EQ(canvas.matchWidthOrHeight(), 0.5f);

  const UiRect& panel = component<UiRect>(*scene, "Menu/Panel");
  EXPECT_EQ(panel.anchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel.anchorMax(), Vec2(1, 1));
  EXPECT_EQ(panel.pivot(), Vec2(0.5f, 0));
  EXPECT_EQ(panel.anchoredPosition(), Vec2(10, -20));
  EXPECT_EQ(panel.size(), Vec2(-40, -40));
  const UiImage& panelImage = component<UiImage>(*scene, "Menu/Panel");
  ASSERT_NE(panelImage.picture(), nullptr) << "read from the assets root";
  EXPECT_EQ(panelImage.picture()->width(), 1);
  EXPECT_EQ(panelImage.color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(panelImage.alpha(), 0.5f);
  EXPECT_FALSE(panelImage.raycastTarget());

  const UiText& title = component<UiText>(*scene, "Menu/Title");
  EXPECT_EQ(title.text(), "Level 3");
  EXPECT_EQ(title.fontSize(), 64);
  EXPECT_EQ(title.alignment(), TextAlignment::kTopLeft);
  // The path written in the scene text has to equal this constant, so changing one means changing
  // the other.
  EXPECT_EQ(title.fontPath(), UiText::kCjkFont);
  EXPECT_EQ(title.color(), (Color{0, 0, 0, 1}));
  EXPECT_FALSE(title.raycastTarget());

  EXPECT_EQ(component<UiImage>(*scene, "Menu/Play").picture(), nullptr);
  const UiButton& play = component<UiButton>(*scene, "Menu/Play");
  EXPECT_FALSE(play.interactable());
  EXPECT_EQ(play.pressedTint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(play.disabledTint(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
}

// Loads the text, writes the scene out and compares the two as JSON, so layout is free but fields,
// values and key order are not. The text leaves out a default transform, layer 0 and an enabled
// flag that is true, so the writer must leave them out too, while fields such as "isTrigger":
// false are written. A field newly added to a component's output has to be added to the text as
// well.
TEST_F(PlatformComponentsTest, WritingTheLoadedSceneGivesTheSameValuesBack) {
  Scene* scene = load(kEveryType);
  ASSERT_NE(scene, nullptr) << error_;
  // The fixture makes no "scenes" folder, so the writer has to create it.
  const std::string path = (dir_ / "scenes" / "Copy.json").string();
  ASSERT_TRUE(SceneWriter(registry_, resources_).write(*scene, path, &error_)) << error_;
  std::ifstream in(path);
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Key order counts: ordered JSON compares it.
  EXPECT_EQ(Json::parse(written), Json::parse(kEveryType)) << written;
}

TEST_F(PlatformComponentsTest, AColliderWithAMeshOfItsOwnKeepsIt) {
  Scene* scene = load(R"({"objects": [{"name": "Post", "components": [
      {"type": "MeshCollider", "mesh": {"primitive": "box", "size": [1, 4, 1]}},
      {"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [2, 2, 2]}}]}]})");
  ASSERT_NE(scene, nullptr) << error_;
  const MeshCollider& post = component<MeshCollider>(*scene, "Post");
  // Half of [1, 4, 1]; the renderer's box would give (-1, -1, -1) instead.
  EXPECT_EQ(post.points().front(), Vec3(-0.5f, -2, -0.5f));
}

// Here the collider stands before the renderer, the reverse of "Plate" in the large text. It
// therefore cannot settle its points while its own entry is read, when the renderer has no mesh
// yet.
TEST_F(PlatformComponentsTest, AColliderTakesTheRendererMeshWhateverTheirOrder) {
  Scene* scene = load(R"({"objects": [{"name": "Post", "components": [
      {"type": "MeshCollider"},
      {"type": "MeshRenderer", "mesh": {"primitive": "box", "size": [2, 2, 2]}}]}]})");
  ASSERT_NE(scene, nullptr) << error_;
  const MeshCollider& post = component<MeshCollider>(*scene, "Post");
  // Stops on a wrong count, so that front() is not called on an empty list.
  ASSERT_EQ(post.points().size(), 8u);
  EXPECT_EQ(post.points().front(), Vec3(-1, -1, -1));
}

struct BadField {
  const char* type;
  const char* field;
  // Raw JSON pasted into the scene text, so a string value needs its own quotes.
  const char* value;
  const char* expected;  // after "Test.json: Thing: component "<type>": field "<field>": "
};

// Each row breaks one field in one way: a wrong JSON type, a list of the wrong length, or a word
// outside the known set. The message tells these apart, as in "got string", "got 2 numbers" or a
// list of the allowed words in their order.
const BadField kBadFields[] = {
    {"UiRect", "size", R"("big")", "expected [x, y], got string"},
    {"UiText", "alignment", R"("Middle")",
     R"(unknown value "Middle" (one of TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight))"},
    {"UiText", "fontSize", "true", "expected number, got true or false"},
    {"BoxCollider", "isTrigger", "1", "expected true or false, got number"},
    {"SphereCollider", "center", "[0, 1]", "expected [x, y, z], got 2 numbers"},
    {"MeshRenderer", "material", "3", "expected material path, got number"},
    {"MeshCollider", "mesh", R"({"primitive": "cone"})",
     R"(unknown primitive "cone" (one of box, cylinder, sphere, quad))"},
    {"Camera", "viewport", "[0, 0, 1]", "expected [x, y, width, height], got 3 numbers"},
    {"UiButton", "pressedTint", R"("grey")", "expected [r, g, b, a] of numbers 0 to 1, got string"},
};

class PlatformFieldErrorsTest : public PlatformComponentsTest,
                                public ::testing::WithParamInterface<BadField> {};

// The row for BoxCollider gives {"type": "BoxCollider", "isTrigger": 1}, and the error must read:
// Test.json: Thing: component "BoxCollider": field "isTrigger": expected true or false, got
// number. The whole line is compared, so a change of wording in the loader shows up here.
TEST_P(PlatformFieldErrorsTest, RefusesTheFileWithOneLine) {
  const BadField& c = GetParam();
  // "Keep" is a valid object placed before the bad one, so it is there to be dropped when the file
  // is refused.
  const std::string text = std::string(R"({"objects": [{"name": "Keep"}, {"name": "Thing", "components": [{"type": ")") +
                           c.type + R"(", ")" + c.field + R"(": )" + c.value + "}]}]}";
  EXPECT_EQ(load(text), nullptr);
  EXPECT_EQ(error_, std::string("Test.json: Thing: component \"") + c.type + "\": field \"" +
                        c.field + "\": " + c.expected);
  // Even "Keep" must be gone: a file is taken whole or not at all.
  EXPECT_TRUE(lastScene_->roots().empty()) << "nothing half-loaded";
}

// Takes its cases from the table, so a new row there becomes a new test by itself.
INSTANTIATE_TEST_SUITE_P(AccessorFields, PlatformFieldErrorsTest, ::testing::ValuesIn(kBadFields));

}  // namespace
}  // namespace platform
