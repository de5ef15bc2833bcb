// The hint button of the shipped game, asked through scripts at shipped levels: what it says
// shows in the trace as a log line on the frame after the answer was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ShippedGameTrace.hpp"
#include "tests/app/ShippedOrder.hpp"

namespace {

using app::testing::traceFromFirstAction;

// The taps (by button name) three seconds apart from 3 s on, then the hint asked for.
std::string askAfter(const std::vector<std::string>& taps) {
  std::string script;
  int at = 3;
  for (const std::string& tap : taps) {
    script += std::to_string(at) + " tap Button " + tap + "\n";
    at += 3;
  }
  return script + std::to_string(at) + " ui Hint\n" + std::to_string(at + 1) + " stop\n";
}

// What the hint said in a trace ("" when it said nothing).
std::string hintIn(const std::string& trace) {
  const std::string mark = "log \"hint: ";
  const std::size_t at = trace.find(mark);
  if (at == std::string::npos) return "";
  const std::size_t from = at + mark.size();
  return trace.substr(from, trace.find('"', from) - from);
}

// Level positions and the hint at their start: the intended solution's first move, or (Cross,
// whose turner may go first) another first move of a way as short; view moves say which way to
// drag.
TEST(HintTrace, AtTheStartItGivesTheFirstMoveOfAShortestSafeWay) {
  struct Case {
    int position;
    const char* hint;
  } cases[] = {
      {1, "tap Level/Button b"},           // Order: b a
      {8, "tap Level/Button w"},           // Switcher: w s w s
      {12, "Turn the view: drag \u2192"},  // Sightline: view near,far, b, a
      {16, "tap Level/Button t"},          // Cross: r t t pq, or t t r pq
      {17, "tap Level/Button w"},          // Weave: w w w s w s w w s
      {23, "Turn the view: drag \u2190"},  // Thicket: view n,fy, s, view n,fx, s, w
      {app::testing::shippedPosition("Finale"),
       "tap Level/Button v"},  // Finale: v w, view mark,eye, v c1 c2 c3 m c4 p d e n h t t ...
  };
  for (const Case& c : cases)
    EXPECT_EQ(hintIn(traceFromFirstAction(askAfter({}), c.position, c.position)), c.hint)
        << c.position;
}

// The answer is asked for on the frame of the press and shows on the next one, through the
// main thread's queue: the button's ring comes with it, and stays.
TEST(HintTrace, AnswersOnTheFrameAfterThePress) {
  EXPECT_EQ(traceFromFirstAction(askAfter({}), 1, 1),
            "   180     3.000  tap ui \"Hint\"\n"
            "   181     3.017  sound \"menu-click\"\n"
            "   182     3.033  log \"hint: tap Level/Button b\"\n"
            "   182     3.033  activated \"Canvas/Hint Marker\"\n");
}

// The ring goes with the click of its button (on release) or a drag of the view (once the pointer
// has moved); a message with the next press.
TEST(HintTrace, TheRingStaysUntilItsButtonIsPressedOrTheViewTurns) {
  const auto gone = [](const std::string& script, int position) {
    const std::string trace = traceFromFirstAction(script, position, position);
    const std::size_t at = trace.find("deactivated \"Canvas/Hint");
    return at == std::string::npos ? std::string() : trace.substr(at - 18, 18) + trace.substr(at, trace.find('\n', at) - at);
  };
  EXPECT_EQ(gone("3 ui Hint\n8 tap Button b\n9 stop\n", 1), "   481     8.017  deactivated \"Canvas/Hint Marker\"");
  EXPECT_EQ(gone("3 ui Hint\n8 drag 100 100 200 0 0.3\n9 stop\n", 1), "   482     8.033  deactivated \"Canvas/Hint Marker\"");
  EXPECT_EQ(gone("3 ui Hint\n8 tap Button a\n9 stop\n", 12), "   480     8.000  deactivated \"Canvas/Hint Message\"");
}

// Asked while the pieces move (Order's b rolling out, Cross's turner turning), the hint waits
// for them to rest and gives the move after the one being played.
TEST(HintTrace, AskedWhilePiecesMoveItAnswersOnceTheyRest) {
  EXPECT_EQ(hintIn(traceFromFirstAction("3 tap Button b\n3.1 ui Hint\n5 stop\n", 1, 1)),
            "tap Level/Button a");
  EXPECT_EQ(hintIn(traceFromFirstAction("3 tap Button t\n3.1 ui Hint\n5 stop\n", 16, 16)),
            "tap Level/Button t");
}

// Sightline: dragged the way the hint says the antennas line up, and the hint becomes the tap;
// dragged too far it points back.
TEST(HintTrace, AViewMoveSaysWhichWayToDragUntilTheViewLinesUp) {
  const auto afterDrag = [](int pixels) {
    return hintIn(traceFromFirstAction(
        "3 drag 640 360 " + std::to_string(pixels) + " 0 0.3\n5 ui Hint\n6 stop\n", 12, 12));
  };
  EXPECT_EQ(afterDrag(100), "Turn the view: drag \u2192");
  EXPECT_EQ(afterDrag(200), "tap Level/Button b");
  EXPECT_EQ(afterDrag(300), "Turn the view: drag \u2190");
}

// Switcher seen from behind: its taps would turn the other way, so the hint asks for the view back.
TEST(HintTrace, ASwitcherSeenFromBehindAsksForTheViewBack) {
  EXPECT_EQ(hintIn(traceFromFirstAction("3 drag 640 360 500 0 0.5\n5 ui Hint\n6 stop\n", 8, 8)),
            "turn the view back");
}

// Cross after three turns (one more than its way needs): following each hint still finishes the
// level, and no life is lost on the way.
TEST(HintTrace, AfterAWrongButSafeMoveTheHintsStillLeadToTheEnd) {
  std::vector<std::string> taps = {"t", "t", "t"};
  std::string trace;
  for (int asked = 0; asked < 10; ++asked) {
    trace = traceFromFirstAction(askAfter(taps), 16, 16);
    if (trace.find("setting \"max\" = 17") != std::string::npos) break;
    const std::string hint = hintIn(trace);
    ASSERT_TRUE(hint.starts_with("tap Level/Button ")) << hint;
    taps.push_back(hint.substr(std::string("tap Level/Button ").size()));
  }
  EXPECT_NE(trace.find("setting \"max\" = 17"), std::string::npos);
  EXPECT_EQ(trace.find("roll-crash"), std::string::npos);
  EXPECT_EQ(taps, (std::vector<std::string>{"t", "t", "t", "r", "pq"}));
}

// While a level changes (a step from the level grid, a restart, the finish) the hint is
// refused without a sound.
TEST(HintTrace, RefusedDuringTransitions) {
  for (const char* change :
       {"3 ui Menu\n4 ui Tile 1\n4.2", "3 ui Restart\n3.2", "3 tap Button b\n6 tap Button a\n7"}) {
    const std::string trace =
        traceFromFirstAction(std::string(change) + " ui Hint\n7.5 stop\n", 1, 1);
    const std::size_t asked = trace.find("tap ui \"Hint\"");
    ASSERT_NE(asked, std::string::npos) << change;
    const std::string after = trace.substr(trace.find('\n', asked) + 1);
    EXPECT_EQ(after.find("menu-click"), std::string::npos) << change;
    EXPECT_EQ(after.find("hint:"), std::string::npos) << change;
  }
}

}  // namespace
