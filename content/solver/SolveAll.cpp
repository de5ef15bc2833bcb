#include "content/solver/SolveAll.hpp"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

namespace content {

namespace {

nlohmann::json toJson(const SolveResult& r) {
  nlohmann::json actions = nlohmann::json::array();
  for (const Action& a : r.actions) actions.push_back({a.view, a.button});
  return {{"solvable", r.solvable}, {"actions", actions},        {"solution", r.solution},
          {"lives", r.lives},       {"hooks", r.hooks},          {"firstMoves", r.firstMoves},
          {"losingFirstMoves", r.losingFirstMoves},              {"statesExplored", r.statesExplored},
          {"error", r.error},       {"logProblems", r.logProblems}};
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
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
};

// A worker solves levels worker, worker + jobs, ... and writes one JSON line per level.
[[noreturn]] void runWorker(const std::vector<SolverLevel>& levels, const SolverOptions& options,
                            int worker, int jobs, int fd) {
  for (std::size_t i = static_cast<std::size_t>(worker); i < levels.size();
       i += static_cast<std::size_t>(jobs))
    if (!writeAll(fd, toJson(solve(levels[i], options)).dump() + "\n")) ::_exit(1);
  ::_exit(0);
}

}  // namespace

std::vector<SolveResult> solveAll(const std::vector<SolverLevel>& levels, const SolverOptions& options,
                                  int jobs) {
  std::vector<SolveResult> results;
  if (jobs <= 1 || levels.size() <= 1) {
    for (const SolverLevel& level : levels) results.push_back(solve(level, options));
    return results;
  }
  results.resize(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    results[i].level = levels[i].name;
    results[i].position = levels[i].position;
    results[i].error = levels[i].name + ": the solver's worker stopped before it";
  }
  std::fflush(nullptr);
  std::vector<Worker> workers;
  for (int w = 0; w < jobs; ++w) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) break;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeEnds[0]);
      runWorker(levels, options, w, jobs, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
      ::close(pipeEnds[0]);
      break;
    }
    workers.push_back({pid, pipeEnds[0]});
  }
  for (std::size_t w = 0; w < workers.size(); ++w) {
    std::size_t index = w;
    std::string line;
    const std::string text = readAll(workers[w].fd);
    ::close(workers[w].fd);
    for (char c : text) {
      if (c != '\n') {
        line += c;
        continue;
      }
      const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      if (index < results.size() && !j.is_discarded()) {
        SolveResult& r = results[index];
        r.error.clear();
        fromJson(j, r);
      }
      index += static_cast<std::size_t>(jobs);
      line.clear();
    }
    int status = 0;
    ::waitpid(workers[w].pid, &status, 0);
  }
  return results;
}

}  // namespace content
