/*
 * Runs the hint button in a whole test world and checks what a press leads to: a request to the
 * solver, then a pulse, a ring or a message on screen. HintGame replaces the solver with one that
 * records requests and gives a fixed answer, and some tests swap in another before the first
 * press. On desktop the press hands its request over at once, but the answer shows only when a
 * later frame runs, so the tests step frames before they look. Faults are read through a log
 * listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/core/MyButton.hpp"
#include "game/levels/HintButton.hpp"
#include "game/levels/HintTables.hpp"
#include "game/levels/LevelStateKey.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/Worker.hpp"
#include "tests/game/TestWorld.hpp"
#include "tests/platform/services/TempFolder.hpp"

namespace game::testing {
namespace {

// A level world with the hint button and a solver that gives `answer` and keeps each request.
class HintGame {
 public:
  explicit HintGame(HintAnswer answer, bool phone = false,
                    void (*level)(platform::Scene&) = buildWiredLevel)
      : world(counterOver(folder.path(), levelNames(3))) {
    // Stored "current" counts from zero, so the 1 set below opens Level2, and this is the builder
    // that level is made with.
    world.builders["Level2"] = level;
    world.engine.system<platform::RecordingSystemServices>().setPhone(phone);
    // The lambda keeps `this`, so a HintGame has to stay where it was built for as long as its
    // world can ask for hints.
    world.engine.system<HintSolver>().use([this, answer](const HintRequest& request) {
      requests.push_back(request);
      return answer;
    });
    platform::GameObject& textObject = world.main.createObject("Hint Text");
    text = &textObject.addComponent<platform::UiText>();
    message = &textObject;
    marker = &world.main.createObject("Hint Marker");
    marker->addComponent<platform::UiRect>();
    platform::GameObject& buttonObject = world.main.createObject("Hint");
    button = &buttonObject.addComponent<platform::UiButton>();
    auto& hint = buttonObject.addComponent<HintButton>();
    hint.hintText = platform::refTo(&textObject);
    hint.marker = platform::refTo(marker);
    // With current 1 and max 2 the level in play lies below the furthest one reached, so a right
    // arrow step in these tests needs no advert.
    world.settings.set("current", 1);
    world.settings.set("max", 2);
    world.start();
    world.settle();
    // Start-up sounds are dropped, so a test hears only what its own actions play.
    world.audio.clear();
  }
  // The starter's look, which swells while the button is pressed.
  float starterScale() const {
    // "Level/Button" is also the path tapTheStarter names, so this measures the very button the
    // hint points at.
    return world.main.engine()
        .findFirst<LevelContainer>()
        ->gameObject()
        .scene()
        .find("Level/Button/Look")
        ->transform()
        .localScale()
        .x;
  }

  // Members are made in the order they are declared and destroyed in reverse. The world's
  // initialiser reads folder.path(), so the folder has to come first, and it then outlives the
  // world.
  TempFolder folder;
  TestWorld world;
  std::vector<HintRequest> requests;
  platform::UiText* text = nullptr;
  platform::GameObject* message = nullptr;
  platform::GameObject* marker = nullptr;
  platform::UiButton* button = nullptr;
};

HintAnswer tapTheStarter() {
  HintAnswer answer;
  answer.kind = HintAnswer::Kind::Tap;
  answer.button = "Level/Button";
  return answer;
}

TEST(HintButton, DesktopAsksFromTheLiveLevelAndPulsesTheButtonOnTheNextFrame) {
  HintGame game(tapTheStarter());
  const float rest = game.starterScale();
  game.button->click();
  ASSERT_EQ(game.requests.size(), 1u);
  const HintRequest& asked = game.requests.front();
  EXPECT_EQ(asked.level, "Level2");
  const platform::Scene& level = game.world.engine.findFirst<LevelContainer>()->gameObject().scene();
  // The key is worked out again after the press. It matches only if the request described the live
  // board and the press itself changed nothing on it.
  EXPECT_EQ(asked.key, LevelStateKey::of(level).full());
  EXPECT_EQ(game.starterScale(), rest);  // the answer comes through the main thread's queue
  // Ten frames land inside the swell and a second more lets it run out. The two checks together
  // tell a pulse from a lasting change of scale.
  game.world.frames(10);
  EXPECT_GT(game.starterScale(), rest);
  game.world.seconds(1);
  EXPECT_FLOAT_EQ(game.starterScale(), rest);
  const auto& calls = game.world.sdk->calls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "showRewardedVideo"), calls.end());  // free here
}

TEST(HintButton, PhoneAsksOnlyAfterTheRewardedAdvertIsWatched) {
  HintGame game(tapTheStarter(), true);
  game.button->click();
  EXPECT_EQ(game.world.sdk->calls().back(), "showRewardedVideo");
  // Passing frames must not release the request; it waits for the completion event below.
  game.world.frames(5);
  EXPECT_TRUE(game.requests.empty());
  game.world.sdk->fireRewardedCompleted();
  game.world.frames(2);
  EXPECT_EQ(game.requests.size(), 1u);
}

HintAnswer noSafeWay() {
  HintAnswer answer;
  answer.kind = HintAnswer::Kind::NoSafeWay;
  return answer;
}

TEST(HintButton, SaysSoWhenNoWayIsLeftWithoutLosingALifeUntilTheNextPress) {
  HintGame game(noSafeWay());
  // The message is off before the press, so the later check shows that the answer switched it on.
  EXPECT_FALSE(game.message->activeSelf());
  game.button->click();
  game.world.frame();
  EXPECT_EQ(game.text->text(), "No way on without losing a life");
  EXPECT_TRUE(game.message->activeSelf());
  // A player who looked away still finds it.
  game.world.seconds(10);
  EXPECT_TRUE(game.message->activeSelf());
  // A tap on empty space is enough to clear the message, while the ring in the next test stays
  // through such a tap.
  game.world.tap(platform::Vec2(5, 5));
  EXPECT_FALSE(game.message->activeSelf());
}

// The ring stays on the button to tap, where the camera shows it, until that button is pressed.
TEST(HintButton, TapHintRingsItsButtonUntilItIsPressed) {
  HintGame game(tapTheStarter());
  game.button->click();
  game.world.frame();
  ASSERT_TRUE(game.marker->activeSelf());
  game.world.seconds(10);
  EXPECT_TRUE(game.marker->activeSelf());
  const platform::GameObject* starter = game.world.levelObject("Button");
  ASSERT_NE(starter, nullptr);
  // The ring is placed on the screen and the button in the world, so the button's position goes
  // through the main camera before the two are compared, to within one unit each way.
  const platform::Vec3 at = platform::Camera::main(game.world.engine)->worldToScreenPoint(starter->transform().position());
  const platform::Vec2 ring = game.marker->getComponent<platform::UiRect>()->anchoredPosition();
  EXPECT_NEAR(ring.x, at.x, 1);
  EXPECT_NEAR(ring.y, at.y, 1);
  game.world.tap(platform::Vec2(5, 5));  // empty space: the hint still holds
  EXPECT_TRUE(game.marker->activeSelf());
  // The tap has to succeed first; otherwise the marker check after it would say nothing about
  // pressing the button.
  ASSERT_TRUE(game.world.tap(starter));
  EXPECT_FALSE(game.marker->activeSelf());
}

// The shipped solver over a folder without the level's table.
TEST(HintButton, MissingTableGivesOneErrorLineAndSaysItHasNoHint) {
  HintGame game(HintAnswer{});
  TempFolder tables;
  // Takes the place of HintGame's fixed answer before the first press.
  game.world.engine.system<HintSolver>().use(hintsFromTables(tables.path()));
  std::vector<std::string> errors;
  // The listener writes into `errors` by reference, so it must be removed before that list goes
  // out of scope.
  const int listener = platform::log::addListener([&](platform::log::Level level, std::string_view line) {
    if (level == platform::log::Level::Error) errors.emplace_back(line);
  });
  // Both asks show the text, but the fault is reported on the first one alone, so two asks still
  // give one line.
  for (int ask = 0; ask < 2; ++ask) {
    game.button->click();
    game.world.frame();
    EXPECT_EQ(game.text->text(), "No hint from here");
    game.world.seconds(3.5f);
  }
  platform::log::removeListener(listener);
  // Comparing the whole list checks wording and count together: a repeated line fails just as a
  // wrong one does.
  EXPECT_EQ(errors, std::vector<std::string>{"hint table " + (tables.path() / "Level2.json").string() +
                                             ": cannot be read"});
}

// A solver that throws (a damaged table it did not check, say) costs the hint, not the game.
TEST(HintButton, ASolverThatFailsGivesOneErrorLineAndSaysItHasNoHint) {
  HintGame game(HintAnswer{});
  // The exception leaves the solver as a log line, made of the worker's own prefix and the
  // exception's text, and the button still gets to show its message.
  game.world.engine.system<HintSolver>().use([](const HintRequest&) -> HintAnswer {
    throw std::runtime_error("[json.exception.type_error.302] type must be boolean, but is number");
  });
  std::vector<std::string> errors;
  const int listener = platform::log::addListener([&](platform::log::Level level, std::string_view line) {
    if (level == platform::log::Level::Error) errors.emplace_back(line);
  });
  game.button->click();
  game.world.frame();
  platform::log::removeListener(listener);
  EXPECT_EQ(game.text->text(), "No hint from here");
  EXPECT_EQ(errors, std::vector<std::string>{"a job on the worker failed: [json.exception.type_error.302] "
                                             "type must be boolean, but is number"});
}

// A level that does not load is not an empty board without a word: the player is told, and can
// retry or go on even from the furthest level reached.
TEST(HintButton, ALevelThatDoesNotLoadIsToldOnScreenAndTheNextIsOpen) {
  TempFolder folder;
  // Built by hand because HintGame always puts in a builder for Level2, and here that level has to
  // fail.
  TestWorld world(counterOver(folder.path(), levelNames(3)));
  world.builders.erase("Level2");
  platform::GameObject& textObject = world.main.createObject("Hint Text");
  auto& text = textObject.addComponent<platform::UiText>();
  platform::GameObject& buttonObject = world.main.createObject("Hint");
  buttonObject.addComponent<platform::UiButton>();
  buttonObject.addComponent<HintButton>().hintText = platform::refTo(&textObject);
  world.settings.set("current", 1);
  // Level2 is also the furthest level reached. Its failed load must raise "max" from 1 to 2, which
  // opens Level3 although Level2 was not finished.
  world.settings.set("max", 1);
  world.start();
  world.seconds(10);
  EXPECT_EQ(world.container(), nullptr);
  EXPECT_EQ(text.text(), "Level 2 did not load: retry, or go on in the menu");
  EXPECT_TRUE(textObject.activeSelf());
  world.tap(platform::Vec2(5, 5));  // a press does not take it away
  EXPECT_TRUE(textObject.activeSelf());
  EXPECT_EQ(world.settings.get("max"), 2);

  world.builders["Level2"] = buildWiredLevel;  // the file is back
  // The restart button has to work even though no level is loaded, and the message goes once the
  // level is there.
  world.clickRestart();
  world.seconds(4);
  EXPECT_NE(world.container(), nullptr);
  EXPECT_FALSE(textObject.activeSelf());
}

// A table made from another version of the level names a button it does not have.
TEST(HintButton, AHintNamingWhatTheLevelLacksGivesOneErrorLineAndNoHint) {
  // The Tap answer names a missing button. The View answer names a button that exists, so its
  // fault lies in an antenna path, and the error line must say which kind of object is lacking.
  for (HintAnswer answer : {HintAnswer{HintAnswer::Kind::Tap, "Level/Button zz", "", "", ""},
                            HintAnswer{HintAnswer::Kind::View, "Level/Button", "Level/Antena zz",
                                       "Level/Antena", ""}}) {
    HintGame game(answer);
    std::vector<std::string> errors;
    const int listener = platform::log::addListener([&](platform::log::Level level, std::string_view line) {
      if (level == platform::log::Level::Error) errors.emplace_back(line);
    });
    game.button->click();
    game.world.frame();
    platform::log::removeListener(listener);
    EXPECT_EQ(game.text->text(), "No hint from here");
    const std::string missing = answer.kind == HintAnswer::Kind::Tap ? "button \"Level/Button zz\""
                                                                     : "antenna \"Level/Antena zz\"";
    EXPECT_EQ(errors, std::vector<std::string>{"hint table of level \"Level2\" names " + missing +
                                               ", which the level does not have"});
  }
}

TEST(HintButton, RefusedSilentlyDuringTransitionsAndWhileBlocked) {
  // The unary plus turns each lambda into a plain function pointer. Without it the three have
  // different types and the type of the braced list cannot be deduced.
  for (void (*start)(TestWorld&) : {+[](TestWorld& w) { w.clickRight(); },
                                     +[](TestWorld& w) { w.controler->BlockInput(true); },
                                     +[](TestWorld& w) { w.clickRestart(); }}) {
    HintGame game(tapTheStarter());
    start(game.world);
    // The arrow and the restart button click audibly themselves; clearing here leaves only what
    // the hint button plays.
    game.world.audio.clear();
    game.button->click();
    // No frame is needed first, since on desktop an accepted press reaches the solver before
    // click() returns.
    EXPECT_TRUE(game.requests.empty());
    EXPECT_TRUE(game.world.audio.playedGroups().empty());
  }
}

TEST(HintButton, AnswerForALevelLeftMeanwhileIsDropped) {
  HintGame game(HintAnswer{});
  game.button->click();
  // Starts the change of level while the answer still waits for its frame, so the next frame is
  // the one that would have shown it.
  game.world.clickRight();  // before the answer's frame
  game.world.frame();
  EXPECT_EQ(game.text->text(), "");
}

// The wired level with a switcher beside its starter.
void buildLevelWithASwitcher(platform::Scene& scene) {
  buildWiredLevel(scene);
  content::ButtonShape shape;
  shape.kind = content::ButtonKind::Switcher;
  shape.cablePoints = {{0, 0, 0}, {0, 0.5f, 0}};
  // Hung under "Level" like the starter; turning it changes the board part of the state key, which
  // the next test relies on.
  content::buildButton(scene, scene.find("Level"), shape).transform().setLocalPosition({3, 0, 0});
}

TEST(HintButton, AsksWithTheSwitchersTurnAsItIsNow) {
  HintGame game(HintAnswer{}, false, buildLevelWithASwitcher);
  game.button->click();
  game.world.frame();
  ASSERT_EQ(game.requests.size(), 1u);
  // Only switchers are clicked, so the starter stays unpressed between the two requests.
  for (MyButton* button : game.world.engine.findAll<MyButton>())
    if (button->IsSwitcher()) button->Click();
  game.world.seconds(1);
  game.button->click();
  game.world.frame();
  ASSERT_EQ(game.requests.size(), 2u);
  // The board (the switcher's cable) changed; the view did not.
  const std::string before = game.requests[0].key, after = game.requests[1].key;
  // A key is the board followed by the view. boardOf returns the front part, so cutting off as
  // many characters as it has leaves the view.
  EXPECT_NE(LevelStateKey::boardOf(before), LevelStateKey::boardOf(after));
  EXPECT_EQ(before.substr(LevelStateKey::boardOf(before).size()),
            after.substr(LevelStateKey::boardOf(after).size()));
}

}  // namespace
}  // namespace game::testing
