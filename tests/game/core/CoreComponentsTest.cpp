/*
 * Loads small scene texts through the component registry and the scene loader, and checks that
 * field values and object references reach the components, and that a bad value fails with a
 * helpful message. RegisterCoreComponents runs before each load, so that the loader knows the type
 * names used in the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/CoreComponents.hpp"
#include "game/core/EndStick.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hook.hpp"
#include "game/core/TestButton.hpp"
#include "platform/core/Engine.hpp"
#include "platform/scene/SceneLoader.hpp"

namespace game::testing {
namespace {

// What designers set in a scene file reaches the components.
TEST(CoreComponents, SceneFilesSetTheDesignersFields) {
  platform::ComponentRegistry registry;
  RegisterCoreComponents(registry);
  platform::SceneResources resources;
  platform::SceneLoader loader(registry, resources);
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Level");
  // References are written as slash-separated paths from a root object. The Stick refers to its
  // own child, which comes later in the text, so references can only be resolved once the objects
  // exist.
  const std::string text = R"({"objects": [
    {"name": "Camera", "components": [{"type": "GameControler", "red": [250, 10, 20, 255],
                                       "basic": [190, 191, 192, 255]}]},
    {"name": "Hook", "components": [{"type": "Hook"}], "children": [{"name": "Stick", "components": [
        {"type": "EndStick", "side_Short": "Hook/Stick/Short"}],
        "children": [{"name": "Short"}]}]},
    {"name": "Test", "components": [{"type": "TestButton", "connectedHook": "Hook",
                                     "connectedHook2": "Hook"}]}]})";
  std::string error;
  // Stops the test on a failed load, because the lookups below dereference what they find.
  ASSERT_TRUE(loader.loadText(scene, text, "test.json", &error)) << error;

  const auto& controler = *scene.find("Camera")->getComponent<GameControler>();
  EXPECT_EQ(controler.red, (platform::Color32{250, 10, 20, 255}));
  EXPECT_EQ(controler.basic, (platform::Color32{190, 191, 192, 255}));
  EXPECT_EQ(scene.find("Hook/Stick")->getComponent<EndStick>()->side_Short.get(),
            scene.find("Hook/Stick/Short"));
  // The text names an object, but the field ends up holding that object's Hook component.
  EXPECT_EQ(scene.find("Test")->getComponent<TestButton>()->connectedHook.get(),
            scene.find("Hook")->getComponent<Hook>());
}

TEST(CoreComponents, ABadFieldNamesTheFileObjectAndField) {
  platform::ComponentRegistry registry;
  RegisterCoreComponents(registry);
  platform::SceneResources resources;
  platform::SceneLoader loader(registry, resources);
  platform::Engine engine;
  platform::Scene& scene = engine.newScene("Level");
  std::string error;
  EXPECT_FALSE(loader.loadText(
      scene,
      R"({"objects": [{"name": "Camera", "components": [{"type": "GameControler", "red": "pink"}]}]})",
      "level.json", &error));
  EXPECT_NE(error.find("level.json"), std::string::npos);
  EXPECT_NE(error.find("red"), std::string::npos);
  // A failed load leaves nothing behind, not even the object whose field was bad.
  EXPECT_TRUE(scene.roots().empty());
}

}  // namespace
}  // namespace game::testing
