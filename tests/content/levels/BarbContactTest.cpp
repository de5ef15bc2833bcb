// A cable that ends on a barb reaches the hook only while the barb is there: in Coil the turner
// t holds H's barb and K's chain, so its first tap turns both and every later tap turns K alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/content/levels/ShippedLevels.hpp"

namespace content::testing {
namespace {

platform::Quat turn(const TestWorld& world, const std::string& hook) {
  const platform::GameObject* object = world.levelObject("Hook " + hook);
  EXPECT_NE(object, nullptr) << hook;
  return object ? object->transform().localRotation() : platform::Quat(1, 0, 0, 0);
}

// How far the hook has turned since `from`, in degrees.
float turnedSince(const TestWorld& world, const std::string& hook, const platform::Quat& from) {
  const platform::Quat q = turn(world, hook) * glm::inverse(from);
  return glm::degrees(2 * std::acos(std::min(1.f, std::abs(q.w))));
}

TEST(BarbContact, ATurnTakesTheHookOutOfTheBarbsCable) {
  const std::vector<std::string> order = shippedLevels();
  const auto coil = std::find(order.begin(), order.end(), "Coil");
  ASSERT_NE(coil, order.end());
  TestWorld world(shippedAt(order, static_cast<int>(coil - order.begin()), freshStore("barb-contact")));
  const platform::Quat held = turn(world, "H");
  const platform::Quat chain = turn(world, "K");

  ASSERT_TRUE(world.tap("t"));
  EXPECT_NEAR(turnedSince(world, "H", held), 45, 0.5f) << "the barb's cable turns H";
  EXPECT_NEAR(turnedSince(world, "K", chain), 45, 0.5f);

  ASSERT_TRUE(world.tap("t"));
  EXPECT_NEAR(turnedSince(world, "H", held), 45, 0.5f) << "H's barb left the cable";
  EXPECT_NEAR(turnedSince(world, "K", chain), 90, 0.5f) << "the chain's cable still reaches K";
}

}  // namespace
}  // namespace content::testing
