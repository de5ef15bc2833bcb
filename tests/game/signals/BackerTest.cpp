/*
 * Checks how a number reported to one back-plate spreads to touching plates and antenna partners,
 * and what disappears as a result. Each plate that holds the number strikes it and passes it on; a
 * plate left with no numbers fades out over less than a quarter of a second and its object then
 * turns inactive. The tests therefore report a number, run the frames of the fade and look at
 * which objects are still active. The last groups check what goes with a faded plate: an antenna's
 * relaying and sound, and an extender's piece.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/AntennaPrefab.hpp"
#include "content/prefabs/BackerPrefab.hpp"
#include "content/prefabs/ContactCollider.hpp"
#include "content/prefabs/ExtenderPrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/signals/Antena.hpp"
#include "game/signals/Backer.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "tests/game/signals/SignalFixture.hpp"

namespace game::testing {
namespace {

using content::gridPoint;
using platform::Vec3;

class BackerTest : public SignalFixture {
 protected:
  // The flag is handed on for derived fixtures that need the main scene; plain plate tests run
  // without it.
  explicit BackerTest(bool mainScene = false) : SignalFixture(mainScene) {}
  // A plate at grid x, linked to its neighbours at x - 1 and x + 1 by contact points half way.
  Backer& plate(int x, std::vector<std::int32_t> numbers) {
    // Plates stand two grid steps apart: plate 0 has its right contact point at 1, and plate 1 at
    // 2 has its left one there too. Indices that are not neighbours, such as 0 and 3, leave the
    // plates unlinked.
    auto& o = content::buildBacker(level, nullptr, gridPoint(2 * x, 0, 0), std::move(numbers),
                                   {gridPoint(-1, 0, 0), gridPoint(1, 0, 0)});
    return *o.getComponent<Backer>();
  }
  // Turns false at the end of the fade, not at its start, so a plate still fading counts as shown.
  static bool shown(const Backer& b) { return b.gameObject().activeSelf(); }
  static float alpha(const Backer& b) {
    return b.gameObject().find("Plate")->getComponent<platform::MeshRenderer>()->material()->alpha();
  }
};

TEST_F(BackerTest, GetNumberAnswersOnlyForASingleNumber) {
  Backer& none = plate(0, {});
  Backer& one = plate(3, {3});
  Backer& two = plate(6, {3, 5});
  load();
  platform::log::Capture log;

  // 999 is the answer both for no number and for several, but only several are logged. The check
  // that nothing was logged must come before two.GetNumber(), which writes the message.
  EXPECT_EQ(none.GetNumber(), 999);
  EXPECT_EQ(one.GetNumber(), 3);
  EXPECT_FALSE(log.contains("First Cable has more than one number"));
  EXPECT_EQ(two.GetNumber(), 999);
  EXPECT_TRUE(log.contains("First Cable has more than one number"));
}

struct Chain {
  // Becomes part of the test's name, so it must be unique among the rows and made of letters and
  // digits.
  std::string name;
  std::vector<std::vector<std::int32_t>> numbers;  // plates in a row, neighbours linked
  // One entry for each plate in `numbers`, at the same index.
  std::vector<bool> goneAfterReportOf3;
};

class BackerChainTest : public BackerTest, public ::testing::WithParamInterface<Chain> {};

// Plate 0 is the first back-plate of a hook; the hook reports 3 to it.
TEST_P(BackerChainTest, NumberTravelsOnlyThroughPlatesThatHoldIt) {
  std::vector<Backer*> plates;
  for (std::size_t i = 0; i < GetParam().numbers.size(); ++i)
    plates.push_back(&plate(static_cast<int>(i), GetParam().numbers[i]));
  load();
  frames(1);

  // Each row starts with a plate holding a single 3, so GetNumber() gives 3 here rather than 999.
  plates[0]->BackHit(plates[0]->GetNumber());
  // After 0.1 s the fades are still running, so even plates that will go are active; by 0.25 s
  // they have ended.
  seconds(0.1f);
  for (const Backer* b : plates) EXPECT_TRUE(shown(*b));
  seconds(0.15f);

  for (std::size_t i = 0; i < plates.size(); ++i)
    EXPECT_EQ(!shown(*plates[i]), GetParam().goneAfterReportOf3[i]) << "plate " << i;
}

// In the shared row the middle plate strikes 3, keeps 5 and stays, yet the third plate still goes.
// In the repeats row one report strikes one of the two 3s, so the other keeps the plate.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackerChainTest,
    ::testing::Values(Chain{"Alone", {{3}}, {true}},
                      Chain{"PassedOn", {{3}, {3}, {3}}, {true, true, true}},
                      Chain{"SharedStrikesAndPassesOn", {{3}, {3, 5}, {3}}, {true, false, true}},
                      Chain{"StoppedByAPlateWithout", {{3}, {5}, {3}}, {true, false, false}},
                      Chain{"RepeatsStruckOnce", {{3}, {3, 3}}, {true, false}}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(BackerTest, SharedPlateFadesOnlyWithItsLastNumber) {
  Backer& three = plate(0, {3});
  Backer& shared = plate(1, {3, 5});
  Backer& five = plate(2, {5});
  load();
  frames(1);

  three.BackHit(3);
  seconds(0.5f);
  EXPECT_FALSE(shown(three));
  EXPECT_TRUE(shown(shared));
  // Full opacity after half a second shows that losing one of two numbers starts no fade at all.
  EXPECT_FLOAT_EQ(alpha(shared), 1.f);
  EXPECT_EQ(shared.numbers, (std::vector<std::int32_t>{5}));

  // The 5 comes in from the other side, through the contact point between plates 1 and 2.
  five.BackHit(5);
  seconds(0.1f);
  EXPECT_GT(alpha(shared), 0.f);
  EXPECT_LT(alpha(shared), 1.f);
  seconds(0.15f);
  EXPECT_FALSE(shown(shared));
  EXPECT_FALSE(shown(five));
}

TEST_F(BackerTest, NumberAtAnAntennaReachesItsPartnersPlatesLinedUpOrNot) {
  Backer& first = plate(0, {3});
  auto antenna = [&](const Vec3& at, std::vector<Vec3> points) -> Backer& {
    auto& o = content::buildAntenna(level, nullptr,
                                    {AntenaType::Perspective, at, {}, std::move(points), {3}});
    return *o.getComponent<Backer>();
  };
  // The first plate's right contact point sits on the near antenna's back-plate contact point.
  Backer& near = antenna(gridPoint(2, 0, 0), {gridPoint(-1, 0, 0)});
  // It has no contact points and lies off every axis through the near antenna, so the number can
  // reach it only through the antennas' partnership.
  Backer& far = antenna(gridPoint(10, 5, 3), {});
  load();
  frames(1);

  first.BackHit(3);
  seconds(0.25f);

  EXPECT_FALSE(shown(near));
  EXPECT_FALSE(shown(far));
}

class FadedAntennaTest : public BackerTest {
 protected:
  // The main scene is present: perspective antennas play their sounds.
  FadedAntennaTest() : BackerTest(true) {}
  // The antenna's cable is the single point at its position, so any cable ending at `at` touches
  // it.
  Antena& station(AntenaType type, const Vec3& at, std::vector<std::int32_t> numbers) {
    return *content::buildAntenna(level, nullptr, {type, at, {Vec3(0)}, {}, std::move(numbers)})
                .getComponent<Antena>();
  }
};

TEST_F(FadedAntennaTest, PassesNoSignalOnceItsPlateHasFaded) {
  // The two hold different numbers, so striking 8 fades the receiver while the sender keeps its
  // plate.
  station(AntenaType::One, gridPoint(0, 0, 0), {7});
  Antena& receiver = station(AntenaType::One, gridPoint(0, 0, 4), {8});
  Cable& feed = cable({gridPoint(0, -1, 0), gridPoint(0, 0, 0)});
  Cable& beyond = cable({gridPoint(0, 0, 4), gridPoint(0, -1, 4)});
  load();
  feed.Hit(SignalType::Retract);
  ASSERT_TRUE(beyond.IsUsed());

  receiver.ReceiveBacker(8);
  // Also long enough for a physics step to clear the used marks; without that, `beyond` would
  // still be marked from the first hit.
  seconds(0.25f);
  ASSERT_FALSE(receiver.gameObject().activeSelf());
  feed.Hit(SignalType::Retract);

  EXPECT_FALSE(beyond.IsUsed());
}

TEST_F(FadedAntennaTest, StopsItsConnectedSoundWhenItsPlateHasFaded) {
  station(AntenaType::Perspective, gridPoint(0, 0, 0), {7});
  Antena& receiver = station(AntenaType::Perspective, gridPoint(0, 0, 4), {8});
  lookAlong(Vec3(0, 0, 1));
  load();
  frames(1);
  std::vector<platform::SoundHandle> connected;
  for (const platform::AudioEvent& e : audio.events())
    if (e.name == "connector-connected") connected.push_back(e.handle);
  ASSERT_EQ(connected.size(), 2u);  // the sender's, then the receiver's
  ASSERT_TRUE(audio.isPlaying(connected[1]));

  // The view stays along z, so the sound must stop because of the fade and not because the pair
  // went out of line.
  receiver.ReceiveBacker(8);
  seconds(0.25f);

  EXPECT_FALSE(receiver.gameObject().activeSelf());
  EXPECT_FALSE(audio.isPlaying(connected[1]));
}

class ExtenderTest : public BackerTest {
 protected:
  // A switcher button at the origin whose extender reaches to `tip`.
  platform::GameObject& switcherWithExtender(const Vec3& tip) {
    // Part gives the switcher a collider, so a tip near the origin meets the button it belongs to.
    auto& button = level.createObject("Switcher");
    button.addComponent<Switcher>();
    auto& part = level.createObject("Part", &button);
    content::addBoxCollider(part, 7, Vec3(0.3f));
    return content::buildExtender(level, button, Vec3(0), tip);
  }
};

TEST_F(ExtenderTest, TipTouchingNothingButItsSwitcherHidesItsPiece) {
  // The tip ends beside the switcher's own collider and so finds nothing else to connect to.
  auto& alone = switcherWithExtender(Vec3(0.1f, 0, 0));
  load();
  frames(1);

  EXPECT_FALSE(alone.activeSelf());
}

TEST_F(ExtenderTest, TipTouchingOnlyAStarterHidesItsPiece) {
  auto& extender = switcherWithExtender(gridPoint(2, 0, 0));
  auto& starter = level.createObject("Starter");
  starter.transform().setPosition(gridPoint(2, 0, 0));
  starter.addComponent<Starter>();
  // The collider puts the starter within the tip's reach, so the piece hides although it does
  // touch something.
  content::addBoxCollider(starter, 7);
  load();
  frames(1);

  EXPECT_FALSE(extender.activeSelf());
}

TEST_F(ExtenderTest, TipOnABackPlateStaysAndGoesWithThePlate) {
  // The plate at 4 has its contact point at 3, exactly where the tip ends. The extender is given
  // no number of its own; it goes because the plate it rests on goes.
  auto& extender = switcherWithExtender(gridPoint(3, 0, 0));
  Backer& plate = *content::buildBacker(level, nullptr, gridPoint(4, 0, 0), {3},
                                        {gridPoint(-1, 0, 0)})
                       .getComponent<Backer>();
  load();
  frames(1);
  ASSERT_TRUE(extender.activeSelf());

  plate.BackHit(3);
  seconds(0.25f);

  EXPECT_FALSE(extender.activeSelf());
  EXPECT_FALSE(shown(plate));
}

}  // namespace
}  // namespace game::testing
