#include "content/solver/WorldSnapshots.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "content/solver/Pipes.hpp"
#include "platform/core/Log.hpp"

namespace content {

struct WorldSnapshots::Order {
  // PlayHere: the holder's own world plays, for the last moves asked of it.
  enum Kind : std::int32_t { Start, Play, PlayHere, End };
  Kind kind = Play;
  // The number the copy is kept under, or kNone.
  std::int32_t slot = kNone;
  // The moves that follow; for Start, the level's endless tweens.
  std::int32_t moves = 0;
};

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Holders reap their ended copies as they go, so that no zombie piles up, and a reaped copy's
// CPU time is counted in its reaper's and so, in the end, in the search's.
void reapEnded(int) {
  const int saved = errno;
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  errno = saved;
}

void reapCopiesAsTheyEnd() {
  struct sigaction reap {};
  reap.sa_handler = reapEnded;
  reap.sa_flags = SA_RESTART | SA_NOCLDSTOP;
  sigemptyset(&reap.sa_mask);
  ::sigaction(SIGCHLD, &reap, nullptr);
}

nlohmann::json toJson(const MoveReport& r, const std::vector<std::pair<int, std::string>>& problems) {
  return {{"outcome", static_cast<int>(r.outcome)},
          {"failedMove", r.failedMove},
          {"died", r.died},
          {"lives", r.lives},
          {"hooksLeft", r.hooksLeft},
          {"present", r.present},
          {"sent", r.sent},
          {"key", r.key},
          {"snapshot", r.snapshot},
          {"problems", problems}};
}

MoveReport reportOf(const ReplayWorld& world) {
  MoveReport report;
  report.lives = world.lives();
  report.hooksLeft = world.hooksLeft();
  report.present = world.hooksPresent();
  report.sent = world.sentByLastTap();
  report.key = world.stateKey();
  return report;
}

MoveReport playMoves(ReplayWorld& world, const ActionList& moves) {
  MoveOutcome outcome = MoveOutcome::Played;
  int failed = -1;
  for (std::size_t i = 0; i < moves.size() && outcome == MoveOutcome::Played; ++i) {
    outcome = world.play(moves[i]);
    if (outcome != MoveOutcome::Played) failed = static_cast<int>(i);
  }
  MoveReport report = reportOf(world);
  report.outcome = outcome;
  report.failedMove = failed;
  return report;
}

}  // namespace

WorldSnapshots::WorldSnapshots(const SolverLevel& level, const ReplaySettings& settings, int capacity)
    : level_(level), settings_(settings) {
  int ends[2];
  if (::pipe(ends) == 0) {
    lifelineRead_ = ends[0];
    lifelineWrite_ = ends[1];
  }
  int reportEnds[2];
  for (int slot = 0; slot < capacity && ::pipe(ends) == 0; ++slot) {
    if (::pipe(reportEnds) != 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      break;
    }
    orderRead_.push_back(ends[0]);
    orderWrite_.push_back(ends[1]);
    reportRead_.push_back(reportEnds[0]);
    reportWrite_.push_back(reportEnds[1]);
  }
  used_.assign(orderRead_.size(), false);
  copySlot_.assign(orderRead_.size(), kNone);
  busy_.assign(orderRead_.size(), false);
  if (lifelineRead_ < 0 || orderRead_.empty()) return;
  // Forked before the search builds anything of its own, so that every copy is as small as it can be.
  std::fflush(nullptr);
  startHolder_ = ::fork();
  if (startHolder_ != 0) return;
#if defined(__linux__)
  // Holders whose parent has ended are handed to this one, which reaps every holder.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
  reapCopiesAsTheyEnd();
  closeFd(lifelineWrite_);
  for (int& fd : reportRead_) closeFd(fd);
  // The search repeats what the worlds log; they stay silent themselves.
  platform::log::setQuiet(true);
  Order order;
  if (!nextOrder(kStart, &order) || order.kind != Order::Start) endHolder(kStart);
  settings_.endlessTweens = order.moves;
  auto* world = new ReplayWorld(level_, settings_);
  std::string startError;
  // The holder's report carries the failure, if any, to the search.
  if (!world->start(&startError) && startError.empty()) startError = "the level did not start";
#if defined(__GLIBC__)
  // Loading leaves most of the heap free: its pages go back, so that every copy has fewer to
  // copy when it is forked. What is allocated later lands where it would have.
  ::malloc_trim(0);
#endif
  pipes::writeRecord(reportWrite_[kStart], nlohmann::json{{"error", startError}}.dump());
  serve(*world, kStart);
}

