// What you see is what you tap: a button tapped from where it cannot be seen, and a piece that a
// tap goes through to press a hidden button behind it, are faults; a button in plain view is none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/levels/LevelBuilder.hpp"
#include "content/levels/LevelParser.hpp"
#include "content/solver/SightCheck.hpp"

namespace content::testing {
namespace {

struct SightCase {
  std::string name;
  std::string source;
  std::vector<std::string> faults;
};

void PrintTo(const SightCase& c, std::ostream* out) { *out << c.name; }

// A hook along +z, its chain from z = 1 to 3: the camera starts at z < 0, looking along +z.
const std::string kHook = "hook A 0 0 0 +z 3\n";

class SightCheckTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(SightCheckTest, ListsTapsOnWhatIsNotSeen) {
  auto source = std::make_shared<LevelSource>(
      parseLevel(kHook + GetParam().source + "solution go\n", "Sight.level"));
  SolverLevel level;
  level.name = "Sight";
  level.build = [source](platform::Scene& scene, std::string*) {
    buildLevel(scene, *source);
    return true;
  };
  std::vector<std::string> faults;
  std::string error;
  ASSERT_TRUE(findSightFaults(level, source->solution, &faults, &error)) << error;
  EXPECT_EQ(faults, GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SightCheckTest,
    ::testing::Values(SightCase{"InFront", "starter go 0 0 -1 -z\ncable go 0,0,0 0,0,1\n", {}},
                      // Behind the sculpture, facing away from the camera, and the hook and its
                      // plate in front of it.
                      SightCase{"Behind",
                                "starter go 0 0 5 +z\ncable go 0,0,4 0,0,3\n",
                                {"start view: a tap on Hook A presses Button go (0/17 seen)",
                                 "start view: a tap on Backer A presses Button go (0/17 seen)",
                                 "step 1: the tap on go (0/17 seen)"}}),
    [](const ::testing::TestParamInfo<SightCase>& c) { return c.param.name; });

}  // namespace
}  // namespace content::testing
