/*
 * Loads short JSON scenes and checks which component fields, or which error, come out. The
 * constructor registers the signal components before read() hands the text to a SceneLoader, which
 * fills the fixture's level; the tests then look objects up there by name. No test starts the
 * world, since loading alone is under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/signals/Antena.hpp"
#include "game/signals/Backer.hpp"
#include "game/signals/SignalComponents.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "tests/game/signals/SignalFixture.hpp"

namespace game::testing {
namespace {

class SignalComponentsTest : public SignalFixture {
 protected:
  SignalComponentsTest() { RegisterSignalComponents(registry); }
  bool read(const std::string& text, std::string* error) {
    return platform::SceneLoader(registry, resources).loadText(level, text, "level.json", error);
  }
  platform::ComponentRegistry registry;
  platform::SceneResources resources;
};

TEST_F(SignalComponentsTest, SceneFileSetsAnAntennasKindVariantsAndNumbers) {
  std::string error;
  ASSERT_TRUE(read(R"({"objects": [{"name": "Antena", "components": [
      {"type": "Antena", "antenaType": "Perspective", "type3": "Antena/Body", "insideDot": "Antena/Dot"},
      {"type": "Backer", "numbers": [3, 5, 3]}],
    "children": [{"name": "Body"}, {"name": "Dot"}]}]})",
                   &error))
      << error;

  const platform::GameObject& antenna = *level.find("Antena");
  const Antena& antena = *antenna.getComponent<Antena>();
  EXPECT_EQ(antena.antenaType, AntenaType::Perspective);
  // Both references are written as paths from the scene root, and must resolve to this antenna's
  // own children. The numbers below must keep their order and the repeated 3.
  EXPECT_EQ(antena.type3.get(), antenna.find("Body"));
  EXPECT_EQ(antena.insideDot.get(), antenna.find("Dot"));
  EXPECT_EQ(antenna.getComponent<Backer>()->numbers, (std::vector<std::int32_t>{3, 5, 3}));
}

TEST_F(SignalComponentsTest, UnknownAntennaKindNamesTheField) {
  std::string error;
  EXPECT_FALSE(read(R"({"objects": [{"name": "Antena", "components": [
      {"type": "Antena", "antenaType": "Four"}]}]})",
                    &error));
  EXPECT_NE(error.find("antenaType"), std::string::npos) << error;
  // A failed load must not leave the half-read object in the level.
  EXPECT_EQ(level.find("Antena"), nullptr);
}

}  // namespace
}  // namespace game::testing
