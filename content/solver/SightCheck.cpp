/*
 * Replays a solution in a headless world and writes down, as text, the taps whose button the
 * player could hardly see. Presses are first probed over the start view, before any step changes
 * the world; then the steps are carried out in turn, each tap measured just before it happens.
 * Poor sight only adds a line to the caller's list, while a step that cannot be matched or played
 * ends the replay with an error.
 */
#include "content/solver/SightCheck.hpp"

#include <map>
#include <set>

#include "content/levels/PieceSight.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/MyButton.hpp"
#include "game/levels/LevelContainer.hpp"
#include "game/ui/LetterClick.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/PointerPress.hpp"

namespace content {

namespace {
// Presses tried over each button's helper square (ButtonPrefab: 0.8 across), in each direction.
constexpr int kPressesAcross = 9;
constexpr float kHelperHalf = 0.4f;

// Doubling keeps this in whole numbers, and exactly half counts as seen: of 9 points 5 would pass
// (10 >= 9) and 4 would not (8 < 9).
bool halfSeen(int seen) { return 2 * seen >= PieceSight::kFacePoints; }

std::string seenText(int seen) {
  return std::to_string(seen) + "/" + std::to_string(PieceSight::kFacePoints) + " seen";
}

// "Button c1" in "Level/Button c1".
bool named(const std::string& path, const std::string& name) {
  // The slash test stops a match inside a longer name, such as "Level/Big Button c1"; the strict
  // size test before it keeps the index of that slash from going below zero.
  return path == name || (path.size() > name.size() &&
                          path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                          path[path.size() - name.size() - 1] == '/');
}

// The piece a drawn object belongs to: its ancestor right under the level's container.
const platform::GameObject& pieceOf(const platform::GameObject& drawn) {
  const platform::GameObject* piece = &drawn;
  // With no LevelContainer above it, the climb ends at the topmost ancestor, so there is still a
  // piece to name.
  while (piece->parent() && !piece->parent()->getComponent<game::LevelContainer>())
    piece = piece->parent();
  return *piece;
}

class SightReplay {
 public:
  SightReplay(const SolverLevel& level, std::vector<std::string>* faults)
      : world_(level, settings()), faults_(faults) {}

  bool start(std::string* error) { return world_.start(error); }

  bool play(const std::vector<PlayStep>& solution, std::string* error) {
    checkStartPresses();
    int number = 0;
    for (const PlayStep& step : solution) {
      ++number;
      if (step.isView()) {
        const int view = viewIndex(step.viewFrom, step.viewTo);
        if (view < 0 || world_.look(view) != MoveOutcome::Played)
          return fail(error, "no view lines up " + step.viewFrom + " with " + step.viewTo);
        continue;
      }
      const int button = buttonIndex(step.button);
      if (button < 0) return fail(error, "no button " + step.button);
      const PieceSight sight(world_.levelScene());
      const int seen =
          sight.facePointsSeen(world_.button(button), world_.camera().transform().position());
      // Views count as steps too: a tap after one view is reported as step 2.
      if (!halfSeen(seen))
        faults_->push_back("step " + std::to_string(number) + ": the tap on " + step.button + " (" +
                           seenText(seen) + ")");
      if (world_.tap(button) != MoveOutcome::Played)
        return fail(error, "the tap on " + step.button + " did not play");
    }
    return true;
  }

 private:
  static ReplaySettings settings() {
    ReplaySettings s;
    s.waitForAim = true;
    return s;
  }

  bool fail(std::string* error, const std::string& what) const {
    if (error) *error = what;
    return false;
  }

  int buttonIndex(const std::string& id) const {
    for (int i = 0; i < world_.buttonCount(); ++i)
      if (named(world_.buttonPath(i), "Button " + id)) return i;
    return -1;
  }

  // Direction matters: a view whose near and far antennas are the other way round does not match.
  int viewIndex(const std::string& from, const std::string& to) const {
    for (int v = 0; v < world_.viewCount(); ++v) {
      const auto [near, far] = world_.viewAntennaPaths(v);
      if (named(near, "Antena " + from) && named(far, "Antena " + to)) return v;
    }
    return -1;
  }

  // Presses over every button's helper square at the start view: where the first piece drawn
  // under the pointer is not the button that the press goes down on, and that button is hidden.
  void checkStartPresses() {
    const PieceSight sight(world_.levelScene());
    const platform::Camera& camera = world_.camera();
    const platform::Vec3 eye = camera.transform().position();
    // The camera stays put during this check, so one count per button serves all its presses; told
    // keeps each pair of piece and button to a single line.
    std::map<const game::MyButton*, int> seen;
    std::set<std::pair<std::string, const game::MyButton*>> told;
    for (int b = 0; b < world_.buttonCount(); ++b) {
      const platform::Transform& square = world_.button(b).transform();
      for (int i = 0; i < kPressesAcross; ++i)
        for (int j = 0; j < kPressesAcross; ++j) {
          // Spreads k evenly over the square, in the button's own coordinates: 0 gives -0.4, 4
          // gives 0 and 8 gives 0.4.
          const auto across = [](int k) {
            return kHelperHalf * (2.f * k / (kPressesAcross - 1) - 1);
          };
          const platform::Vec3 screen =
              camera.worldToScreenPoint(square.transformPoint({across(i), across(j), 0}));
          if (screen.z <= 0) continue;
          // The button picked need not be the one whose square is being sampled; from here on only
          // the picked one counts.
          const game::MyButton* pressed = world_.controler().PickButton(
              platform::PointerPress::at(world_.engine(), platform::Vec2(screen)));
          if (!pressed || pressed->gameObject().getComponent<game::LetterClick>()) continue;
          const platform::Ray ray = camera.screenPointToRay(screen);
          const platform::GameObject* first = sight.firstDrawn(ray.origin, ray.direction);
          // With nothing drawn there, or a part of the pressed button itself in front, the tap
          // does what it seems to do.
          if (!first || isUnder(*first, pressed->gameObject())) continue;
          if (!seen.count(pressed)) seen[pressed] = sight.facePointsSeen(*pressed, eye);
          if (halfSeen(seen[pressed])) continue;
          const std::string piece = pieceOf(*first).name();
          if (!told.insert({piece, pressed}).second) continue;
          faults_->push_back("start view: a tap on " + piece + " presses " +
                             pressed->gameObject().name() + " (" + seenText(seen[pressed]) + ")");
        }
    }
  }

  ReplayWorld world_;
  std::vector<std::string>* faults_;
};
}  // namespace

bool findSightFaults(const SolverLevel& level, const std::vector<PlayStep>& solution,
                     std::vector<std::string>* faults, std::string* error) {
  // Declared before the replay, so it is still in place while the replay's world is destroyed.
  const QuietLog quiet;
  SightReplay replay(level, faults);
  if (!replay.start(error)) return false;
  if (!replay.play(solution, error)) {
    // Faults found before the failing step stay in the list.
    if (error) *error = level.name + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace content
