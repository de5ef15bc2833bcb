/*
 * Turns solver results into a Markdown page and writes it to disk. difficultyTable builds the
 * whole text in memory, a fixed introduction followed by one row per result in the order given,
 * and writeDifficultyTable hands that text over for an atomic write. Every row must fill the same
 * 13 columns, whether the level was solved, failed or was not measured.
 */
#include "content/solver/DifficultyTable.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/services/AtomicFile.hpp"

namespace content {

// A chance of 0.001 gives "3.00". Adding 0.0 turns the negative zero that a chance of 1 produces
// into plain zero, so it prints "0.00" and not "-0.00".
std::string randomPlay(const Difficulty& d) {
  if (d.randomWin <= 0) return "never";
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", -std::log10(d.randomWin) + 0.0);
  return text;
}

std::string difficultyTable(const std::vector<SolveResult>& results) {
  std::ostringstream out;
  // The introduction is fixed text: the position ranges for the lives are not taken from the
  // results and have to be edited by hand when the levels change. The image link is relative, so
  // the plot belongs beside the table under that name.
  out << "# Level difficulty\n\n"
         "Written by `tether_solve --table docs/difficulty.md` (run from the build tree): for each "
         "level in play order, the shortest way to finish it that the solver found by playing the "
         "game headless (taps, and views that line up perspective antennas), and how many of the "
         "moves open at the start cost a life. Positions 0 to 18 have one life, 19 to 44 two, "
         "45 on three.\n\n"
         "The measure comes from the full search (no forced-move pruning): a state is what the "
         "player has changed (hooks gone, turns, switchers, the view) with the lives left. "
         "Reachable states can be reached from the start; dead ones cannot be finished any more "
         "with the lives left; decisions are states on the shortest way with more than one move "
         "that costs no life, at least one of which leads only to dead states. States explored "
         "counts the pruned search that proves the level.\n\n"
         "Random play is −log10 of the chance that a player who picks at random finishes the level "
         "with the lives it gives, worked out exactly over every state (a Markov chain): at each "
         "state all the player's choices are alike likely, a tap on a button that can be tapped "
         "in the view as it is, or a turn that lines up a pair of perspective antennas followed "
         "by any tap there. 1 means one random player in ten finishes, 3 one in a thousand. Trap "
         "buttons are the buttons whose tap at some state reachable from the start costs a life or "
         "leaves the level unfinishable with the lives left; views are the line-ups the shortest "
         "solution turns the sculpture for.\n\n"
         "![The measure over the positions](difficulty.png)\n\n"
         "| Level | Position | Lives | Hooks | Shortest solution | Losing first moves | Reachable states "
         "| Dead states | Decisions | Random play | Trap buttons | Views | States explored |\n"
         "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const SolveResult& r : results) {
    out << "| " << r.level << " | " << r.position << " | " << r.lives << " | " << r.hooks << " | ";
    // An error takes precedence over the solvable flag, so a level whose search failed is not
    // reported as having no solution.
    if (!r.error.empty())
      out << "error: " << r.error;
    else if (r.solvable)
      out << r.actions.size();
    else
      out << "none";
    out << " | " << r.losingFirstMoves << " of " << r.firstMoves << " | ";
    const Difficulty& d = r.difficulty;
    // Each branch fills the six cells from reachable states to views. An error text takes the
    // first and leaves five empty; an unmeasured level leaves all six empty. A new measure column
    // needs a change in all three branches and in the header.
    if (!d.error.empty())
      out << d.error << " | | | | | | ";
    else if (d.measured)
      out << d.reachable << " | " << d.dead << " | " << d.decisions << " | " << randomPlay(d) << " | "
          << d.trapButtons << " | " << d.views << " | ";
    else
      out << "| | | | | | ";
    out << r.statesExplored << " |\n";
  }
  return out.str();
}

bool writeDifficultyTable(const std::filesystem::path& file, const std::vector<SolveResult>& results,
                          std::string* error) {
  const std::string problem = platform::writeFileAtomically(file, difficultyTable(results));
  // An empty string means the write succeeded; otherwise it is the message for the caller, who may
  // pass a null `error`.
  if (problem.empty()) return true;
  if (error) *error = problem;
  return false;
}

}  // namespace content
