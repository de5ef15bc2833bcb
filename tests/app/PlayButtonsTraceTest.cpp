// The shipped main scene played headless through scripts that press the buttons around the
// puzzle; the trace from the first press on is what a player would notice.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/ShippedGameTrace.hpp"

namespace {

using app::testing::traceFromFirstAction;

// "3 ui Menu" on a first run: the menu's buttons and grid show, and the vibration switch stores
// its first-run default.
const std::string kMenuOpensAtThree =
    "   180     3.000  tap ui \"Menu\"\n"
    "   181     3.017  sound \"menu-click\"\n"
    "   181     3.017  activated \"Canvas/Left\"\n"
    "   181     3.017  activated \"Canvas/Right\"\n"
    "   181     3.017  deactivated \"Canvas/Menu\"\n"
    "   181     3.017  activated \"Canvas/Customer Service\"\n"
    "   181     3.017  activated \"Canvas/Privacy Policy\"\n"
    "   181     3.017  activated \"Canvas/Sound\"\n"
    "   181     3.017  activated \"Canvas/Night Mode\"\n"
    "   181     3.017  activated \"Canvas/Menu Page\"\n"
    "   181     3.017  deactivated \"Canvas/Hint\"\n"
    "   181     3.017  deactivated \"Canvas/Restart\"\n"
    "   181     3.017  activated \"Canvas/Level Grid\"\n"
    "   181     3.017  activated \"Canvas/Vibration\"\n"
    "   181     3.017  setting \"vibration\" = 1\n"
    "   181     3.017  activated \"Canvas/Color Blind\"\n"
    "   181     3.017  activated \"Canvas/Full Screen\"\n"
    "   181     3.017  activated \"Canvas/Quit\"\n";

}  // namespace

// The second press falls inside the restart and is refused without a sound; the level loads
// again 2.6 s after the first, with no life lost and no level number shown.
TEST(PlayButtonsTrace, RestartReloadsTheLevelAndRefusesAPressMeanwhile) {
  EXPECT_EQ(traceFromFirstAction("3 ui Restart\n3.2 ui Restart\n7 stop\n", 1, 1),
            "   180     3.000  tap ui \"Restart\"\n"
            "   181     3.017  sound \"level-swap-click\"\n"
            "   192     3.200  tap ui \"Restart\"\n"
            "   337     5.617  destroyed \"Level\"\n"
            "   337     5.617  destroyed \"LevelCamera\"\n"
            "   337     5.617  scene unloaded \"Order\"\n"
            "   338     5.633  scene loaded \"Order\"\n"
            "   338     5.633  setting \"current\" = 1\n");
}

// From the open menu's grid: a locked tile (3, with "max" at position 1) is refused without a
// sound; an unlocked one closes the menu and loads its level as an arrow step would, 1.6 s on.
TEST(PlayButtonsTrace, LevelGridTileStepsToItsLevel) {
  EXPECT_EQ(traceFromFirstAction("3 ui Menu\n4 ui Tile 3\n4.5 ui Tile 1\n7 stop\n", 1, 1),
            kMenuOpensAtThree +
                "   240     4.000  tap ui \"Tile 3\"\n"
                "   270     4.500  tap ui \"Tile 1\"\n"
                "   271     4.517  sound \"level-swap-locked\"\n"
                "   271     4.517  sound \"menu-click\"\n"
                "   271     4.517  deactivated \"Canvas/Customer Service\"\n"
                "   271     4.517  deactivated \"Canvas/Privacy Policy\"\n"
                "   271     4.517  deactivated \"Canvas/Left\"\n"
                "   271     4.517  deactivated \"Canvas/Right\"\n"
                "   271     4.517  activated \"Canvas/Menu\"\n"
                "   271     4.517  deactivated \"Canvas/Sound\"\n"
                "   271     4.517  deactivated \"Canvas/Night Mode\"\n"
                "   271     4.517  deactivated \"Canvas/Menu Page\"\n"
                "   271     4.517  activated \"Canvas/Hint\"\n"
                "   271     4.517  activated \"Canvas/Restart\"\n"
                "   271     4.517  deactivated \"Canvas/Level Grid\"\n"
                "   271     4.517  deactivated \"Canvas/Vibration\"\n"
                "   271     4.517  deactivated \"Canvas/Color Blind\"\n"
                "   271     4.517  deactivated \"Canvas/Full Screen\"\n"
                "   271     4.517  deactivated \"Canvas/Quit\"\n"
                "   368     6.133  destroyed \"Level\"\n"
                "   368     6.133  destroyed \"LevelCamera\"\n"
                "   368     6.133  scene unloaded \"Order\"\n"
                "   369     6.150  scene loaded \"Tutorial\"\n"
                "   369     6.150  setting \"current\" = 0\n");
}

// The switch stores its first-run default when the menu first shows it; turned off it is quiet
// but for its click, turned on again it pulses once.
TEST(PlayButtonsTrace, VibrationSwitchStoresItsSettingAndPulsesWhenTurnedOn) {
  EXPECT_EQ(traceFromFirstAction("3 ui Menu\n4 ui Vibration\n4.5 ui Vibration\n5 stop\n", 1, 1),
            kMenuOpensAtThree +
                "   240     4.000  tap ui \"Vibration\"\n"
                "   241     4.017  setting \"vibration\" = 0\n"
                "   241     4.017  sound \"menu-click\"\n"
                "   270     4.500  tap ui \"Vibration\"\n"
                "   271     4.517  setting \"vibration\" = 1\n"
                "   271     4.517  sound \"menu-click\"\n"
                "   271     4.517  vibrate 80 ms\n");
}

// Off until turned on, and stored only when the player turns it.
TEST(PlayButtonsTrace, ColorBlindSwitchStoresItsSetting) {
  EXPECT_EQ(traceFromFirstAction("3 ui Menu\n4 ui Color Blind\n4.5 ui Color Blind\n5 stop\n", 1, 1),
            kMenuOpensAtThree +
                "   240     4.000  tap ui \"Color Blind\"\n"
                "   241     4.017  setting \"colorblind\" = 1\n"
                "   241     4.017  sound \"menu-click\"\n"
                "   270     4.500  tap ui \"Color Blind\"\n"
                "   271     4.517  setting \"colorblind\" = 0\n"
                "   271     4.517  sound \"menu-click\"\n");
}
