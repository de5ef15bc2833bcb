// Proposes levels for a mix of mechanics and a target measure, each proven by the solver.
// Writes each kept candidate as DIR/<name>.level (solution and trap included) and prints its
// measure; exits 1 when no candidate met the target within the tries. A candidate that repeats a
// level of --unlike (the levels of its ORDER; the shipped ones by default) is left.
// content/levels/README.md lists the mix and target entries.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/generator/LevelProposer.hpp"
#include "content/levels/LevelOrder.hpp"
#include "content/levels/LevelParser.hpp"
#include "content/solver/QuietLog.hpp"
#include "content/solver/ToolHelp.hpp"
#include "platform/services/AtomicFile.hpp"

namespace {

constexpr const char* kUsage =
    "usage: tether_propose_levels [--mix LIST] [--target LIST] [--seed S] [--count K] [--tries T]\n"
    "                             [--position P] [--max-states N] [--out DIR] [--unlike DIR]\n"
    "Proposes levels for a mix of mechanics and a target measure, each proven by the solver, and\n"
    "writes each kept one as DIR/<name>.level; exits 1 when none met the target within the tries.\n"
    "A candidate that repeats a level of --unlike (the levels of its ORDER; the shipped ones by\n"
    "default) is left. content/levels/README.md lists the mix and target entries.\n";

// Everything the command line sets. `unlike` defaults to a path under TETHER_SOURCE_DIR, fixed
// when the tool is compiled, so the default doesn't depend on the folder the tool runs in, while
// `out` does. parse leaves `request.unlike` empty; main fills it through readUnlike.
struct Options {
  content::ProposalRequest request;
  std::filesystem::path out = ".";
  std::filesystem::path unlike = std::filesystem::path(TETHER_SOURCE_DIR) / "content" / "levels";
};

// The levels listed in `folder`'s ORDER, read from their sources; false with one line.
bool readUnlike(const std::filesystem::path& folder, std::vector<content::NamedLevel>* levels) {
  // Levels are appended as they are read, so after a failure `levels` still holds those before the
  // bad one; the caller must go by the return value.
  try {
    for (const std::string& name : content::readLevelOrder((folder / "ORDER").string()))
      levels->push_back({name, content::readLevel((folder / (name + ".level")).string())});
  } catch (const content::LevelSourceError& e) {
    std::fprintf(stderr, "tether_propose_levels: --unlike: %s\n", e.what());
    return false;
  }
  return true;
}

// Takes `text` only when the whole of it is a number that fits an int and is at least `low`.
// from_chars stops at the first character it can't use, so "12x" leaves `end` on the x and is
// refused. A number below `low` has already been stored in `value` when this returns false.
bool number(const std::string& option, const char* text, int low, int* value) {
  const std::string word = text;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *value);
  if (ec == std::errc() && end == word.data() + word.size() && *value >= low) return true;
  std::fprintf(stderr, "tether_propose_levels: %s needs a whole number from %d, got \"%s\"\n", option.c_str(),
               low, text);
  return false;
}

// Reads the arguments in pairs, an option and its value, moving `i` twice a round. Whatever fails
// prints its own line before false comes back, so main adds no message.
bool parse(int argc, char** argv, Options* options) {
  content::ProposalRequest& r = options->request;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // This runs before the name is looked at, so a last word without a value stops here whether or
    // not it is a known option: in `--seed 5 --count` it is `--count`.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "tether_propose_levels: unknown or incomplete option \"%s\"\n", arg.c_str());
      return false;
    }
    const char* value = argv[++i];
    std::string error;
    // number writes an int, so a seed runs from 0 to the largest int and the cast to unsigned
    // keeps its value.
    int seed = 0;
    // Only parseMix and parseTarget clear this, leaving their message in `error` for the shared
    // print below; the number branches have printed already and return at once.
    bool ok = true;
    if (arg == "--mix") {
      ok = content::parseMix(value, &r.mix, &error);
    } else if (arg == "--target") {
      ok = content::parseTarget(value, &r.target, &error);
    } else if (arg == "--seed") {
      if (!number(arg, value, 0, &seed)) return false;
      r.seed = static_cast<std::uint32_t>(seed);
    } else if (arg == "--count") {
      if (!number(arg, value, 1, &r.count)) return false;
    } else if (arg == "--tries") {
      if (!number(arg, value, 1, &r.tries)) return false;
    } else if (arg == "--position") {
      if (!number(arg, value, 0, &r.position)) return false;
    } else if (arg == "--max-states") {
      if (!number(arg, value, 1, &r.maxStates)) return false;
    } else if (arg == "--out") {
      options->out = value;
    } else if (arg == "--unlike") {
      options->unlike = value;
    } else {
      std::fprintf(stderr, "tether_propose_levels: unknown option \"%s\"\n", arg.c_str());
      return false;
    }
    if (!ok) {
      std::fprintf(stderr, "tether_propose_levels: %s: %s\n", arg.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Asked before parse, which would refuse a lone help word as an option without a value.
  if (content::asksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  // The order matters: readUnlike runs only once parse has settled which folder to read. Exit code
  // 2 means bad arguments or folders, 1 a failed write or no candidate.
  if (!parse(argc, argv, &options) || !readUnlike(options.unlike, &options.request.unlike)) return 2;
  std::error_code ec;
  // The result is judged by `ec`, as create_directories also returns false when the folder already
  // exists.
  std::filesystem::create_directories(options.out, ec);
  if (ec) {
    std::fprintf(stderr, "tether_propose_levels: --out %s: %s\n", options.out.string().c_str(),
                 ec.message().c_str());
    return 2;
  }
  content::Proposals proposals;
  {
    // The braces end this object's life before the results are printed; `proposals` is declared
    // outside them to outlast it.
    const content::QuietLog quiet;
    proposals = content::proposeLevels(options.request);
  }
  // A failed write ends the run: files written before it stay, later candidates are not tried.
  for (const content::Candidate& c : proposals.candidates) {
    const std::filesystem::path file = options.out / (c.name + ".level");
    const std::string error = platform::writeFileAtomically(file, c.source);
    if (!error.empty()) {
      std::fprintf(stderr, "tether_propose_levels: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s: %s\n", file.string().c_str(), content::describeMeasure(c.measure).c_str());
  }
  std::printf("%zu of %d wanted after %d tries (%d built, %d repeating a level and %d hopeless left, %d proven)\n",
              proposals.candidates.size(), options.request.count, proposals.tries, proposals.built,
              proposals.clones, proposals.hopeless, proposals.proven);
  // One candidate is enough for success, so 2 of 5 wanted still exits 0.
  if (!proposals.candidates.empty()) return 0;
  std::fprintf(stderr, "tether_propose_levels: no candidate met the target (%s) within %d tries\n",
               content::describeTarget(options.request.target).c_str(), proposals.tries);
  return 1;
}
