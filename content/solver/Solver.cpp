#include "content/solver/Solver.hpp"

#include <atomic>
#include <deque>
#include <set>
#include <system_error>
#include <unordered_map>

#include <unistd.h>

#include "content/solver/ReplayWorld.hpp"
#include "platform/core/Log.hpp"

namespace content {

namespace {

// The level manager stores progress on every load: a scratch folder in memory where there is one.
class ScratchFolder {
 public:
  ScratchFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    path_ = base / ("tether-solver-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Replayed {
  MoveOutcome outcome = MoveOutcome::Played;
  int lives = 0;
  int hooksLeft = 0;
  std::string key;
};

class Search {
 public:
  Search(const SolverLevel& level, const SolverOptions& options, SolveResult& result)
      : level_(level), options_(options), result_(result) {
    settings_.frameTime = options.frameTime;
    settings_.settingsFolder = scratch_.path();
  }

  void run() {
    ReplayWorld world(level_, settings_);
    if (!world.start(&result_.error)) return;
    result_.lives = world.lives();
    result_.hooks = world.hooksLeft();
    buttons_ = world.buttonCount();
    views_ = world.viewCount();
    if (result_.hooks == 0) {
      result_.solvable = true;
      return;
    }
    bestLives_[world.stateKey()] = world.lives();
    queue_.push_back({});
    while (!queue_.empty() && result_.error.empty() && !result_.solvable) {
      const ActionList path = std::move(queue_.front());
      queue_.pop_front();
      expand(path);
    }
    if (result_.solvable) describeSolution();
  }

 private:
  void expand(const ActionList& path) {
    const bool first = path.empty();
    const int currentView = path.empty() ? Action::kKeepView : lastView(path);
    for (int view = Action::kKeepView; view < views_; ++view) {
      if (view != Action::kKeepView && view == currentView) continue;
      for (int button = 0; button < buttons_; ++button) {
        ActionList next = path;
        next.push_back({view, button});
        const Replayed r = replay(next);
        if (!result_.error.empty()) return;
        if (r.outcome != MoveOutcome::Played) continue;
        if (first) {
          ++result_.firstMoves;
          if (r.lives < result_.lives) ++result_.losingFirstMoves;
        }
        if (r.lives == 0) continue;
        if (r.hooksLeft == 0) {
          // Breadth first: nothing shorter is left to find, but the first moves are still counted.
          if (!result_.solvable) {
            result_.solvable = true;
            result_.actions = next;
          }
          if (!first) return;
          continue;
        }
        auto [it, fresh] = bestLives_.try_emplace(r.key, r.lives);
        if (!fresh) {
          if (it->second >= r.lives) continue;
          it->second = r.lives;
        }
        if (++result_.statesExplored > options_.maxStates) {
          result_.error = level_.name + ": gave up after " + std::to_string(options_.maxStates) +
                          " states";
          return;
        }
        queue_.push_back(std::move(next));
      }
    }
  }

  static int lastView(const ActionList& path) {
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      if (it->view != Action::kKeepView) return it->view;
    return Action::kKeepView;
  }

  Replayed replay(const ActionList& actions) {
    ReplayWorld world(level_, settings_);
    Replayed r;
    if (!world.start(&result_.error)) return r;
    for (const Action& action : actions) {
      r.outcome = world.play(action);
      if (r.outcome == MoveOutcome::NeverAtRest) {
        result_.error = level_.name + ": " + world.describe(action) + " never comes to rest";
        return r;
      }
      if (r.outcome != MoveOutcome::Played) return r;
    }
    r.lives = world.lives();
    r.hooksLeft = world.hooksLeft();
    r.key = world.stateKey();
    return r;
  }

  // The moves in words, read off a world that has the level's buttons and views.
  void describeSolution() {
    ReplayWorld world(level_, settings_);
    if (!world.start(&result_.error)) return;
    for (const Action& action : result_.actions) result_.solution.push_back(world.describe(action));
  }

  const SolverLevel& level_;
  const SolverOptions& options_;
  SolveResult& result_;
  ScratchFolder scratch_;
  ReplaySettings settings_;
  int buttons_ = 0;
  int views_ = 0;
  std::unordered_map<std::string, int> bestLives_;
  std::deque<ActionList> queue_;
};

}  // namespace

SolveResult solve(const SolverLevel& level, const SolverOptions& options) {
  SolveResult result;
  result.level = level.name;
  result.position = level.position;
  std::set<std::string> problems;
  const int listener = platform::log::addListener([&problems](platform::log::Level l, std::string_view line) {
    if (l != platform::log::Level::Info) problems.emplace(line);
  });
  Search(level, options, result).run();
  platform::log::removeListener(listener);
  result.logProblems.assign(problems.begin(), problems.end());
  return result;
}

}  // namespace content
