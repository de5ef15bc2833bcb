/*
 * Writes small JSON scenes through the fixture, loads them into the engine and compares the live
 * objects with what the text said. The checks cover references between objects and components,
 * object properties, and meshes and materials named in component fields. Fields are read from
 * Probe, while Marker counts its creations. The last test skips the fixture and runs a SceneLoader
 * directly on a scene from the assets folder.
 */
#include "SceneFixture.hpp"

namespace scenetest {
namespace {

using SceneReferencesTest = SceneFileTest;

// References may point forward, into other roots, by path or by id; they resolve to the objects
// and components made from this same file.
TEST_F(SceneReferencesTest, ResolveByPathAndById) {
  writeScene("Refs", R"({"objects": [
    {"name": "Root", "components": [{"type": "Probe",
        "target": "Root/Hook 2/End",
        "partner": {"id": "far"},
        "parts": ["Root/Hook 2", {"id": "end"}, null, "Other"]}],
     "children": [{"name": "Hook 2", "children": [{"name": "End", "id": "end"}]}]},
    {"name": "Other", "id": "far", "components": [{"type": "Marker"}, {"type": "Probe", "target": "Root"}]}
  ]})");
  Scene* scene = loadScene("Refs");
  ASSERT_NE(scene, nullptr);
  GameObject* root = scene->find("Root");
  GameObject* end = scene->find("Root/Hook 2/End");
  GameObject* other = scene->find("Other");
  // Stops the test here when a path finds nothing, as the lines below dereference all three
  // pointers.
  ASSERT_TRUE(root && end && other);
  const Probe* probe = root->getComponent<Probe>();
  const Probe* otherProbe = other->getComponent<Probe>();
  EXPECT_EQ(probe->target.get(), end);
  // The id "far" belongs to the object Other, whose first component is a Marker. The reference
  // still lands on its Probe, so the field's type picks the component.
  EXPECT_EQ(probe->partner.get(), otherProbe);
  ASSERT_EQ(probe->parts.size(), 4u);
  EXPECT_EQ(probe->parts[0].get(), scene->find("Root/Hook 2"));
  EXPECT_EQ(probe->parts[1].get(), end);
  // A null entry keeps its slot as an empty reference; dropping it would shift "Other" from index
  // 3 to 2.
  EXPECT_FALSE(probe->parts[2]);
  EXPECT_EQ(probe->parts[3].get(), other);
  EXPECT_EQ(otherProbe->target.get(), root);
}

// Two loads of one file are two sets of objects: each refers within its own.
TEST_F(SceneReferencesTest, EachLoadRefersToItsOwnObjects) {
  writeScene("Pair", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "B"}]},
                                     {"name": "B"}]})");
  engine_.loadSceneAsync("Pair");
  engine_.loadSceneAsync("Pair");
  // Both loads are requested before this frame, and this single frame must finish them, since the
  // scenes are counted right after it.
  engine_.runFrame(1.f / 60);
  const std::vector<Scene*> scenes = engine_.loadedScenes();
  ASSERT_EQ(scenes.size(), 2u);
  for (Scene* s : scenes)
    EXPECT_EQ(s->find("A")->getComponent<Probe>()->target.get(), s->find("B"));
}

