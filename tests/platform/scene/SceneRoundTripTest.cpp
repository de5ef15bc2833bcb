/*
 * Builds scenes in code, saves them with SceneWriter, loads the result and compares it with the
 * scene still in memory. The first test checks the values after a full trip through a file, the
 * second looks at the JSON itself, and the third has meshes written to separate files. The
 * original and the copy live in one engine side by side, so expected values can be read from the
 * original. Siblings sharing a name are reached by child index, as a path finds just one of them.
 */
#include "SceneFixture.hpp"

namespace scenetest {
namespace {

class SceneRoundTripTest : public SceneFileTest {
 protected:
  // A scene made in code as the level builder makes one, with every kind of field set away from
  // its default, two siblings of one name (so a path is ambiguous) and a mesh made in code.
  Scene& buildInCode() {
    Scene& s = engine_.newScene("Built");
    GameObject& root = s.createObject("Root");
    root.setLayer(3);
    root.transform().setLocalPosition({1.5f, -2, 0.1f});
    root.transform().setLocalEulerAngles({10, 200, 30});
    root.transform().setLocalScale({1, 2, 0.5f});
    GameObject& first = s.createObject("Link", &root);
    GameObject& second = s.createObject("Link", &root);
    GameObject& end = s.createObject("End", &second);
    // The object is inactive and its Probe is disabled as well: two separate flags, and the file
    // has to carry both.
    end.setActive(false);
    Probe& other = end.addComponent<Probe>();
    other.label = "end";
    other.setEnabled(false);
    end.addComponent<Marker>();

    Probe& p = root.addComponent<Probe>();
    p.flag = true;
    p.count = -7;
    p.speed = 0.1f;
    // The quotes inside the label have to be escaped in the JSON and come back as plain quotes.
    p.label = "hook \"A\"";
    p.mode = Mode::Hold;
    p.named = Mode::Hold;
    p.size = {0.3f, 4};
    p.offset = {1e-3f, -5, 7.25f};
    p.tint = {1, 2, 3, 4};
    p.glow = {0.25f, 0.5f, 0.75f, 0.2f};
    p.target = refTo(&second);
    p.partner = refTo(&other);
    // The empty third reference must survive as an entry, keeping the list at three.
    p.parts = {refTo(&first), refTo(&end), {}};
    p.weights = {0.5f, 1.0f / 3};
    // Made through resources_ from a description, which lets the writer name the primitive again
    // instead of listing vertices.
    p.mesh = resources_.mesh({{"primitive", "sphere"}, {"radius", 2}, {"rings", 4}, {"sectors", 6}});
    p.material = materials_.get("Materials/InGameMaterial_Fade");
    // Made directly by Mesh code and recoloured afterwards, so the colours set here have to reach
    // the file too.
    other.mesh = Mesh::quad({2, 3});
    other.mesh->setColor({10, 20, 30, 40});
    return s;
  }
};

TEST_F(SceneRoundTripTest, WrittenSceneLoadsToTheSameValues) {
  Scene& built = buildInCode();
  SceneWriter writer(registry_, resources_);
  std::string error;
  ASSERT_TRUE(writer.write(built, scenePath("Copy"), &error)) << error;
  Scene* copy = loadScene("Copy");
  ASSERT_NE(copy, nullptr);

  GameObject* root = copy->find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->layer(), 3);
  EXPECT_EQ(root->transform().localPosition(), Vec3(1.5f, -2, 0.1f));
  EXPECT_EQ(root->transform().localScale(), Vec3(1, 2, 0.5f));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1. The tolerance allows for the rounding on the way through angles.
  const Quat want = built.find("Root")->transform().localRotation();
  EXPECT_NEAR(std::abs(glm::dot(root->transform().localRotation(), want)), 1, 1e-6);

  const Probe& p = *root->getComponent<Probe>();
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, -7);
  // Exact comparison on purpose: 0.1f has no exact binary form, so the number in the file must
  // have enough digits to read back as the same float.
  EXPECT_EQ(p.speed, 0.1f);
  EXPECT_EQ(p.label, "hook \"A\"");
  EXPECT_EQ(p.mode, Mode::Hold);
  EXPECT_EQ(p.named, Mode::Hold);
  EXPECT_EQ(p.size, Vec2(0.3f, 4));
  EXPECT_EQ(p.offset, Vec3(1e-3f, -5, 7.25f));
  EXPECT_EQ(p.tint, (Color32{1, 2, 3, 4}));
  EXPECT_EQ(p.glow, (Color{0.25f, 0.5f, 0.75f, 0.2f}));
  EXPECT_EQ(p.weights, (std::vector<float>{0.5f, 1.0f / 3}));
  EXPECT_EQ(p.material, materials_.get("Materials/InGameMaterial_Fade"));
  EXPECT_EQ(p.mesh->positions, built.find("Root")->getComponent<Probe>()->mesh->positions);

