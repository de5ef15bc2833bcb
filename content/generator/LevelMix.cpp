/*
 * Reads option text into a LevelMix or LevelTarget and writes either back as the same kind of
 * text. Both parsers split the text with entries, then read each value with wholeNumber straight
 * into the caller's struct. Names left out keep the values they had, a repeated name takes its
 * last value, and a false return may leave the struct partly changed.
 */
#include "content/generator/LevelMix.hpp"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace content {

namespace {

// hopeless in LevelProposer.cpp walks every set of hooks, 65536 of them at 16, and each further
// hook doubles that.
constexpr int kMostHooks = 16;

// The entries of "a=1,b=2", or false with an error naming the entry without '='.
bool entries(const std::string& text, std::vector<std::pair<std::string, std::string>>* out,
             std::string* error) {
  std::size_t start = 0;
  // With <= an empty text or a trailing comma still yields one empty entry, which is refused. For
  // "a=1,b=2" start goes 0, 4, 8 and the loop ends past size 7.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string entry = text.substr(start, end - start);
    const std::size_t equals = entry.find('=');
    // "=3" fails here, while "a=" passes and is refused later by wholeNumber.
    if (equals == std::string::npos || equals == 0) {
      *error = "\"" + entry + "\" is not name=value";
      return false;
    }
    out->emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    start = end + 1;
  }
  return true;
}

bool wholeNumber(const std::string& name, const std::string& text, int* value, std::string* error) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  // The number must fill the whole text: "12x" stops early, and "", "+3" and overflowing values
  // fail to parse. "-1" does parse, so it is already in *value when it is refused.
  if (ec != std::errc() || end != text.data() + text.size() || *value < 0) {
    *error = name + " needs a whole number from 0, got \"" + text + "\"";
    return false;
  }
  return true;
}

}  // namespace

bool parseMix(const std::string& text, LevelMix* mix, std::string* error) {
  std::vector<std::pair<std::string, std::string>> list;
  if (!entries(text, &list, error)) return false;
  // A new mechanic needs an entry here, in the error text below and in describeMix.
  const std::vector<std::pair<const char*, int*>> fields{
      {"hooks", &mix->hooks},     {"barbs", &mix->barbs}, {"turners", &mix->turners}, {"held", &mix->held},
      {"switchers", &mix->switchers}, {"zero", &mix->zero},   {"one", &mix->one},
      {"two", &mix->two},         {"perspective", &mix->perspective},
      {"rings", &mix->rings},     {"backers", &mix->backers}};
  for (const auto& [name, value] : list) {
    int* field = nullptr;
    for (const auto& [known, at] : fields)
      if (name == known) field = at;
    if (!field) {
      *error = "unknown mechanic \"" + name +
               "\" (hooks, barbs, turners, held, switchers, zero, one, two, perspective, rings, backers)";
      return false;
    }
    if (!wholeNumber(name, value, field, error)) return false;
  }
  const auto fail = [error](const std::string& why) {
    *error = why;
    return false;
  };
  // The rules run after all entries are read, so their order in the text does not matter, but
  // defaults count too: "hooks=1" alone fails because barbs is still 2.
  if (mix->hooks < 1 || mix->hooks > kMostHooks)
    return fail("hooks must be 1 to " + std::to_string(kMostHooks));
  // placeHooks marks this many entries in a list with one per hook, so more would run past its
  // end.
  if (mix->barbs > mix->hooks) return fail("barbs must be at most hooks");
  if (mix->held > mix->turners) return fail("held must be at most turners (each held barb is a turner's)");
  if (mix->held > mix->barbs) return fail("held must be at most barbs");
  // placeHooks needs a hook in place before the first ring: 3 hooks with 2 rings leave one to
  // start from.
  if (mix->rings >= mix->hooks) return fail("rings must be fewer than hooks (each ring needs another hook's chain)");
  // One antenna takes the starter's cable and the others lead to hooks, so a single one would
  // reach nothing.
  for (const auto& [name, count] : {std::pair{"zero", mix->zero}, {"one", mix->one}, {"two", mix->two}})
    if (count == 1) return fail(std::string(name) + " antennas come two or more to a channel");
  // wire places perspective / 2 pairs, so an odd antenna would be dropped without a word.
  if (mix->perspective % 2 != 0) return fail("perspective antennas come in pairs");
  // shareBackers takes hooks two at a time from a shuffled list: 2 backers with 3 hooks would read
  // a fourth.
  if (mix->backers * 2 > mix->hooks) return fail("backers each need two hooks of their own");
  return true;
}

bool parseTarget(const std::string& text, LevelTarget* target, std::string* error) {
  std::vector<std::pair<std::string, std::string>> list;
  if (!entries(text, &list, error)) return false;
  for (const auto& [name, value] : list) {
    if (name == "decisions") {
      if (!wholeNumber(name, value, &target->minDecisions, error)) return false;
    } else if (name == "dead") {
      if (!wholeNumber(name, value, &target->minDead, error)) return false;
    } else if (name == "losing") {
      if (!wholeNumber(name, value, &target->minLosingFirstMoves, error)) return false;
    } else if (name == "shortest") {
      const std::size_t dash = value.find('-');
      const std::string low = value.substr(0, dash);
      // "3-6" gives 3 and 6, and "4" gives 4 for both ends. "3-" and "-6" leave one side empty,
      // which wholeNumber refuses.
      const std::string high = dash == std::string::npos ? low : value.substr(dash + 1);
      if (!wholeNumber(name, low, &target->minShortest, error) ||
          !wholeNumber(name, high, &target->maxShortest, error))
        return false;
      if (target->minShortest > target->maxShortest) {
        *error = "shortest: the range " + value + " is empty";
        return false;
      }
    } else {
      *error = "unknown measure \"" + name + "\" (decisions, dead, losing, shortest)";
      return false;
    }
  }
  return true;
}

// The names must match those in parseMix, since proposeLevels writes this text after --mix in a
// candidate's header.
std::string describeMix(const LevelMix& m) {
  return "hooks=" + std::to_string(m.hooks) + ",barbs=" + std::to_string(m.barbs) +
         ",turners=" + std::to_string(m.turners) + ",held=" + std::to_string(m.held) + ",switchers=" + std::to_string(m.switchers) +
         ",zero=" + std::to_string(m.zero) + ",one=" + std::to_string(m.one) +
         ",two=" + std::to_string(m.two) + ",perspective=" + std::to_string(m.perspective) +
         ",rings=" + std::to_string(m.rings) + ",backers=" + std::to_string(m.backers);
}

// shortest is written as a range even when both ends are equal, which parseTarget reads back.
std::string describeTarget(const LevelTarget& t) {
  return "decisions=" + std::to_string(t.minDecisions) + ",dead=" + std::to_string(t.minDead) +
         ",losing=" + std::to_string(t.minLosingFirstMoves) + ",shortest=" +
         std::to_string(t.minShortest) + "-" + std::to_string(t.maxShortest);
}

}  // namespace content
