#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/scene/ScenePrefetcher.hpp"

namespace scenetest {
namespace {

constexpr float kFrame = 1.f / 60;

constexpr const char* kLevel = R"({"objects": [{"name": "Root", "components": [{"type": "Marker"}],
    "children": [{"name": "Hook", "components": [{"type": "Probe", "material": "Materials/Fade",
                   "mesh": {"positions": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "indices": [0, 1, 2]}}]}]}]})";

// Root with `count` children "O0", "O1"... each with a Marker and a child of its own, and after
// them `last`: more objects than the browser's read takes in one frame.
std::string manyObjects(int count, const std::string& last = R"({"name": "Last"})") {
  std::string text = R"({"objects": [{"name": "Root", "children": [)";
  for (int i = 0; i < count; ++i)
    text += R"({"name": "O)" + std::to_string(i) +
            R"(", "components": [{"type": "Marker"}], "children": [{"name": "Inner"}]}, )";
  return text + last + "]}]}";
}
const std::string kLateUnknownComponent =
    manyObjects(300, R"({"name": "Late", "components": [{"type": "Hok"}]})");

// Loads through a prefetcher, as the game does.
class ScenePrefetchTest : public SceneFileTest {
 protected:
  ScenePrefetchTest() : prefetcher_(engine_.addSystem<ScenePrefetcher>(loader_)) {
    engine_.setSceneSource(prefetcher_.source());
    Scene& boot = engine_.newScene("Boot");
    boot.createObject("Camera");
    engine_.finishScene(boot);
  }
  // Asks for the load and runs frames until it is done; the frames it took.
  int load(const std::string& name) {
    const Operation op = engine_.loadSceneAsync(name);
    int frames = 0;
    while (!op->isDone() && frames < 10) {
      engine_.runFrame(kFrame);
      ++frames;
    }
    return frames;
  }
  // The frames run and the time passes as they would while a level counter fades out.
  void fadeOut() {
    for (int i = 0; i < 30; ++i) engine_.runFrame(kFrame);
  }

  ScenePrefetcher& prefetcher_;
};

TEST_F(ScenePrefetchTest, AScenePrefetchedLoadsFromThatReadOnTheFrameItAlwaysDid) {
  writeScene("Level", kLevel);
  prefetcher_.prefetch("Level");
  fadeOut();
  EXPECT_EQ(engine_.findScene("Level"), nullptr);
  EXPECT_EQ(Marker::creations, 0);

  EXPECT_EQ(load("Level"), 1);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
  Scene* scene = engine_.findScene("Level");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Marker::creations, 1);
  // Built whole: the mesh made on the reading thread, the material looked up here.
  const Probe* probe = scene->find("Root/Hook")->getComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(probe->mesh, nullptr);
  EXPECT_EQ(probe->mesh->positions.size(), 3u);
  EXPECT_EQ(probe->material, materials_.get("Materials/Fade"));

  // Used once: the same scene again is read at once, and just as whole.
  engine_.unloadScene(*scene);
  engine_.runFrame(kFrame);
  EXPECT_EQ(load("Level"), 1);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
  EXPECT_EQ(Marker::creations, 2);
}

TEST_F(ScenePrefetchTest, OnlyTheLastSceneAskedForIsKept) {
  writeScene("Six", kLevel);
  writeScene("Seven", kLevel);
  writeScene("Eight", kLevel);
  // Quick steps through the level list: each asks for the next, only the last loads.
  prefetcher_.prefetch("Six");
  prefetcher_.prefetch("Seven");
  engine_.runFrame(kFrame);
  prefetcher_.prefetch("Eight");
  prefetcher_.prefetch("Eight");
  EXPECT_EQ(load("Eight"), 1);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
  // One asked for earlier is read at once when it is loaded after all.
  EXPECT_EQ(load("Seven"), 1);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
  EXPECT_NE(engine_.findScene("Seven"), nullptr);
  EXPECT_EQ(Marker::creations, 2);
}

