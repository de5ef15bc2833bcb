#include <gtest/gtest.h>

#include "game/levels/LevelLabel.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

// The corner number follows the level being played and shows only as far as the level shows.
TEST(LevelLabel, ShowsThePlayedLevelAndGoesWithItInTransitions) {
  TempFolder folder;
  TestWorld world(counterOver(folder.path(), levelNames(6)));
  world.settings.set("current", 2);
  world.settings.set("max", 4);
  platform::GameObject& labelObject = world.main.createObject("Label");
  auto& label = labelObject.addComponent<platform::UiText>();
  labelObject.addComponent<LevelLabel>();
  world.start();
  world.frame();
  EXPECT_FLOAT_EQ(label.alpha(), 0);  // covered until the level is ready
  world.settle();
  EXPECT_EQ(label.text(), "3");
  EXPECT_FLOAT_EQ(label.alpha(), 1);

  world.clickRight();
  world.frame();
  EXPECT_FLOAT_EQ(label.alpha(), 0);
  EXPECT_EQ(label.text(), "3");  // the big number shows the step meanwhile
  world.seconds(1.7f);
  world.settle();
  EXPECT_EQ(label.text(), "4");
  EXPECT_FLOAT_EQ(label.alpha(), 1);
}

}  // namespace
}  // namespace game::testing
