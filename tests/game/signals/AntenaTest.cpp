/*
 * Drives antennas through cables and checks where a signal comes out, how the antenna looks and
 * which sounds it plays. A test builds its stations and a feed cable, loads the level and then
 * hits the feed; the used mark on a station's plugged cable tells whether the signal got there.
 * Zero, One and Two antennas link by kind, while perspective ones link when the view lines them
 * up, so those tests turn the camera and run a frame before they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/AntennaPrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "game/signals/Antena.hpp"
#include "platform/core/Log.hpp"
#include "tests/game/signals/SignalFixture.hpp"

namespace game::testing {
namespace {

using content::gridPoint;
using platform::AudioEvent;
using platform::Vec3;

// An antenna whose own cable leaves it along +y, with a cable plugged into the end of that.
struct Station {
  Antena* antena;
  // Starts at the outer end of the antenna's own cable, so its used mark shows that a signal left
  // there.
  Cable* plugged;
};

class AntenaTest : public SignalFixture {
 protected:
  // With `mainScene` true, perspective antennas are expected to play their connector sounds; with
  // false they must stay silent.
  explicit AntenaTest(bool mainScene = false) : SignalFixture(mainScene) {}
  // At grid (4, 0, 0) the antenna's cable runs up to (4, 1, 0) and the plugged one from there to
  // (4, 2, 0). A feed that ends at `position` thus touches the antenna's cable but not the plugged
  // one.
  Station station(AntenaType type, const Vec3& position) {
    auto& root = content::buildAntenna(level, nullptr,
                                       {type, position, {Vec3(0), gridPoint(0, 1, 0)}, {}, {}});
    Cable& plugged = cable({position + gridPoint(0, 1, 0), position + gridPoint(0, 2, 0)});
    return {root.getComponent<Antena>(), &plugged};
  }
  // Counts from the last audio.clear(), so a test clears first to count the stops of one step.
  int stops() const {
    int n = 0;
    for (const AudioEvent& e : audio.events()) n += e.kind == AudioEvent::Kind::Stop;
    return n;
  }
};

// Stations of `kinds` four steps apart, and a cable feeding the first of the kind under test.
class ChannelTest : public AntenaTest, public ::testing::WithParamInterface<AntenaType> {
 protected:
  // Call it once and before load(): it fills `stations` in the order of `kinds`, and the tests
  // compare the two by index. For Two the sender is index 2, so the feed runs from (8, -1, 0) to
  // (8, 0, 0).
  Cable& feedFirstOfTheKind() {
    for (std::size_t i = 0; i < kinds.size(); ++i)
      stations.push_back(station(kinds[i], gridPoint(4 * static_cast<int>(i), 0, 0)));
    // This search has no bound of its own, so each value given to the suite must occur in `kinds`.
    std::size_t sender = 0;
    while (kinds[sender] != GetParam()) ++sender;
    return cable({gridPoint(4 * static_cast<int>(sender), -1, 0), gridPoint(4 * static_cast<int>(sender), 0, 0)});
  }
  // Each kind appears twice: a sender has one partner, and the other four stations would show a
  // leak into another channel.
  std::vector<AntenaType> kinds{AntenaType::Zero, AntenaType::One, AntenaType::Two,
                                AntenaType::One,  AntenaType::Zero, AntenaType::Two};
  std::vector<Station> stations;
};

// A signal into one antenna of a channel comes out of every other antenna of that channel only.
TEST_P(ChannelTest, ReachesOnlyAntennasOfTheSameKind) {
  Cable& feed = feedFirstOfTheKind();
  load();

  feed.Hit(SignalType::Retract);

  // The sender's own cable hears it too: the partner's plugged cable touches the partner's cable,
  // which sends it back over the channel.
  for (std::size_t i = 0; i < stations.size(); ++i)
    EXPECT_EQ(stations[i].plugged->IsUsed(), kinds[i] == GetParam()) << "antenna " << i;
}

// What a held button would light is what its signal then runs along, through the channel too.
TEST_P(ChannelTest, ReachGathersTheCablesAHitRunsAlong) {
  Cable& feed = feedFirstOfTheKind();
  load();

  SignalReach reach;
  feed.Reach(reach);
  feed.Hit(SignalType::Retract);

  // This compares both ways for the plugged cables; the loop after it also checks whatever else
  // the reach gathered, such as cables between them.
  for (std::size_t i = 0; i < stations.size(); ++i)
    EXPECT_EQ(reach.Has(stations[i].plugged), stations[i].plugged->IsUsed()) << "antenna " << i;
  for (const Cable* reached : reach.cables) EXPECT_TRUE(reached->IsUsed());
}

// Perspective is left out because its link depends on the view, which these tests do not set.
INSTANTIATE_TEST_SUITE_P(Kinds, ChannelTest,
                         ::testing::Values(AntenaType::Zero, AntenaType::One, AntenaType::Two));

TEST_F(AntenaTest, ReceivingPulsesTheBodyAndSettlesBack) {
  station(AntenaType::One, gridPoint(0, 0, 0));
  Station to = station(AntenaType::One, gridPoint(4, 0, 0));
  Cable& feed = cable({gridPoint(0, -1, 0), gridPoint(0, 0, 0)});
  load();
  const platform::Transform& body = to.antena->gameObject().find("Look")->transform();

  feed.Hit(SignalType::Retract);
  frames(1);  // the pulse starts at this frame's tween update
  float largest = 0;
  // Sampling each frame catches the peak wherever it falls; the window also outlasts the pulse, so
  // the scale must be back at exactly 1 after it.
  for (int i = 0; i < 15; ++i) {  // 0.25 s
    frames(1);
    largest = std::max(largest, body.localScale().x);
  }

  EXPECT_NEAR(largest, 1.25f, 0.01f);
  EXPECT_FLOAT_EQ(body.localScale().x, 1.f);
}

class PerspectiveTest : public AntenaTest {
 protected:
  PerspectiveTest() : AntenaTest(true) {}
};

TEST_F(PerspectiveTest, ConnectsOnlyWhileLinedUpWithItsSounds) {
  Station near = station(AntenaType::Perspective, gridPoint(0, 0, 0));
  Station far = station(AntenaType::Perspective, gridPoint(0, 0, 6));
  Cable& feed = cable({gridPoint(0, -1, 0), gridPoint(0, 0, 0)});
  // The antennas lie six steps apart along z, so a view along x does not line them up and one
  // along z does.
  lookAlong(Vec3(1, 0, 0));
  load();
  frames(1);

  feed.Hit(SignalType::Retract);
  EXPECT_FALSE(far.plugged->IsUsed());
  EXPECT_TRUE(audio.playedGroups().empty());
  const platform::Transform& dot = near.antena->gameObject().find("InsideDot")->transform();
  EXPECT_FLOAT_EQ(dot.localScale().x, 0.4f);

  // The first hit left the feed used; a physics step clears that mark, so the second hit can pass.
  untilPhysicsStep();
  lookAlong(Vec3(0, 0, 1));
  frames(1);
  EXPECT_TRUE(near.antena->InContact());
  // Both antennas play their own plug and connected sounds, hence the pair appears twice.
  EXPECT_EQ(audio.playedGroups(), (std::vector<std::string>{"connector-plug", "connector-connected",
                                               "connector-plug", "connector-connected"}));
  feed.Hit(SignalType::Retract);
  EXPECT_TRUE(far.plugged->IsUsed());
  seconds(0.2f);
  EXPECT_FLOAT_EQ(dot.localScale().x, 1.f);

  audio.clear();
  lookAlong(Vec3(0, 1, 0));
  frames(1);
  EXPECT_FALSE(near.antena->InContact());
  EXPECT_TRUE(near.antena->connectedAntenas.empty());
  EXPECT_EQ(audio.playedGroups(), (std::vector<std::string>{"connector-unplug", "connector-unplug"}));
  // One stop for each antenna's connected sound.
  EXPECT_EQ(stops(), 2);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(dot.localScale().x, 0.4f);
}

TEST_F(PerspectiveTest, KeepsEarlierPartnersUntilNoneIsInLine) {
  Station centre = station(AntenaType::Perspective, gridPoint(0, 0, 0));
  Station east = station(AntenaType::Perspective, gridPoint(6, 0, 0));
  Station south = station(AntenaType::Perspective, gridPoint(0, 0, -6));
  Cable& feed = cable({gridPoint(0, -1, 0), gridPoint(0, 0, 0)});
  // Along x, centre and east are in line; along z, centre and south are.
  lookAlong(Vec3(1, 0, 0));
  load();
  frames(1);

  lookAlong(Vec3(0, 0, 1));  // east leaves the line, south comes into it, in one frame
  frames(1);
  ASSERT_TRUE(centre.antena->InContact());
  // East stays a partner although it has left the line, because south keeps the centre in contact.
  // The list is emptied once no partner is in line, as the view along y shows below.
  ASSERT_EQ(centre.antena->connectedAntenas.size(), 2u);

  feed.Hit(SignalType::Retract);
  EXPECT_TRUE(east.plugged->IsUsed());
  EXPECT_TRUE(south.plugged->IsUsed());

  audio.clear();
  lookAlong(Vec3(0, 1, 0));
  frames(1);
  EXPECT_TRUE(centre.antena->connectedAntenas.empty());
  EXPECT_EQ(audio.playedGroups().front(), "connector-unplug");
}

TEST_F(AntenaTest, PerspectiveAntennasStaySilentWithoutTheMainScene) {
  station(AntenaType::Perspective, gridPoint(0, 0, 0));
  station(AntenaType::Perspective, gridPoint(0, 0, 6));
  // The pair is lined up first and then parted, so both the connecting and the disconnecting
  // sounds get their chance to be heard.
  lookAlong(Vec3(0, 0, 1));
  load();
  frames(2);
  lookAlong(Vec3(1, 0, 0));
  frames(2);

  EXPECT_TRUE(audio.events().empty());
}

TEST_F(AntenaTest, ChangeTypeCyclesKindsAndShowsOnlyItsVariant) {
  Antena& antena = *station(AntenaType::Two, gridPoint(0, 0, 0)).antena;
  load();
  // Starting from Two, four changes make a full round back to Two, which covers the wrap from
  // Perspective to Zero.
  const std::vector<AntenaType> expected{AntenaType::Perspective, AntenaType::Zero,
                                         AntenaType::One, AntenaType::Two};
  for (const AntenaType kind : expected) {
    antena.ChangeType();
    EXPECT_EQ(antena.antenaType, kind);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(antena.gameObject().find("Look/Type" + std::to_string(i))->activeSelf(),
                i == static_cast<int>(kind));
  }
}

TEST_F(AntenaTest, AntennaWithoutItsPiecesSaysSoAndRelaysNothing) {
  auto& bare = level.createObject("Bare");
  // Same kind as the sender, so the sender does have a partner on its channel, one that cannot
  // relay.
  bare.addComponent<Antena>().antenaType = AntenaType::One;
  Station sender = station(AntenaType::One, gridPoint(0, 0, 0));
  Cable& feed = cable({gridPoint(0, -1, 0), gridPoint(0, 0, 0)});
  // Capturing must begin before load(), during which the message is written.
  platform::log::Capture log;
  load();

  EXPECT_TRUE(log.contains("antenna \"Bare\" lacks its own Backer, Cable or Look"));
  feed.Hit(SignalType::Retract);
  sender.antena->SendBacker(3);
  // The sender's plugged cable would be used only by a signal sent back from a partner, so it
  // stays unused here.
  EXPECT_FALSE(sender.plugged->IsUsed());
}

}  // namespace
}  // namespace game::testing
