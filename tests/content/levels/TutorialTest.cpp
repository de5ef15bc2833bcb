// The first level as a player meets it: the ring behind the button pulses, the title breathes,
// and tapping across the title plays a rising scale of chimes.
#include <gtest/gtest.h>

#include "tests/content/levels/ShippedLevels.hpp"

namespace content::testing {
namespace {

class TutorialTest : public ::testing::Test {
 protected:
  TestWorld world{shippedAt(shippedLevels(), 0, freshStore("tutorial"))};
};

TEST_F(TutorialTest, TheRingBehindTheButtonSwellsAndTheTitleBreathes) {
  platform::GameObject* ring = world.levelObject("Pulse");
  platform::GameObject* title = world.levelObject("Title");
  ASSERT_TRUE(ring && title);
  const float ringBefore = ring->transform().localScale().x;
  const float titleBefore = title->transform().localScale().x;
  world.seconds(0.5f);
  EXPECT_NE(ring->transform().localScale().x, ringBefore);
  EXPECT_GT(title->transform().localScale().x, titleBefore);
}

TEST_F(TutorialTest, TappingAcrossTheTitlePlaysARisingScale) {
  platform::GameObject* title = world.levelObject("Title");
  ASSERT_TRUE(title);
  world.audio.clear();
  for (const auto& letter : title->children()) ASSERT_TRUE(world.tap(letter.get()));
  std::vector<std::string> chimes;
  for (const std::string& group : world.audio.playedGroups())
    if (group.starts_with("lumo-")) chimes.push_back(group);
  EXPECT_EQ(chimes, (std::vector<std::string>{"lumo-a", "lumo-b", "lumo-c", "lumo-d", "lumo-a",
                                               "lumo-e"}));
}

}  // namespace
}  // namespace content::testing
