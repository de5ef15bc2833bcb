#include "content/solver/WorldSnapshots.hpp"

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
    reportRead_ = ends[0];
    reportWrite_ = ends[1];
  }
  if (::pipe(ends) == 0) {
    lifelineRead_ = ends[0];
    lifelineWrite_ = ends[1];
  }
  for (int slot = 0; slot < capacity && ::pipe(ends) == 0; ++slot) {
    orderRead_.push_back(ends[0]);
    orderWrite_.push_back(ends[1]);
  }
  used_.assign(orderRead_.size(), false);
  if (reportRead_ < 0 || lifelineRead_ < 0 || orderRead_.empty()) return;
  // Forked before the search builds anything of its own, so that every copy is as small as it can be.
  std::fflush(nullptr);
  startHolder_ = ::fork();
  if (startHolder_ != 0) return;
#if defined(__linux__)
  // Holders whose parent has ended are handed to this one, which reaps every holder.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
  std::signal(SIGCHLD, SIG_IGN);
  closeFd(lifelineWrite_);
  closeFd(reportRead_);
  // The search repeats what the worlds log; they stay silent themselves.
  platform::log::setQuiet(true);
  Order order;
  if (!nextOrder(kStart, &order) || order.kind != Order::Start) endHolder(kStart);
  settings_.endlessTweens = order.moves;
  auto* world = new ReplayWorld(level_, settings_);
  std::string startError;
  // The holder's report carries the failure, if any, to the search.
  if (!world->start(&startError) && startError.empty()) startError = "the level did not start";
  pipes::writeRecord(reportWrite_, nlohmann::json{{"error", startError}}.dump());
  serve(*world, kStart);
}

WorldSnapshots::~WorldSnapshots() {
  // Every holder sees the lifeline end and ends; the first one waits for all the others.
  closeFd(lifelineWrite_);
  if (startHolder_ > 0)
    while (::waitpid(startHolder_, nullptr, 0) < 0 && errno == EINTR) {
    }
  closeFd(lifelineRead_);
  closeFd(reportRead_);
  closeFd(reportWrite_);
  for (int& fd : orderRead_) closeFd(fd);
  for (int& fd : orderWrite_) closeFd(fd);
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
  if (!send(kStart, order, {}) || !pipes::readRecord(reportRead_, &text)) {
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
  if (startHolder_ < 0) {
    // No processes to keep worlds in: every move list is played from the start in a fresh world.
    ReplayWorld world(level_, settings_);
    if (world.start(nullptr)) return playMoves(world, moves);
    MoveReport died;
    died.died = true;
    return died;
  }
  MoveReport report;
  Order order;
  if (lastFromThere && from != kStart) {
    order.kind = Order::PlayHere;
    order.slot = from;
    used_[static_cast<std::size_t>(from)] = false;
  } else {
    for (std::size_t slot = 0; slot < used_.size(); ++slot)
      if (!used_[slot]) {
        order.slot = static_cast<std::int32_t>(slot);
        break;
      }
  }
  order.moves = static_cast<std::int32_t>(moves.size());
  std::string text;
  if (!send(from, order, moves) || !pipes::readRecord(reportRead_, &text)) {
    report.died = true;
    return report;
  }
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
  if (report.snapshot != kNone) used_[static_cast<std::size_t>(report.snapshot)] = true;
  return report;
}

void WorldSnapshots::release(int snapshot) {
  if (snapshot == kNone || snapshot == kStart || startHolder_ < 0) return;
  Order order;
  order.kind = Order::End;
  std::string ack;
  // The holder says it has read its last order before its number goes to another.
  if (send(snapshot, order, {})) pipes::readRecord(reportRead_, &ack);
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
  for (;;) {
    Order order;
    if (!nextOrder(slot, &order)) endHolder(slot);
    if (order.kind != Order::Play && order.kind != Order::PlayHere) {
      pipes::writeRecord(reportWrite_, {});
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
      pipes::writeRecord(reportWrite_, toJson(report, {}).dump());
      if (last) endHolder(slot);
      continue;
    }
    if (order.kind == Order::PlayHere) playAndServe(world, moves, slot, -1);
    // The copy says when it has reported; a copy that ends before is reported as stopped.
    int alive[2];
    if (::pipe(alive) != 0) endHolder(slot);
    const pid_t copy = ::fork();
    if (copy == 0) {
      ::close(alive[0]);
      playAndServe(world, moves, order.slot, alive[1]);
    }
    ::close(alive[1]);
    char reported = 0;
    if (copy < 0 || !pipes::readExactly(alive[0], &reported, 1)) {
      MoveReport died;
      died.died = true;
      pipes::writeRecord(reportWrite_, toJson(died, {}).dump());
    }
    ::close(alive[0]);
  }
}

void WorldSnapshots::playAndServe(ReplayWorld& world, const ActionList& moves, int slot, int alive) {
  std::vector<std::pair<int, std::string>> problems;
  const int listener = platform::log::addListener([&problems](platform::log::Level l, std::string_view line) {
    if (l != platform::log::Level::Info) problems.emplace_back(static_cast<int>(l), line);
  });
  MoveReport report = playMoves(world, moves);
  platform::log::removeListener(listener);
  const bool kept = slot != kNone && report.outcome != MoveOutcome::NeverAtRest;
  report.snapshot = kept ? slot : kNone;
  pipes::writeRecord(reportWrite_, toJson(report, problems).dump());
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
