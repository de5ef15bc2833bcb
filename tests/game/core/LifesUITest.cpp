/*
 * Steps a world through the life icons' tweens and samples alpha, scale and colour at chosen
 * moments: the fade-in at level start, the pop and fade of a lost life, hiding, and a restart. The
 * sample times are tied to those tweens, so changing a delay or duration there can move the
 * expected values. An icon at rest has scale 1.8 and green 200/255.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiImage.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

const platform::UiImage& picture(const TestWorld& world, int icon) {
  return *world.lifes->lifes[static_cast<std::size_t>(icon)]->getComponent<platform::UiImage>();
}
float alpha(const TestWorld& world, int icon) { return picture(world, icon).alpha(); }
float scale(const TestWorld& world, int icon) {
  return world.lifes->lifes[static_cast<std::size_t>(icon)]->transform().localScale().x;
}

TEST(LifesRow, ShowsAsManyIconsAsTheLevelHasLives) {
  TestWorld world(atLevel(19));
  world.startLevel();

  world.seconds(0.15f);
  EXPECT_FLOAT_EQ(alpha(world, 0), 0);
  EXPECT_FLOAT_EQ(scale(world, 0), 1.8f);
  world.seconds(1.1f);
  EXPECT_FLOAT_EQ(alpha(world, 0), 1);
  EXPECT_FLOAT_EQ(alpha(world, 1), 1);
  // This level gives two lives, so the third icon stays invisible.
  EXPECT_FLOAT_EQ(alpha(world, 2), 0);
}

TEST(LifesRow, LosingALifeEarlyShowsTheRowAndPopsTheLastIcon) {
  TestWorld world(atLevel(19));
  world.startLevel();
  // The row is still fading in here; the loss has to bring it to full alpha within one frame.
  world.seconds(0.5f);

  world.lifes->RemoveLife();
  world.frame();
  EXPECT_FLOAT_EQ(alpha(world, 0), 1);
  world.seconds(0.15f);
  // Icon 1 stands for the second of two lives: it swells from 1.8 to 2.2 and turns red, while icon
  // 0 keeps its size.
  EXPECT_FLOAT_EQ(scale(world, 1), 2.2f);
  EXPECT_EQ(picture(world, 1).color().r, 1);
  EXPECT_EQ(picture(world, 1).color().g, 0);
  EXPECT_FLOAT_EQ(scale(world, 0), 1.8f);
  world.seconds(0.9f);
  EXPECT_FLOAT_EQ(alpha(world, 1), 0);
  EXPECT_FLOAT_EQ(alpha(world, 0), 1);
}

TEST(LifesRow, HidingDuringTheFadeInFadesFromWhereItWas) {
  TestWorld world(atLevel(45));
  world.startLevel();
  world.seconds(0.7f);
  const float halfway = alpha(world, 0);
  // The checks below mean something only if the fade-in is caught midway, neither barely begun nor
  // nearly done.
  ASSERT_GT(halfway, 0.1f);
  ASSERT_LT(halfway, 0.9f);

  world.lifes->HideLifes();
  world.seconds(0.1f);
  // A fade that first jumped to full alpha could still be above the halfway value after 0.1 s.
  EXPECT_LT(alpha(world, 0), halfway);
  world.seconds(0.3f);
  for (int icon = 0; icon < 3; ++icon) EXPECT_FLOAT_EQ(alpha(world, icon), 0);
}

TEST(LifesRow, RestartDuringARemovalResetsTheIconAtOnce) {
  TestWorld world(atLevel(19));
  world.startLevel();
  world.seconds(1.5f);

  world.lifes->RemoveLife();
  world.seconds(0.6f);  // popped, red, fading out
  // Proves the removal is under way, so that the restart has something to undo.
  ASSERT_EQ(picture(world, 1).color().g, 0);
  world.controler->Prepare();
  world.frame();

  EXPECT_FLOAT_EQ(scale(world, 1), 1.8f);
  EXPECT_FLOAT_EQ(alpha(world, 1), 0);
  EXPECT_FLOAT_EQ(picture(world, 1).color().g, 200.f / 255);
  // The removal's fade no longer runs: the icon fades in with the others.
  world.seconds(1.3f);
  EXPECT_FLOAT_EQ(alpha(world, 1), 1);
  EXPECT_FLOAT_EQ(scale(world, 1), 1.8f);
}

}  // namespace
}  // namespace game::testing
