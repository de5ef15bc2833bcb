#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Materials.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/core/ScopedAssetsRoot.hpp"

namespace platform {
namespace {

class MaterialTest : public ::testing::Test {
 protected:
  // Declared before the cache, so the root is set before materials_ is built and restored after it
  // is destroyed.
  ScopedAssetsRoot assets_{std::filesystem::path(TETHER_SOURCE_DIR) / "assets"};
  Materials materials_;
};

struct ShippedCase {
  const char* path;
  Color color;
  MaterialKind kind;
  bool edgeLines;
  bool contactShade;
};

class ShippedMaterialTest : public MaterialTest,
                            public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedMaterialTest, LoadsByResourcePathWithoutComplaint) {
  const ShippedCase& c = GetParam();
  // The capture must exist before the load, or a complaint would go unseen.
  log::Capture capture;
  const auto material = materials_.load(c.path);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(material->color(), c.color);
  EXPECT_EQ(material->kind(), c.kind);
  EXPECT_EQ(material->edgeLines(), c.edgeLines);
  EXPECT_EQ(material->instantiate()->edgeLines(), c.edgeLines) << "an own copy draws alike";
  EXPECT_EQ(material->contactShade(), c.contactShade);
  EXPECT_EQ(material->instantiate()->contactShade(), c.contactShade) << "an own copy draws alike";
  EXPECT_EQ(materials_.load(c.path), material) << "every load shares one material";
  EXPECT_EQ(materials_.pathOf(*material), c.path);
  // A copy has no path, because the cache knows the material it loaded and not those made from it.
  EXPECT_EQ(materials_.pathOf(*material->instantiate()), "");
  EXPECT_EQ(Materials().pathOf(*material), "") << "another cache did not load it";
}

INSTANTIATE_TEST_SUITE_P(
    Game, ShippedMaterialTest,
    ::testing::Values(
        ShippedCase{"Materials/InGameMaterial_Opaque", {1, 1, 1, 1}, MaterialKind::Opaque, true, true},
        ShippedCase{"Materials/InGameMaterial_OpaqueEnding", {1, 1, 1, 1}, MaterialKind::Opaque, true, true},
        ShippedCase{"Materials/InGameMaterial_Fade", {1, 1, 1, 1}, MaterialKind::Transparent, true, true},
        ShippedCase{"Materials/InGameMaterial_Hole", {1, 1, 1, 0.5f}, MaterialKind::Transparent,
                    false, false}));

struct BadCase {
  const char* name;
  const char* contents;  // nullptr: no file at all
  const char* complaint;
  // Makes something a text file cannot stand for, such as a folder or a pipe; contents is nullptr
  // in those cases.
  void (*make)(const std::filesystem::path& file) = nullptr;  // in place of the file
};

class BadMaterialTest : public MaterialTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadMaterialTest, GivesOneErrorLineAndAMagentaStandIn) {
  const BadCase& c = GetParam();
  // The folder is shared by all the cases and may still hold entries from an earlier run. The
  // case's own entry is cleared first, or Missing could find a file and Folder or NamedPipe could
  // meet an old one.
  const auto root = std::filesystem::path(::testing::TempDir()) / "bad_materials";
  std::filesystem::create_directories(root / "materials");
  std::filesystem::remove(root / "materials" / (std::string(c.name) + ".json"));
  std::filesystem::remove_all(root / "materials" / (std::string(c.name) + ".json"));
  if (c.contents) std::ofstream(root / "materials" / (std::string(c.name) + ".json")) << c.contents;
  if (c.make) {
    const auto file = root / "materials" / (std::string(c.name) + ".json");
    c.make(file);
    // Node's in-memory files (the browser build's tests) make no pipes.
    if (std::filesystem::is_regular_file(file)) GTEST_SKIP() << "no named pipes here";
  }
  // The cache was built while the root still pointed at the shipped assets, so this relies on the
  // root being looked up when load runs. The path "Materials/Broken" then leads to
  // materials/Broken.json, with a small m and the ending added.
  assets_.set(root);
  // Quiet mode must not hide lines from the capture, as one is expected below.
  log::setQuiet(true);
  log::Capture capture;
  const auto material = materials_.load(std::string("Materials/") + c.name);
  // Switched back before the checks, since a failing ASSERT returns at once and would leave later
  // tests quiet.
  log::setQuiet(false);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find(std::string(c.name) + ".json"), std::string::npos);
  EXPECT_NE(capture.lines()[0].find(c.complaint), std::string::npos) << capture.lines()[0];
  EXPECT_EQ(material->color(), Materials::kMissingColor);
}

// Each complaint is a part of the expected line, and for a bad value it is the quoted key.
// ColourBeyondAFloat is valid JSON, but 1e300 is far above the largest float, about 3.4e38. An
// ordinary blocking open of the pipe would wait for a writer that never comes, so a loader that
// tried it would hang here.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMaterialTest,
    ::testing::Values(BadCase{"Missing", nullptr, "cannot open"},
                      BadCase{"Folder", nullptr, "cannot be read (Is a directory)",
                              [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
                      BadCase{"NamedPipe", nullptr, "cannot be read (not a regular file)",
                              [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0644); }},
                      BadCase{"Broken", "{\"color\": [1, 1", "not a JSON object"},
                      BadCase{"ShortColour", "{\"color\": [1, 1, 1]}", "\"color\""},
                      BadCase{"WordColour", "{\"color\": [1, 1, \"x\", 1]}", "\"color\""},
                      BadCase{"OddKind", "{\"color\": [1, 1, 1, 1], \"kind\": \"glass\"}",
                              "\"kind\""},
                      BadCase{"KindNotAWord", "{\"color\": [1, 1, 1, 1], \"kind\": 3}", "\"kind\""},
                      BadCase{"ColourBeyondAFloat", "{\"color\": [1, 1, 1e300, 1]}", "\"color\""},
                      BadCase{"EdgeLinesNotABool", "{\"color\": [1, 1, 1, 1], \"edgeLines\": 1}",
                              "\"edgeLines\""},
                      BadCase{"ContactShadeNotABool", "{\"color\": [1, 1, 1, 1], \"contactShade\": \"yes\"}",
                              "\"contactShade\""}));