WorldSnapshots::~WorldSnapshots() {
  // Every holder sees the lifeline end and ends; the first one waits for all the others.
  closeFd(lifelineWrite_);
  if (startHolder_ > 0)
    while (::waitpid(startHolder_, nullptr, 0) < 0 && errno == EINTR) {
    }
  closeFd(lifelineRead_);
  for (std::vector<int>* fds : {&orderRead_, &orderWrite_, &reportRead_, &reportWrite_})
    for (int& fd : *fds) closeFd(fd);
}

bool WorldSnapshots::start(int endlessTweens, std::string* error) {
  if (startHolder_ < 0) {
    settings_.endlessTweens = endlessTweens;
    return ReplayWorld(level_, settings_).start(error);
  }
  Order order;
  order.kind = Order::Start;
  order.moves = endlessTweens;
  std::string text;
  if (!send(kStart, order, {}) || !pipes::readRecord(reportRead_[kStart], &text)) {
    if (error) *error = level_.name + ": no process for the solver's worlds";
    return false;
  }
  used_[kStart] = true;
  const std::string startError = nlohmann::json::parse(text).at("error");
  if (startError.empty()) return true;
  if (error) *error = startError;
  return false;
}

bool WorldSnapshots::send(int slot, const Order& order, const ActionList& moves) {
  const int fd = orderWrite_[static_cast<std::size_t>(slot)];
  return pipes::writeAll(fd, &order, sizeof order) &&
         pipes::writeAll(fd, moves.data(), moves.size() * sizeof(Action));
}

MoveReport WorldSnapshots::play(int from, const ActionList& moves, bool lastFromThere) {
  order(from, moves, lastFromThere);
  // Played here, or its holder could not be told.
  if (!ready_.empty() && ready_.back().from == from) {
    MoveReport report = std::move(ready_.back().report);
    ready_.pop_back();
    return report;
  }
  return receive(from);
}

void WorldSnapshots::order(int from, const ActionList& moves, bool lastFromThere) {
  if (startHolder_ < 0) {
    // No processes to keep worlds in: every move list is played from the start in a fresh world.
    ReplayWorld world(level_, settings_);
    MoveReport report;
    if (world.start(nullptr))
      report = playMoves(world, moves);
    else
      report.died = true;
    ready_.push_back({from, std::move(report)});
    return;
  }
  Order order;
  if (lastFromThere && from != kStart) {
    order.kind = Order::PlayHere;
    order.slot = from;
  } else {
    const auto free = std::find(used_.begin(), used_.end(), false);
    if (free != used_.end()) order.slot = static_cast<std::int32_t>(free - used_.begin());
  }
  // The copy's number is taken now, so that no other order is given it while this one plays.
  if (order.slot != kNone) used_[static_cast<std::size_t>(order.slot)] = true;
  copySlot_[static_cast<std::size_t>(from)] = order.slot;
  busy_[static_cast<std::size_t>(from)] = true;
  order.moves = static_cast<std::int32_t>(moves.size());
  if (!send(from, order, moves)) {
    MoveReport died;
    died.died = true;
    ready_.push_back({from, finish(from, std::move(died))});
  }
}

WorldSnapshots::Collected WorldSnapshots::collect() {
  if (!ready_.empty()) {
    Collected first = std::move(ready_.front());
    ready_.pop_front();
    return first;
  }
  std::vector<pollfd> watched;
  std::vector<int> holders;
  for (std::size_t slot = 0; slot < busy_.size(); ++slot)
    if (busy_[slot]) {
      watched.push_back({reportRead_[slot], POLLIN, 0});
      holders.push_back(static_cast<int>(slot));
    }
  while (::poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
  }
  std::size_t first = 0;
  while (first + 1 < watched.size() && watched[first].revents == 0) ++first;
  return {holders[first], receive(holders[first])};
}

MoveReport WorldSnapshots::receive(int from) {
  MoveReport report;
  std::string text;
  if (!pipes::readRecord(reportRead_[static_cast<std::size_t>(from)], &text)) {
    report.died = true;
  } else {
    const nlohmann::json j = nlohmann::json::parse(text);
    report.outcome = static_cast<MoveOutcome>(j.at("outcome").get<int>());
    report.failedMove = j.at("failedMove");
    report.died = j.at("died");
    report.lives = j.at("lives");
    report.hooksLeft = j.at("hooksLeft");
    report.present = j.at("present").get<std::vector<bool>>();
    report.sent = j.at("sent").get<std::vector<bool>>();
    report.key = j.at("key");
    report.snapshot = j.at("snapshot");
    for (const auto& [level, line] : j.at("problems").get<std::vector<std::pair<int, std::string>>>())
      platform::log::write(static_cast<platform::log::Level>(level), line);
  }
  return finish(from, std::move(report));
}

