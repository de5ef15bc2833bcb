/*
 * Spreads levels over forked worker processes that share one pipe of level indices and send each
 * result back as a line of JSON on a pipe of their own. The parent fills and closes the index pipe
 * before forking, then polls the result pipes until they have ended, and finally reaps the
 * workers. Results start out holding an error, so a level whose line does not arrive still says
 * so. With one job or at most one level, the calling process does the solving itself.
 */
#include "content/solver/SolveAll.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/solver/JobTokens.hpp"
#include "content/solver/Pipes.hpp"

namespace content {

namespace {

// Level and position are left out, as the parent has them already. Actions and difficulty go as
// bare arrays, so their order must match what fromJson reads, and that of difficulty also the
// order in which Difficulty declares its fields.
nlohmann::json toJson(const SolveResult& r) {
  nlohmann::json actions = nlohmann::json::array();
  for (const Action& a : r.actions) actions.push_back({a.view, a.button});
  return {{"solvable", r.solvable}, {"actions", actions},        {"solution", r.solution},
          {"lives", r.lives},       {"hooks", r.hooks},          {"firstMoves", r.firstMoves},
          {"losingFirstMoves", r.losingFirstMoves},              {"statesExplored", r.statesExplored},
          {"error", r.error},       {"logProblems", r.logProblems},
          {"difficulty",
           {r.difficulty.measured, r.difficulty.reachable, r.difficulty.dead, r.difficulty.decisions,
            r.difficulty.error, r.difficulty.randomWin, r.difficulty.trapButtons, r.difficulty.views}}};
}

void fromJson(const nlohmann::json& j, SolveResult& r) {
  r.solvable = j.at("solvable");
  for (const auto& a : j.at("actions")) r.actions.push_back({a.at(0), a.at(1)});
  r.solution = j.at("solution").get<std::vector<std::string>>();
  r.lives = j.at("lives");
  r.hooks = j.at("hooks");
  r.firstMoves = j.at("firstMoves");
  r.losingFirstMoves = j.at("losingFirstMoves");
  r.statesExplored = j.at("statesExplored");
  r.error = j.at("error");
  r.logProblems = j.at("logProblems").get<std::vector<std::string>>();
  const nlohmann::json& d = j.at("difficulty");
  r.difficulty = {d.at(0), d.at(1), d.at(2), d.at(3), d.at(4), d.at(5), d.at(6), d.at(7)};
}

// The parent's side of one worker: fd is the read end of its result pipe, -1 once closed, and line
// holds the part of a line read so far.
struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string line;
};

// A worker takes the next level's index from `next` until none is left (so that a long level
// does not hold back the levels after it), and writes one JSON line per level. With none left,
// its job goes to the full searches still under way.
[[noreturn]] void runWorker(const std::vector<SolverLevel>& levels, const SolverOptions& options,
                            int next, int fd) {
  std::int32_t index = 0;
  // The workers share this read end, so an index read by one is gone for the others; the read
  // fails once the pipe is empty and its write end closed.
  while (pipes::readExactly(next, &index, sizeof index)) {
    nlohmann::json j = toJson(solve(levels[static_cast<std::size_t>(index)], options));
    j["index"] = index;
    if (!pipes::writeAll(fd, j.dump() + "\n")) ::_exit(1);
  }
  options.tokens->giveBack(1);
  ::_exit(0);
}

void takeLine(const std::string& line, std::vector<SolveResult>& results) {
  // With exceptions off, a line that is not JSON comes back discarded and the level keeps its
  // preset error.
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.contains("index")) return;
  const auto index = j.at("index").get<std::size_t>();
  if (index >= results.size()) return;
  SolveResult& r = results[index];
  r.error.clear();
  fromJson(j, r);
}

}  // namespace

std::vector<SolveResult> solveAll(const std::vector<SolverLevel>& levels, const SolverOptions& options,
                                  int jobs) {
  std::vector<SolveResult> results;
  SolverOptions perLevel = options;
  perLevel.jobs = std::max(jobs, 1);
  if (jobs <= 1 || levels.size() <= 1) {
    for (const SolverLevel& level : levels) results.push_back(solve(level, perLevel));
    return results;
  }
  results.resize(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    results[i].level = levels[i].name;
    results[i].position = levels[i].position;
    results[i].error = levels[i].name + ": the solver's worker stopped before it";
  }
  int next[2];
  if (::pipe(next) != 0) return results;
  // The branchiest levels first, so that the longest searches do not start last.
  std::vector<std::int32_t> order(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  // Stable, so levels that branch equally keep the caller's order: branching 2, 5, 2 gives the
  // indices 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&levels](std::int32_t a, std::int32_t b) {
    return levels[static_cast<std::size_t>(a)].branching > levels[static_cast<std::size_t>(b)].branching;
  });
  for (const std::int32_t index : order) pipes::writeAll(next[1], &index, sizeof index);
  ::close(next[1]);
  // With 8 jobs and 3 levels, 3 workers start and 5 tokens remain; with 8 jobs and 20 levels there
  // are 8 workers and no tokens.
  const int workerCount = std::min(jobs, static_cast<int>(levels.size()));
  // Jobs beyond one worker per level go to the full searches at once.
  const JobTokens tokens(jobs - workerCount);
  perLevel.tokens = &tokens;
  // Unflushed output would be copied into each child by fork and could then be printed more than
  // once.
  std::fflush(nullptr);
  std::vector<Worker> workers;
  for (int w = 0; w < workerCount; ++w) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) break;
    // The parent closes its copy of the write end before the next fork; a later worker that
    // inherited it would hold back this pipe's end of file.
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeEnds[0]);
      for (const Worker& other : workers) ::close(other.fd);
      runWorker(levels, perLevel, next[0], pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
      ::close(pipeEnds[0]);
      break;
    }
    workers.push_back({pid, pipeEnds[0], {}});
  }
  ::close(next[0]);
  // Lines from every worker as they come, so that none waits on a full pipe.
  for (std::size_t open = workers.size(); open > 0;) {
    std::vector<pollfd> watched;
    for (const Worker& worker : workers)
      if (worker.fd >= 0) watched.push_back({worker.fd, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (Worker& worker : workers) {
      const auto it = std::find_if(watched.begin(), watched.end(),
                                   [&](const pollfd& p) { return p.fd == worker.fd; });
      if (worker.fd < 0 || it == watched.end() || it->revents == 0) continue;
      char buffer[4096];
      const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(worker.fd);
        worker.fd = -1;
        --open;
        continue;
      }
      for (ssize_t i = 0; i < n; ++i) {
        // A read may end in mid-line or hold several lines; the start of an unfinished line waits
        // in worker.line for the next read.
        if (buffer[i] != '\n') {
          worker.line += buffer[i];
          continue;
        }
        takeLine(worker.line, results);
        worker.line.clear();
      }
    }
  }
  // The status goes unread: a worker that stopped early shows by the preset error of the level it
  // was on.
  for (const Worker& worker : workers) {
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
  }
  return results;
}

}  // namespace content