TEST_F(SceneReferencesTest, ObjectsTakeLayerActiveTransformAndComponentOrder) {
  writeScene("Props", R"({"objects": [{"name": "Root", "layer": 5, "active": false,
      "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
      "components": [{"type": "Marker"}, {"type": "Probe", "enabled": false}],
      "children": [{"name": "Tilted", "transform": {"rotation": [0, 0, 0.7071068, 0.7071068]}}]}]})");
  Scene* scene = loadScene("Props");
  ASSERT_NE(scene, nullptr);
  GameObject* root = scene->find("Root");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(root->transform().localPosition(), Vec3(1, 2, 3));
  // Three numbers are Euler angles in degrees: 90 about y turns +Z to (sin 90, 0, cos 90) = (1, 0,
  // 0).
  EXPECT_NEAR(glm::length(root->transform().forward() - Vec3(1, 0, 0)), 0, 1e-5);
  EXPECT_EQ(root->transform().localScale(), Vec3(2));
  ASSERT_EQ(root->components().size(), 2u);
  EXPECT_NE(dynamic_cast<Marker*>(root->components()[0].get()), nullptr);
  EXPECT_FALSE(root->components()[1]->enabled());
  // Inactive: its components wait for activation to be created.
  EXPECT_EQ(Marker::creations, 0);
  root->setActive(true);
  EXPECT_EQ(Marker::creations, 1);
  // Four numbers are a quaternion with w last: z = w = 0.7071068 is a turn of 90 degrees about z,
  // which takes up (0, 1, 0) to (-1, 0, 0).
  const Vec3 tiltedUp = scene->find("Root/Tilted")->transform().localRotation() * kUp();
  EXPECT_NEAR(glm::length(tiltedUp - Vec3(-1, 0, 0)), 0, 1e-5);
}

TEST_F(SceneReferencesTest, MeshesFromPrimitivesAndFilesAndMaterialsByPath) {
  writeFile("Wedge.json", R"({"positions": [[0, 0, 0], [1, 0, 0], [0, 1, 0]],
                              "colors": [[255, 0, 0, 255], [0, 255, 0, 255], [0, 0, 255, 255]],
                              "indices": [0, 1, 2]})");
  writeScene("Meshes", R"({"objects": [
    {"name": "Box", "components": [{"type": "Probe", "mesh": {"primitive": "box", "size": [2, 4, 6]},
                                     "material": "Materials/InGameMaterial_Fade"}]},
    {"name": "Pole", "components": [{"type": "Probe",
        "mesh": {"primitive": "cylinder", "radius": 0.25, "length": 3, "sides": 6, "color": [9, 8, 7, 255]}}]},
    {"name": "Wedge", "components": [{"type": "Probe", "mesh": {"file": "Wedge.json"}}]}]})");
  Scene* scene = loadScene("Meshes");
  ASSERT_NE(scene, nullptr);
  const Probe* box = scene->find("Box")->getComponent<Probe>();
  const Probe* pole = scene->find("Pole")->getComponent<Probe>();
  const Probe* wedge = scene->find("Wedge")->getComponent<Probe>();
  // The box size is its full extent, not half of it, so max minus min gives the numbers from the
  // file.
  EXPECT_EQ(box->mesh->boundsMax() - box->mesh->boundsMin(), Vec3(2, 4, 6));
  EXPECT_EQ(box->material, materials_.get("Materials/InGameMaterial_Fade"));
  EXPECT_NEAR(pole->mesh->boundsMax().z - pole->mesh->boundsMin().z, 3, 1e-5);
  // The radius is reached on the x axis only when a corner lies there. With six sides turned by 30
  // degrees, the largest x would be 0.25 * cos 30, about 0.217.
  EXPECT_NEAR(pole->mesh->boundsMax().x, 0.25, 1e-5);
  EXPECT_EQ(pole->mesh->colors.front(), (Color32{9, 8, 7, 255}));
  ASSERT_EQ(wedge->mesh->indices.size(), 3u);
  EXPECT_EQ(wedge->mesh->colors[2], (Color32{0, 0, 255, 255}));
  EXPECT_EQ(wedge->mesh->positions[1], Vec3(1, 0, 0));
}

// The shipped example stays loadable from the assets folder.
TEST(SceneExample, LoadsFromTheAssetsFolder) {
  const ComponentRegistry registry;
  // Built with no arguments, so the example is looked for under the default root and not in a
  // folder prepared by a test.
  SceneResources resources;
  SceneLoader loader(registry, resources);
  Engine engine;
  std::string error;
  EXPECT_TRUE(loader.load(engine.newScene("Example"), resources.root() + "/scenes/Example.json",
                          &error))
      << error;
}

}  // namespace
}  // namespace scenetest
