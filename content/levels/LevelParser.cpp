/*
 * Turns the text of a level into a LevelSource in one pass. parseLevel hands every line to a
 * single Parser, which splits it into words, picks a handler by the first word and lets that
 * handler take the rest. Handlers add to the same level and look ids up in it, so an id can be
 * used only after the line that defines it. finish has to run last, because its checks need the
 * complete level. The first error throws LevelSourceError, so no half-read level is returned.
 */
#include "content/levels/LevelParser.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "content/levels/HookNodes.hpp"
#include "content/levels/TitleGlyphs.hpp"
#include "platform/core/Quote.hpp"

namespace content {

namespace {

using platform::quote;

std::string nodeText(const Node& n) {
  return std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.z);
}

// Keeps references to the file name and the level, so both must outlive it. words_ and next_ are
// the current line's words and the reading position; take moves the position on and line resets
// it.
class Parser {
 public:
  Parser(const std::string& file, LevelSource& level) : file_(file), level_(level) {}

  void line(const std::string& text, int number) {
    line_ = number;
    std::istringstream in(text.substr(0, text.find('#')));
    words_.clear();
    next_ = 0;
    for (std::string w; in >> w;) words_.push_back(w);
    // Blank lines and lines with only a comment end here, but still count in the line numbers.
    if (words_.empty()) return;
    const std::string keyword = take("a keyword");
    if (keyword == "hook") return hook();
    if (keyword == "starter") return button(ButtonKind::Starter);
    if (keyword == "turner") return button(ButtonKind::Turner);
    if (keyword == "switcher") return button(ButtonKind::Switcher);
    if (keyword == "cable") return cable();
    if (keyword == "antenna") return antenna();
    if (keyword == "backer") return backer();
    if (keyword == "arcball") return arcball();
    // The argument is evaluated before done runs: the node is read and stored first, and only then
    // are leftover words refused.
    if (keyword == "lookat") return done(level_.lookAts.emplace_back(node("the marker")));
    if (keyword == "disableArcball") return done(level_.disableArcball = true);
    if (keyword == "title") return title();
    if (keyword == "pulse") return pulse();
    if (keyword == "solution") return solution();
    if (keyword == "trap") return trap();
    fail("unknown keyword " + quote(keyword) +
         " (one of hook, starter, turner, switcher, cable, antenna, backer, arcball, lookat, "
         "disableArcball, title, pulse, solution, trap)");
  }

  // Call once, after the last line. With line_ at 0, fail names just the file; checkOverlaps and
  // checkRings then set line_ to the line of the hook they look at.
  void finish() {
    line_ = 0;
    if (level_.hooks.empty()) fail("the level has no hook");
    if (level_.solution.empty()) fail("the level has no solution line");
    checkOverlaps();
    checkRings();
  }

 private:
  // Being noreturn lets functions such as cablePoint end in a fail without returning a value.
  [[noreturn]] void fail(const std::string& what) const {
    throw LevelSourceError(file_ + (line_ > 0 ? ":" + std::to_string(line_) : "") + ": " + what);
  }

  bool more() const { return next_ < words_.size(); }
  // Takes the next word of the line. `what` goes into the error when the line ends too early.
  std::string take(const std::string& what) {
    if (!more()) fail("missing " + what);
    return words_[next_++];
  }
  // Ends a line that takes no more words. The value itself is ignored; the parameter lets a
  // handler store its result and close the line in one expression.
  template <class T>
  void done(const T&) {
    if (more()) fail("unexpected " + quote(words_[next_]) + " at the end of the line");
  }

