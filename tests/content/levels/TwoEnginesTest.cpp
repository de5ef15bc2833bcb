// Two games side by side in one process, each on its own engine and level: nothing one does is
// seen by the other (screen size, change counters, the controller, lives, hooks, the shared
// materials).
#include <gtest/gtest.h>

#include "game/ui/NightModeManager.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/content/levels/ShippedLevels.hpp"

namespace content::testing {
namespace {

TEST(TwoEngines, PlayOnDifferentLevelsWithoutSeeingEachOther) {
  const std::vector<std::string> order = shippedLevels();
  TestWorld first(shippedAt(order, 1, freshStore("two-engines-first")));   // Order
  TestWorld second(shippedAt(order, 5, freshStore("two-engines-second")));  // Apart
  ASSERT_NE(first.engine.findScene("Order"), nullptr);
  ASSERT_EQ(first.engine.findScene("Apart"), nullptr);
  ASSERT_NE(second.engine.findScene("Apart"), nullptr);

  EXPECT_EQ(game::GameControler::Get(first.engine), first.controler);
  EXPECT_EQ(game::GameControler::Get(second.engine), second.controler);

  second.input.setScreenSize(540, 960);
  EXPECT_EQ(first.engine.screen().width(), TestWorld::kScreen);
  EXPECT_EQ(first.engine.screen().height(), TestWorld::kScreen);

  // The second's trap costs it a life; the first keeps all of its own.
  const int firstLives = first.controler->GetLifes();
  const int secondLives = second.controler->GetLifes();
  const std::uint64_t firstMoves = first.engine.transformChanges();
  const std::uint64_t firstUi = first.engine.uiChanges();
  ASSERT_TRUE(second.tap("ab"));
  EXPECT_EQ(second.controler->GetLifes(), secondLives - 1);
  EXPECT_EQ(first.controler->GetLifes(), firstLives);
  EXPECT_EQ(first.engine.transformChanges(), firstMoves) << "the second's moves counted in the first";
  EXPECT_EQ(first.engine.uiChanges(), firstUi) << "the second's lives row counted in the first";

  // The first's solution clears its level; the second's hooks stay, and it rests undisturbed.
  const int secondHooks = second.hooksLeft();
  const std::uint64_t secondMoves = second.engine.transformChanges();
  ASSERT_TRUE(first.tap("b"));
  ASSERT_TRUE(first.tap("a"));
  EXPECT_EQ(first.hooksLeft(), 0);
  EXPECT_EQ(second.hooksLeft(), secondHooks);
  EXPECT_EQ(second.engine.transformChanges(), secondMoves);
  EXPECT_EQ(second.engine.screen().width(), 540);
}

// Night mode tones the pieces' shared materials: only those of its own engine.
TEST(TwoEngines, NightModeTonesOnlyItsOwnEnginesMaterials) {
  const std::vector<std::string> order = shippedLevels();
  TestWorld first(shippedAt(order, 1, freshStore("two-engines-night-first")));
  TestWorld second(shippedAt(order, 1, freshStore("two-engines-night-second")));
  const auto secondOpaque = second.controler->GetOpaque();
  ASSERT_NE(first.controler->GetOpaque(), secondOpaque);
  const platform::Color before = secondOpaque->color();
  std::vector<platform::MeshRenderer*> drawnOpaque;
  for (platform::MeshRenderer* renderer : second.engine.findAll<platform::MeshRenderer>())
    if (renderer->sharedMaterial() == secondOpaque) drawnOpaque.push_back(renderer);
  ASSERT_FALSE(drawnOpaque.empty()) << "the second's level draws with its opaque material";

  auto& night = first.controler->gameObject().addComponent<game::NightModeManager>();
  night.piecesByNight = {0.25f, 0.5f, 0.75f, 1};
  night.SetNightMode(true, true);
  first.seconds(0.5f);
  second.seconds(0.5f);

  EXPECT_EQ(first.controler->GetOpaque()->color(), night.piecesByNight);
  EXPECT_EQ(secondOpaque->color(), before) << "the first's night mode toned the second's pieces";
  for (platform::MeshRenderer* renderer : drawnOpaque)
    EXPECT_EQ(renderer->sharedMaterial()->color(), before) << renderer->gameObject().path();
}

}  // namespace
}  // namespace content::testing