class RendererMaterialTest : public MaterialTest {
 protected:
  // Loads through the engine's own cache, so all renderers made here start with the same material
  // object.
  MeshRenderer& makeRenderer(const char* name) {
    auto& r = scene.createObject(name).addComponent<MeshRenderer>();
    r.setSharedMesh(Mesh::quad());
    r.setSharedMaterial(Materials::of(engine).load("Materials/InGameMaterial_Fade"));
    return r;
  }
  // Must stay above scene, which is created from it.
  Engine engine;
  Scene& scene = engine.newScene("renderers");
};

TEST_F(RendererMaterialTest, FadingOneRendererLeavesTheSharedMaterialAndOthersAlone) {
  MeshRenderer& a = makeRenderer("A");
  MeshRenderer& b = makeRenderer("B");
  // Taken before material() is called, because that call changes what sharedMaterial() returns for
  // this renderer.
  const auto shared = a.sharedMaterial();
  const auto own = a.material();
  own->setAlpha(0.25f);

  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own) << "the copy is made once";
  EXPECT_EQ(a.sharedMaterial(), own) << "the renderer now draws with its copy";
  EXPECT_EQ(own->kind(), MaterialKind::Transparent);
  EXPECT_FLOAT_EQ(shared->alpha(), 1);
  EXPECT_FLOAT_EQ(b.sharedMaterial()->alpha(), 1);
  // This makes B's own copy too, taken from the shared material, which A's fading left at alpha 1.
  EXPECT_FLOAT_EQ(b.material()->alpha(), 1);
  EXPECT_NE(b.material(), own);
}

TEST_F(RendererMaterialTest, GivingASharedMaterialAgainDropsTheOwnCopy) {
  MeshRenderer& a = makeRenderer("A");
  a.material()->setAlpha(0);
  const auto opaque = Materials::of(engine).load("Materials/InGameMaterial_Opaque");
  a.setSharedMaterial(opaque);
  EXPECT_EQ(a.sharedMaterial(), opaque);
  // The earlier copy is gone, so this makes a new one from the opaque material and turns that red,
  // leaving the opaque one white.
  a.material()->setColor({1, 0, 0, 1});
  EXPECT_EQ(opaque->color(), (Color{1, 1, 1, 1}));
}

TEST_F(RendererMaterialTest, OwnMeshCopiesSoRecolouringTouchesNoOtherRenderer) {
  MeshRenderer& a = makeRenderer("A");
  MeshRenderer& b = makeRenderer("B");
  // Puts both renderers on one mesh object, so that a missing copy would show up as a red B.
  b.setSharedMesh(a.sharedMesh());
  a.mesh()->setColor({255, 0, 0, 255});
  EXPECT_EQ(a.mesh(), a.sharedMesh());
  EXPECT_EQ(a.sharedMesh()->colors.front(), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(b.sharedMesh()->colors.front(), (Color32{255, 255, 255, 255}));
}

TEST_F(MaterialTest, EachEngineSharesItsOwnMaterials) {
  Engine first, second;
  const auto fade = Materials::of(first).load("Materials/InGameMaterial_Fade");
  EXPECT_EQ(&Materials::of(first), &Materials::of(first));
  EXPECT_EQ(Materials::of(first).load("Materials/InGameMaterial_Fade"), fade);
  const auto other = Materials::of(second).load("Materials/InGameMaterial_Fade");
  // These are pointers: each engine must have loaded an object of its own. If they were the same,
  // the colour check below would mean nothing.
  ASSERT_NE(other, fade);
  fade->setColor({0.2f, 0.2f, 0.2f, 1});
  EXPECT_EQ(other->color(), (Color{1, 1, 1, 1})) << "a change in one engine shows in the other";
}

TEST(MaterialVersion, CountsOnlyRealChanges) {
  Material m("m", {1, 1, 1, 1}, MaterialKind::Transparent);
  m.setAlpha(1);
  m.setKind(MaterialKind::Transparent);
  EXPECT_EQ(m.version(), 0u);
  // Three real changes follow: the alpha goes from 1 to 0.5, the colour to black and the kind to
  // Opaque, which brings the version to 3.
  m.setAlpha(0.5f);
  m.setColor({0, 0, 0, 0.5f});
  m.setKind(MaterialKind::Opaque);
  // Edge lines are already off on a material built this way, so this adds nothing; turning them on
  // below makes the fourth change.
  m.setEdgeLines(false);
  EXPECT_EQ(m.version(), 3u);
  m.setEdgeLines(true);
  EXPECT_EQ(m.version(), 4u);
}

}  // namespace
}  // namespace platform
