/*
 * Plays a short animation on a letter's Look child, chosen by the letter's type. onCreate finds
 * the child, and Click appends the steps for the type to one tween sequence. The sequence carries
 * the letter's object as its id, which IsTweening asks about, so clicks during a running animation
 * are ignored.
 */
#include "game/ui/LetterClick.hpp"

#include <utility>
#include <vector>

#include "game/core/Look.hpp"
#include "game/core/RequiredParts.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
// One step of a letter's animation: a turn about its own Z, or a move of its local Y.
struct Step {
  bool turn;
  // Degrees to add for a turn, but the target height, not an offset, for a move.
  float value;
  float duration;
};

const std::vector<Step>& stepsOf(int type) {
  // The turns overshoot and settle: -190 + 15 - 5 = -180.
  static const std::vector<Step> halfTurn{{true, -190, 1}, {true, 15, 0.4f}, {true, -5, 0.35f}};
  // Swings around local Y 0 with shrinking height and ends exactly there.
  static const std::vector<Step> bounce{{false, 0.75f, 0.4f},   {false, -0.5f, 0.4f},
                                        {false, 0.25f, 0.4f},   {false, -0.125f, 0.4f},
                                        {false, 0.0075f, 0.4f}, {false, 0, 0.4f}};
  // Adds up to no turn at all: -20 + 35 - 25 + 10 = 0. A new set of turns that doesn't end on a
  // full turn or zero leaves the letter rotated.
  static const std::vector<Step> wobble{
      {true, -20, 0.4f}, {true, 35, 0.4f}, {true, -25, 0.4f}, {true, 10, 0.4f}};
  static const std::vector<Step> fullTurn{{true, -370, 1.2f}, {true, 15, 0.4f}, {true, -5, 0.35f}};
  static const std::vector<Step> none;
  switch (type) {
    case 0:
      return halfTurn;
    case 1:
    case 2:
      return bounce;
    case 3:
      return wobble;
    case 4:
      return fullTurn;
    default:
      return none;
  }
}
}  // namespace

void LetterClick::onCreate() {
  Look* found = gameObject().getComponentInChildren<Look>();
  if (RequiredParts(*this, "LetterClick").Need(found, "a Look child to animate").AllPresent())
    look = &found->transform();
}

bool LetterClick::IsTweening() const {
  return engine().system<platform::TweenEngine>().isTweening(&gameObject());
}

void LetterClick::Click() {
  const auto& steps = stepsOf(type);
  if (!look || IsTweening() || steps.empty()) return;
  auto& tweens = engine().system<platform::TweenEngine>();
  platform::GameObject& part = look->gameObject();
  platform::SequenceHandle sequence = tweens.sequence();
  // The id is the letter's object, not the animated child; IsTweening must ask for the same one.
  sequence.setId(&gameObject());
  for (const Step& step : steps) {
    platform::TweenHandle tween =
        step.turn ? tweens.rotateBy(part, platform::Vec3(0, 0, 1), step.value, step.duration)
                  : tweens.moveLocalAxisTo(part, platform::Axis::Y, step.value, step.duration);
    sequence.append(tween.setEase(platform::Ease::InOutSine));
  }
}

}  // namespace game
