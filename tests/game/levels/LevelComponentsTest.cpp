/*
 * Loads a scene from JSON text and checks that component fields arrive with the values written
 * there. The fixture registers the camera and level components first, because the loader looks up
 * each "type" in that registry, and every object then lands in the one scene the test inspects.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/camera/ArcBall.hpp"
#include "game/camera/CameraComponents.hpp"
#include "game/levels/LevelComponents.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/iconSetting.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scene/SceneLoader.hpp"

namespace game::testing {
namespace {

class LevelComponentsTest : public ::testing::Test {
 protected:
  LevelComponentsTest() {
    RegisterCameraComponents(registry);
    RegisterLevelComponents(registry);
  }
  bool read(const std::string& text, std::string* error) {
    return platform::SceneLoader(registry, resources).loadText(scene, text, "main.json", error);
  }
  // The scene reference below points into this engine, so the engine has to be declared, and
  // thereby constructed, first.
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Main");
  platform::ComponentRegistry registry;
  platform::SceneResources resources;
};

TEST_F(LevelComponentsTest, SceneFileSetsTheLevelListTheCameraRadiusAndTheIconPartners) {
  std::string error;
  ASSERT_TRUE(read(R"({"objects": [
      {"name": "Camera", "components": [{"type": "ArcBall", "radius": 7}]},
      {"name": "Levels", "components": [{"type": "LevelManager", "scenes": ["Tutorial", "Two"]}]},
      {"name": "Icon", "components": [{"type": "iconSetting", "levelManager": "Levels",
                                        "ads": "ui/ads.png", "noAds": "ui/arrow.png"}]},
      {"name": "Level", "components": [{"type": "LevelContainer", "disableArcball": true}]}]})",
                   &error))
      << error;

  EXPECT_FLOAT_EQ(scene.find("Camera")->getComponent<ArcBall>()->radius, 7);
  const LevelManager* levels = scene.find("Levels")->getComponent<LevelManager>();
  EXPECT_EQ(levels->scenes, (std::vector<std::string>{"Tutorial", "Two"}));
  const iconSetting* icon = scene.find("Icon")->getComponent<iconSetting>();
  // The file names only the object "Levels"; the loader has to turn that name into a reference to
  // the LevelManager component on it.
  EXPECT_EQ(icon->levelManager.get(), levels);
  EXPECT_EQ(icon->ads, "ui/ads.png");
  EXPECT_TRUE(scene.find("Level")->getComponent<LevelContainer>()->disableArcball);
}

}  // namespace
}  // namespace game::testing