TEST_F(ScenePrefetchTest, ALoadAskedForAtOnceWaitsForTheReadAndStaysFrameExact) {
  writeScene("Level", kLevel);
  const Operation op = engine_.loadSceneAsync("Level");
  prefetcher_.prefetch("Level");
  engine_.runFrame(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(engine_.findScene("Level"), nullptr);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
}

// Without threads the read goes a part a frame: a load asked for part-way still builds the
// whole file, in its order, on the frame it always did.
TEST_F(ScenePrefetchTest, ALoadAskedForPartWayThroughTheReadBuildsTheWholeFileInOrder) {
  constexpr int kCount = 300;
  for (const int framesBefore : {0, 1, 2, 3, 5, 30}) {
    SCOPED_TRACE(framesBefore);
    const std::string name = "Level" + std::to_string(framesBefore);
    writeScene(name, manyObjects(kCount));
    Marker::creations = 0;
    prefetcher_.prefetch(name);
    for (int i = 0; i < framesBefore; ++i) engine_.runFrame(kFrame);
    EXPECT_EQ(load(name), 1);
    Scene* scene = engine_.findScene(name);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Marker::creations, kCount);
    const auto& children = scene->find("Root")->children();
    ASSERT_EQ(children.size(), std::size_t(kCount) + 1);
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(children[std::size_t(i)]->name(), "O" + std::to_string(i));
      EXPECT_EQ(children[std::size_t(i)]->children().size(), 1u);
    }
    EXPECT_EQ(children.back()->name(), "Last");
    engine_.unloadScene(*scene);
    engine_.runFrame(kFrame);
  }
}

struct BrokenCase {
  const char* name;
  const char* text;  // none: no file
  const char* expected;
};

class BrokenPrefetch : public ScenePrefetchTest, public ::testing::WithParamInterface<BrokenCase> {};

// Read ahead, a bad file still says why in one line, on the load's frame, and nothing of it is
// made.
TEST_P(BrokenPrefetch, GivesOneErrorLineWhenLoadedAndBuildsNothing) {
  const BrokenCase& broken = GetParam();
  if (broken.text) writeScene("Bad", broken.text);
  log::setQuiet(true);
  log::Capture capture;
  prefetcher_.prefetch("Bad");
  fadeOut();
  const std::size_t linesBeforeLoad = capture.lines().size();
  EXPECT_EQ(load("Bad"), 1);
  log::setQuiet(false);

  EXPECT_EQ(linesBeforeLoad, 0u);
  EXPECT_EQ(prefetcher_.loadsReadAhead(), 1);
  EXPECT_EQ(engine_.findScene("Bad"), nullptr);
  EXPECT_EQ(engine_.loadedScenes().size(), 1u);
  EXPECT_EQ(Marker::creations, 0);
  EXPECT_TRUE(engine_.findAll<Component>(true).empty());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_THAT(capture.lines()[0], ::testing::HasSubstr(scenePath("Bad") + ": " + broken.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPrefetch,
    ::testing::Values(
        BrokenCase{"NoFile", nullptr, "cannot open scene file"},
        BrokenCase{"NotJson", R"({"objects": [{"name": "Root",}]})", "parse error"},
        BrokenCase{"UnknownComponent",
                   R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                                   {"name": "Root", "components": [{"type": "Hok"}]}]})",
                   "Root: unknown component \"Hok\""},
        BrokenCase{"BadMesh",
                   R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                                   {"name": "Root", "components": [{"type": "Probe",
                                    "mesh": {"positions": [[0, 0, 0]], "indices": [0, 1, 2]}}]}]})",
                   "Root: component \"Probe\": field \"mesh\": mesh index 1 is out of range"},
        // Found only when the file is built, on the main thread.
        BrokenCase{"UnknownMaterial",
                   R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                                   {"name": "Root", "components": [{"type": "Probe", "material": "Nowhere/Fade"}]}]})",
                   "Root: component \"Probe\": field \"material\": unknown material \"Nowhere/Fade\""},
        BrokenCase{"LateInALargeFile", kLateUnknownComponent.c_str(),
                   "Root/Late: unknown component \"Hok\""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace scenetest