  int whole(const std::string& word, const std::string& what) const {
    int value = 0;
    const char* last = word.data() + word.size();
    // from_chars refuses a leading '+', so it is skipped here: "+5" gives 5.
    auto [ptr, ec] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), last, value);
    // Text left after the number fails too: "5x" stops at the x, short of `last`. A number too big
    // for int sets ec.
    if (ec != std::errc() || ptr != last || word.empty())
      fail("expected a whole number for " + what + ", got " + quote(word));
    return value;
  }

  // Inside the range, sums and products of a few coordinates and lengths cannot overflow.
  int coordinate(const std::string& word, const std::string& what) const {
    const int value = whole(word, what);
    if (value < -kMaxCoordinate || value > kMaxCoordinate)
      fail(what + " must be " + std::to_string(-kMaxCoordinate) + " to " +
           std::to_string(kMaxCoordinate) + ", got " + quote(word));
    return value;
  }

  // Reads three words of the line, where triple reads a single one.
  Node node(const std::string& what) {
    const int x = coordinate(take("x of " + what), "x of " + what);
    const int y = coordinate(take("y of " + what), "y of " + what);
    const int z = coordinate(take("z of " + what), "z of " + what);
    return {x, y, z};
  }

  // "x,y,z" in one word.
  Node triple(const std::string& word, const std::string& what) const {
    // Starts with one empty part so that parts.back() exists before the first comma. "1,2" gives
    // two parts and is refused here; "1,,2" gives three, and whole refuses the empty one.
    std::vector<std::string> parts(1);
    for (char c : word) {
      if (c == ',') parts.emplace_back();
      else parts.back() += c;
    }
    if (parts.size() != 3) fail("expected x,y,z for " + what + ", got " + quote(word));
    return {coordinate(parts[0], what), coordinate(parts[1], what), coordinate(parts[2], what)};
  }

  Node direction(const std::string& what) {
    static const std::map<std::string, Node> kDirections{
        {"+x", {1, 0, 0}}, {"-x", {-1, 0, 0}}, {"+y", {0, 1, 0}},
        {"-y", {0, -1, 0}}, {"+z", {0, 0, 1}}, {"-z", {0, 0, -1}}};
    const std::string word = take(what);
    auto found = kDirections.find(word);
    if (found == kDirections.end())
      fail("expected a direction (+x, -x, +y, -y, +z or -z) for " + what + ", got " + quote(word));
    return found->second;
  }

  // Hooks, buttons and antennas share one set of ids, since cablePoint looks up a bare word among
  // all three. Ids hold no comma or colon, which is how cablePoint tells them from x,y,z and from
  // hook:element.
  std::string newId() {
    const std::string id = take("an id");
    const bool wellFormed = std::isalpha(static_cast<unsigned char>(id[0])) &&
                            std::all_of(id.begin(), id.end(), [](char c) {
                              return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
                            });
    if (!wellFormed)
      fail("the id " + quote(id) + " must start with a letter and hold letters, digits or _");
    if (level_.findHook(id) || level_.findButton(id) || level_.findAntenna(id))
      fail("the id " + quote(id) + " is already used");
    return id;
  }

  void hook() {
    HookSource h;
    h.line = line_;
    h.id = newId();
    h.end = node("the end");
    h.direction = direction("the hook's direction");
    h.length = whole(take("the length"), "the length");
    if (h.length < 1 || h.length > kMaxHookLength)
      fail("the length must be 1 to " + std::to_string(kMaxHookLength) + ", got " +
           std::to_string(h.length));
    // Options come in any order. A repeated barb replaces the earlier one, while each hole adds
    // another ring.
    while (more()) {
      const std::string option = take("an option");
      if (option == "barb") {
        h.barb = direction("the barb's side");
        // The dot product of two unit axes is 0 only when they are perpendicular: for a hook along
        // +z, a barb at +y gives 0 and passes, one at -z gives -1 and is refused.
        if (glm::dot(glm::vec3(h.barb), glm::vec3(h.direction)) != 0.f)
          fail("the barb must point to a side of the hook, not along it");
      } else if (option == "hole") {
        const Node hole = triple(take("the hole's place"), "the hole's place");
        // Needs the hook's end, direction and length, so the options are read after them. A zero
        // axis counts as not lying beside the hook.
        if (ringAxis(h, hole) == Node(0))
          fail("the hole " + nodeText(hole) + " must sit one step to a side of an element of the hook");
        h.holes.push_back(hole);
      } else {
        fail("unknown hook option " + quote(option) + " (barb or hole)");
      }
    }
    level_.hooks.push_back(h);
  }

  void button(ButtonKind kind) {
    ButtonSource b;
    b.line = line_;
    b.kind = kind;
    b.id = newId();
    b.at = node("the button");
    b.facing = direction("the button's facing");
    if (kind == ButtonKind::Switcher) {
      // Drops the default point (0,0,0), so that the cable holds just the points on this line.
      b.cable.clear();
      while (more()) {
        const Node p = triple(take("a point"), "a point of the inner cable");
        // The dot product with the facing is the point's distance out of the face: facing -z,
        // (1,0,0) gives 0 and passes, (0,0,1) gives -1 and is refused.
        if (p.x * b.facing.x + p.y * b.facing.y + p.z * b.facing.z != 0)
          fail("the inner cable point " + nodeText(p) + " must lie in the switcher's face");
        b.cable.push_back(p);
      }
      if (b.cable.size() < 2) fail("a switcher needs at least two inner cable points");
      checkGridLines(b.cable);
    }
    done(level_.buttons.emplace_back(b));
  }

  // A point of a cable: x,y,z, or a hook (its first element), button or antenna by id.
  Node cablePoint(const std::string& word) const {
    // The comma is looked for first, then the colon, and ids last.
    if (word.find(',') != std::string::npos) return triple(word, "a cable point");
    if (const auto colon = word.find(':'); colon != std::string::npos) {
      const HookSource* h = level_.findHook(word.substr(0, colon));
      if (!h) fail(quote(word.substr(0, colon)) + " is not a hook defined above");
      const int element = whole(word.substr(colon + 1), "the element of " + h->id);
      if (element < 1 || element > h->length)
        fail("hook \"" + h->id + "\" has elements 1 to " + std::to_string(h->length) + ", not " +
             std::to_string(element));
      // Elements count from 1, one step from the end: with the end at (0,0,0) and direction +z,
      // element 3 is (0,0,3). Element 1 is the contactNode that a bare hook id gives.
      return h->end + h->direction * element;
    }
    if (const HookSource* h = level_.findHook(word)) return h->contactNode();
    if (const ButtonSource* b = level_.findButton(word)) return b->at;
    if (const AntennaSource* a = level_.findAntenna(word)) return a->at;
    fail(quote(word) + " is neither x,y,z nor a hook, button or antenna defined above");
  }

  // Each stretch must change exactly one coordinate. (0,0,0) to (0,3,0) changes one and passes,
  // (1,1,0) would change two, and a point repeated in a row changes none; both of those are
  // refused.
  void checkGridLines(const std::vector<Node>& points) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Node d = points[i] - points[i - 1];
      const int axes = (d.x != 0) + (d.y != 0) + (d.z != 0);
      if (axes != 1)
        fail("the stretch from " + nodeText(points[i - 1]) + " to " + nodeText(points[i]) +
             " does not run along one grid line");
    }
  }

  void cable() {
    CableSource c;
    c.line = line_;
    while (more()) c.points.push_back(cablePoint(take("a point")));
    if (c.points.size() < 2) fail("a cable needs at least two points");
    checkGridLines(c.points);
    // Stored with every point resolved to a node, so nothing later needs the ids the line used.
    level_.cables.push_back(c);
  }

  void antenna() {
    static const std::map<std::string, game::AntenaType> kKinds{
        {"Zero", game::AntenaType::Zero},
        {"One", game::AntenaType::One},
        {"Two", game::AntenaType::Two},
        {"Perspective", game::AntenaType::Perspective}};
    AntennaSource a;
    a.line = line_;
    a.id = newId();
    const std::string kind = take("the antenna's kind");
    auto found = kKinds.find(kind);
    if (found == kKinds.end())
      fail("unknown antenna kind " + quote(kind) + " (one of Zero, One, Two, Perspective)");
    a.type = found->second;
    a.at = node("the antenna");
    done(level_.antennas.emplace_back(a));
  }

  void backer() {
    SharedBackerSource s;
    s.line = line_;
    while (more()) {
      const std::string id = take("a hook");
      if (!level_.findHook(id)) fail(quote(id) + " is not a hook defined above");
      // A hook named twice would otherwise count towards the two that are needed.
      if (std::count(s.hooks.begin(), s.hooks.end(), id)) fail("hook \"" + id + "\" is named twice");
      s.hooks.push_back(id);
    }
    if (s.hooks.size() < 2) fail("a shared back-plate needs at least two hooks");
    level_.sharedBackers.push_back(s);
  }

  void arcball() {
    if (level_.staticArcball) fail("the level has a fixed aim already");
    done(level_.staticArcball = node("the aim"));
  }

  void title() {
    TitleSource t;
    t.word = take("the title's word");
    // Checked here, where the error can name the line; glyphPixels would throw std::out_of_range
    // for such a letter when the title is built.
    for (char c : t.word)
      if (!hasGlyph(c)) fail("no letter shape for " + quote(std::string(1, c)));
    t.at = node("the title");
    done(level_.title = t);
  }

  void pulse() {
    const std::string id = take("a button");
    if (!level_.findButton(id)) fail(quote(id) + " is not a button defined above");
    done(level_.pulse = id);
  }

  void solution() {
    // A level has one solution line, which holds all the steps in order.
    if (!level_.solution.empty()) fail("the level has a solution line already");
    while (more()) {
      const std::string word = take("a step");
      if (word.starts_with("view:")) {
        const std::string pair = word.substr(5);
        const auto comma = pair.find(',');
        // "view:a,b" leaves "a,b", so viewFrom is "a" and viewTo is "b". Without a comma viewTo
        // stays empty, and with a second comma it contains one; no id matches either, so the
        // lookup below refuses both. The empty button is what makes isView true.
        PlayStep step{{}, pair.substr(0, comma), comma == std::string::npos ? "" : pair.substr(comma + 1)};
        if (!level_.findAntenna(step.viewFrom) || !level_.findAntenna(step.viewTo))
          fail(quote(word) + " must name two antennas defined above: view:<from>,<to>");
        level_.solution.push_back(step);
      } else {
        if (!level_.findButton(word)) fail(quote(word) + " is not a button defined above");
        level_.solution.push_back({word, {}, {}});
      }
    }
    if (level_.solution.empty()) fail("the solution names no step");
  }

  // Several trap lines add up in one list.
  void trap() {
    while (more()) {
      const std::string id = take("a button");
      if (!level_.findButton(id)) fail(quote(id) + " is not a button defined above");
      level_.traps.push_back(id);
    }
  }

  void checkOverlaps() {
    std::map<std::tuple<int, int, int>, std::string> taken;
    for (const HookSource& h : level_.hooks) {
      line_ = h.line;
      for (const Node& n : hookNodes(h)) {
        // try_emplace leaves an existing entry alone, so on a clash it->second still names the
        // hook that took the node first.
        auto [it, fresh] = taken.try_emplace({n.x, n.y, n.z}, h.id);
        if (!fresh)
          fail("hook \"" + h.id + "\" overlaps hook \"" + it->second + "\" at " + nodeText(n));
      }
    }
  }

  // A ring surrounds a chain of another hook running through it; nothing else fills its node.
  void checkRings() {
    for (const HookSource& h : level_.hooks) {
      line_ = h.line;
      for (const Node& hole : h.holes) {
        // Holes are stored relative to the hook's end, so the end is added to get the grid node.
        const Node at = h.end + hole;
        const Node axis = ringAxis(h, hole);
        // The other hook must run along the ring's axis, either way, and have the ring's node
        // among its elements 1 to length. With its end at (0,0,0), direction +z and length 3, a
        // ring at (0,0,2) fits step 2; (0,0,4) would need step 4 and fails, as does the end itself
        // at step 0.
        const bool surrounds =
            std::any_of(level_.hooks.begin(), level_.hooks.end(), [&](const HookSource& other) {
              const Node offset = at - other.end;
              const int step = stepsAlong(offset, other.direction);
              return &other != &h && (other.direction == axis || other.direction == -axis) &&
                     offset == other.direction * step && step >= 1 && step <= other.length;
            });
        if (!surrounds)
          fail("the ring at " + nodeText(at) + " surrounds no other hook's chain running along " +
               nodeText(axis));
      }
    }
  }

  const std::string& file_;
  LevelSource& level_;
  // Line that fail reports, counted from 1; 0 stands for the file as a whole.
  int line_ = 0;
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace

// `file` is used only to name the source in errors and in the level; nothing is opened here.
LevelSource parseLevel(const std::string& text, const std::string& file) {
  LevelSource level;
  level.file = file;
  Parser parser(file, level);
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) parser.line(line, ++number);
  parser.finish();
  return level;
}

// An empty file gives empty text, which finish then refuses for having no hook.
LevelSource readLevel(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw LevelSourceError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return parseLevel(text.str(), path);
}

}  // namespace content
