#pragma once
#include <deque>
#include <string>
#include <vector>

#include <sys/types.h>

#include "content/solver/Action.hpp"
#include "content/solver/ReplayWorld.hpp"
#include "content/solver/SolverLevel.hpp"

namespace content {

// What a world shows once moves have been played in it.
struct MoveReport {
  MoveOutcome outcome = MoveOutcome::Played;
  // The move that never came to rest, or that the game stopped in (`died`).
  int failedMove = -1;
  bool died = false;
  int lives = 0;
  int hooksLeft = 0;
  std::vector<bool> present;
  std::vector<bool> sent;
  std::string key;
  // The world after the moves, kept for further moves; WorldSnapshots::kNone when it was not.
  int snapshot = -1;
};

// Live headless worlds of one level, each kept at rest in a process of its own that waits for
// orders. A fork copies the whole game (objects, physics, tweens, routines) as it is, so a move
// played from a kept state costs that move alone, and the game's own code plays every move.
// Orders to different snapshots play at once, one order per snapshot at a time; each snapshot
// answers on a pipe of its own. Processes end with the object (or when its process ends).
// Where no process can be started, every move list is played from the start in a fresh world.
class WorldSnapshots {
 public:
  static constexpr int kNone = -1;
  // The level as a replay from its start finds it, ready for the first move.
  static constexpr int kStart = 0;

  WorldSnapshots(const SolverLevel& level, const ReplaySettings& settings, int capacity);
  ~WorldSnapshots();
  WorldSnapshots(const WorldSnapshots&) = delete;
  WorldSnapshots& operator=(const WorldSnapshots&) = delete;

  // Loads the level into snapshot kStart, its endless tweens known (ReplaySettings). False with
  // `error` when it cannot be played.
  bool start(int endlessTweens, std::string* error);
  // Plays `moves` in a copy of snapshot `from`; the copy is kept as a new snapshot while there is
  // room and every move came to rest. With `lastFromThere` snapshot `from` is not wanted after
  // this: its own world plays the moves (no copy, which costs as much as a move) and is kept under
  // its number or ends. The start is always copied.
  MoveReport play(int from, const ActionList& moves, bool lastFromThere = false);
  // `play` without waiting for the report, which `collect` gives (`play` waits for its own report
  // alone, while orders to other snapshots may be under way).
  void order(int from, const ActionList& moves, bool lastFromThere = false);
  struct Collected {
    int from = kNone;
    MoveReport report;
  };
  // The first report to come of the orders under way.
  Collected collect();
  // Ends a snapshot (with no order under way); its number may be given to a new one.
  void release(int snapshot);

 private:
  struct Order;
  // Waits for this holder's next order; false once the search has ended.
  bool nextOrder(int slot, Order* order) const;
  [[noreturn]] void serve(ReplayWorld& world, int slot);
  // The report goes to `reports`; `alive` (or -1) hears once it is written.
  [[noreturn]] void playAndServe(ReplayWorld& world, const ActionList& moves, int slot, int reports,
                                 int alive);
  [[noreturn]] void endHolder(int slot);
  bool send(int slot, const Order& order, const ActionList& moves);
  // The report of the order under way at `from`.
  MoveReport receive(int from);
  // The order at `from` is over: its copy's number is free again unless the copy was kept.
  MoveReport finish(int from, MoveReport report);

  const SolverLevel& level_;
  ReplaySettings settings_;
  // Open while this object lives: its end tells every holder to end.
  int lifelineRead_ = -1, lifelineWrite_ = -1;
  // Per snapshot: its orders, and the reports of what it was ordered.
  std::vector<int> orderRead_, orderWrite_, reportRead_, reportWrite_;
  std::vector<bool> used_;
  // Per snapshot with an order under way: the number its copy is kept under, or kNone.
  std::vector<int> copySlot_;
  std::vector<bool> busy_;
  // Reports played here, without processes, waiting for `collect`.
  std::deque<Collected> ready_;
  pid_t startHolder_ = -1;
};

}  // namespace content