  // The second "Link" is not what its path finds: it must come back as itself, not its twin.
  ASSERT_EQ(root->children().size(), 2u);
  GameObject* second = root->children()[1].get();
  GameObject* end = second->children().at(0).get();
  EXPECT_EQ(p.target.get(), second);
  EXPECT_EQ(p.partner.get(), end->getComponent<Probe>());
  ASSERT_EQ(p.parts.size(), 3u);
  EXPECT_EQ(p.parts[0].get(), root->children()[0].get());
  EXPECT_EQ(p.parts[1].get(), end);
  EXPECT_FALSE(p.parts[2]);

  EXPECT_FALSE(end->activeSelf());
  const Probe& other = *end->getComponent<Probe>();
  EXPECT_FALSE(other.enabled());
  EXPECT_EQ(other.label, "end");
  // The original is reached by index too: children()[1] is the second Link and its first child is
  // End.
  EXPECT_EQ(other.mesh->colors, built.find("Root")->children()[1]->children()[0]->getComponent<Probe>()->mesh->colors);
  EXPECT_NE(end->getComponent<Marker>(), nullptr);

  // Writing what was read gives the same file: nothing drifts from one round to the next.
  EXPECT_EQ(writer.toJson(*copy).dump(), writer.toJson(built).dump());
}

TEST_F(SceneRoundTripTest, WritesReadableNamesPathsAndPrimitives) {
  Scene& built = buildInCode();
  const Json j = SceneWriter(registry_, resources_).toJson(built);
  const Json& root = j["objects"][0];
  // The first key is "name" only if the JSON keeps the order of insertion; sorted keys would put
  // "components" ahead of it.
  EXPECT_EQ(root.begin().key(), "name");
  // One rotation can be described by many sets of angles; the writer has to give the ones set in
  // code.
  EXPECT_EQ(root["transform"]["rotation"], Json::parse("[10, 200, 30]"));
  const Json& probe = root["components"][0];
  EXPECT_EQ(probe["type"], "Probe");
  // Compared as a double: 0.1f widened to a double is about 0.10000000149, so the writer must
  // shorten it to 0.1 to match.
  EXPECT_EQ(probe["speed"], Json::parse("0.1"));
  EXPECT_EQ(probe["named"], "Hold");
  // The first Link is the one its path finds, so a plain path is enough here.
  EXPECT_EQ(probe["parts"][0], "Root/Link");
  EXPECT_EQ(probe["mesh"]["primitive"], "sphere");
  EXPECT_EQ(probe["material"], "Materials/InGameMaterial_Fade");
}

// Meshes made in code go to files named by their contents: alike meshes share one file, the
// scene names it, and the loaded meshes are the same, each renderer with its own copy.
TEST_F(SceneRoundTripTest, MeshesMadeInCodeCanBeWrittenAsSharedFiles) {
  Scene& built = engine_.newScene("Built");
  Probe* probes[3];
  for (int i = 0; i < 3; ++i) {
    probes[i] = &built.createObject("Piece" + std::to_string(i)).addComponent<Probe>();
    probes[i]->mesh = Mesh::quad({2, 3});
  }
  // Piece0 and Piece1 now differ in this flag alone. It must stay out of the file's name and
  // contents, or the two could not share a file.
  probes[0]->mesh->dynamic = true;
  probes[2]->mesh->setColor({10, 20, 30, 40});
  SceneWriter writer(registry_, resources_);
  // Has to come before write(), since it switches the writer to putting mesh data in files under
  // the given root, in the folder "meshes".
  writer.writeMeshFiles(resources_.root(), "meshes");
  std::string error;
  ASSERT_TRUE(writer.write(built, scenePath("Shared"), &error)) << error;

  std::ifstream in(scenePath("Shared"));
  const Json j = Json::parse(in);
  const auto fileOf = [&](int i) { return j["objects"][i]["components"][0]["mesh"]; };
  EXPECT_EQ(fileOf(0)["dynamic"], true);
  EXPECT_EQ(fileOf(0)["file"], fileOf(1)["file"]);
  EXPECT_NE(fileOf(0)["file"], fileOf(2)["file"]);
  EXPECT_FALSE(fileOf(1).contains("positions"));
  // Counts the folder's entries: three meshes with two different contents must leave exactly two
  // files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(resources_.root()) / "meshes"),
                          std::filesystem::directory_iterator{}),
            2);

  Scene* copy = loadScene("Shared");
  ASSERT_NE(copy, nullptr);
  for (int i = 0; i < 3; ++i) {
    const Mesh& read = *copy->find("Piece" + std::to_string(i))->getComponent<Probe>()->mesh;
    EXPECT_EQ(read.positions, probes[i]->mesh->positions);
    EXPECT_EQ(read.colors, probes[i]->mesh->colors);
    EXPECT_EQ(read.dynamic, i == 0);
  }
  // Compares pointers, not contents. One shared Mesh could not be dynamic for Piece0 and not
  // dynamic for Piece1.
  EXPECT_NE(copy->find("Piece0")->getComponent<Probe>()->mesh, copy->find("Piece1")->getComponent<Probe>()->mesh);
}

}  // namespace
}  // namespace scenetest