MoveReport WorldSnapshots::finish(int from, MoveReport report) {
  const auto at = static_cast<std::size_t>(from);
  busy_[at] = false;
  if (report.snapshot == kNone && copySlot_[at] != kNone) used_[static_cast<std::size_t>(copySlot_[at])] = false;
  copySlot_[at] = kNone;
  return report;
}

void WorldSnapshots::release(int snapshot) {
  if (snapshot == kNone || snapshot == kStart || startHolder_ < 0) return;
  Order order;
  order.kind = Order::End;
  std::string ack;
  // The holder says it has read its last order before its number goes to another.
  if (send(snapshot, order, {})) pipes::readRecord(reportRead_[static_cast<std::size_t>(snapshot)], &ack);
  used_[static_cast<std::size_t>(snapshot)] = false;
}

bool WorldSnapshots::nextOrder(int slot, Order* order) const {
  const int orders = orderRead_[static_cast<std::size_t>(slot)];
  for (;;) {
    pollfd watched[2] = {{orders, POLLIN, 0}, {lifelineRead_, POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The search has ended.
    if (watched[1].revents != 0) return false;
    return pipes::readExactly(orders, order, sizeof *order);
  }
}

void WorldSnapshots::serve(ReplayWorld& world, int slot) {
  const int orders = orderRead_[static_cast<std::size_t>(slot)];
  const int reports = reportWrite_[static_cast<std::size_t>(slot)];
  for (;;) {
    Order order;
    if (!nextOrder(slot, &order)) endHolder(slot);
    if (order.kind != Order::Play && order.kind != Order::PlayHere) {
      pipes::writeRecord(reports, {});
      endHolder(slot);
    }
    ActionList moves(static_cast<std::size_t>(order.moves));
    if (!pipes::readExactly(orders, moves.data(), moves.size() * sizeof(Action))) endHolder(slot);
    if (moves.size() == 1 && !world.canBegin(moves[0])) {
      // Nothing would move: the world as it is answers, without a copy.
      MoveReport report = reportOf(world);
      report.outcome = MoveOutcome::NotPossible;
      report.failedMove = 0;
      const bool last = order.kind == Order::PlayHere;
      pipes::writeRecord(reports, toJson(report, {}).dump());
      if (last) endHolder(slot);
      continue;
    }
    if (order.kind == Order::PlayHere) playAndServe(world, moves, slot, reports, -1);
    // The copy says when it has reported; a copy that ends before is reported as stopped.
    int alive[2];
    if (::pipe(alive) != 0) endHolder(slot);
    const pid_t copy = ::fork();
    if (copy == 0) {
      ::close(alive[0]);
      playAndServe(world, moves, order.slot, reports, alive[1]);
    }
    ::close(alive[1]);
    char reported = 0;
    if (copy < 0 || !pipes::readExactly(alive[0], &reported, 1)) {
      MoveReport died;
      died.died = true;
      pipes::writeRecord(reports, toJson(died, {}).dump());
    }
    ::close(alive[0]);
  }
}

void WorldSnapshots::playAndServe(ReplayWorld& world, const ActionList& moves, int slot, int reports,
                                  int alive) {
  std::vector<std::pair<int, std::string>> problems;
  const int listener = platform::log::addListener([&problems](platform::log::Level l, std::string_view line) {
    if (l != platform::log::Level::Info) problems.emplace_back(static_cast<int>(l), line);
  });
  MoveReport report = playMoves(world, moves);
  platform::log::removeListener(listener);
  const bool kept = slot != kNone && report.outcome != MoveOutcome::NeverAtRest;
  report.snapshot = kept ? slot : kNone;
  pipes::writeRecord(reports, toJson(report, problems).dump());
  if (alive >= 0) {
    const char reported = 1;
    pipes::writeAll(alive, &reported, 1);
    ::close(alive);
  }
  if (!kept) ::_exit(0);
  serve(world, slot);
}

void WorldSnapshots::endHolder(int slot) {
  if (slot == kStart)
    while (::wait(nullptr) > 0 || errno == EINTR) {
    }
  ::_exit(0);
}

}  // namespace content
