/*
 * Gives the scene loader one bad input after another and checks that it refuses each one whole: no
 * scene, no component, and a single log line that names the scene file and the fault. The inputs
 * are rows of a table, and one parameterised test runs once for each row. That test puts the row's
 * files in place, finishes a small scene that has to survive, and only then loads with the log
 * captured. Text built at run time sits in constants above the table, which borrows pointers to
 * it.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"

namespace scenetest {
namespace {

// One row of the table. Rows are initialised in member order, so a new member belongs at the end
// with a default, or the existing rows shift. The strings are borrowed and have to outlive the
// tests, as literals and the constants below do.
struct BadFile {
  const char* what;
  const char* text;      // nullptr: no file at all
  const char* expected;  // the error after "<file>: "
  const char* mesh = nullptr;  // a mesh file "Broken.json" beside the scenes
  // Checked on top of `expected`, in the same log line. When `madeName` is set, that name is
  // expected before the error in place of Broken.json.
  const char* meshError = nullptr;  // the error after "Broken.json: "
  // Puts something other than a file in the place of `name` in the test's folder.
  void (*make)(const std::filesystem::path& name) = nullptr;
  // Needed whenever `make` is set. "scenes/Bad.json" takes the place of the scene file itself,
  // while a bare name lands one level up, beside the scenes folder.
  const char* madeName = nullptr;  // relative to the folder
};

void makeFolder(const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }
// Opening a pipe to read normally blocks until a writer comes, and none does here, so a loader
// that opened it like a plain file would hang. A failed ASSERT leaves only this function; the test
// goes on.
void makePipe(const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }

// Each object the only child of the one before.
std::string nested(int depth) {
  // nested(1) gives {"objects": [{"name": "a", "children": [{"name": "b"}]}]}: `depth` objects
  // named a around one named b, so depth + 1 levels.
  std::string text = "{\"objects\": [";
  for (int i = 0; i < depth; ++i) text += "{\"name\": \"a\", \"children\": [";
  text += "{\"name\": \"b\"}";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}
// 24 wrappers and the b inside make 25 levels, the smallest depth over the limit of 24. The
// expected path therefore holds 24 times a.
const std::string kNested25 = nested(24);
// Expects the same message as 25 levels do: the loader has to stop at the limit, not measure the
// full depth. Plain recursion through 100001 levels could run out of stack.
const std::string kNested100k = nested(100000);
// Shared by the rows that put a folder, a pipe or another mesh at 0123456789abcdef.json, so the
// fault lies in what that name leads to, not in this text.
const std::string kMeshRef =
    R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "mesh": {"file": "0123456789abcdef.json"}}]}]})";
// 3e38 still fits a float, whose largest value is about 3.4e38, so a check for finite numbers lets
// it through and the coordinate limit of 1000000 has to refuse it.
const std::string kMeshAtTheEdgeOfFloats =
    R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "mesh": {"positions": [[0, 3e38, 0]]}}]}]})";

// A good object with a Marker comes first in each file, to show it is not half-loaded.
const BadFile kBadFiles[] = {
    {"missing file", nullptr, "cannot open scene file"},
    {"broken JSON", "{\"objects\": [\n  {\"name\": \"Good\"},\n  {\"name\": \"Root\",}\n]}",
     "parse error at line 3, column 19"},
    {"unknown component",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "children": [{"name": "Hook", "components": [{"type": "Hok"}]}]}]})",
     "Root/Hook: unknown component \"Hok\""},
    {"unknown field",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "components": [{"type": "Probe", "sped": 1}]}]})",
     "Root: component \"Probe\": unknown field \"sped\""},
    {"wrong type",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "children": [{"name": "Hook 2", "children": [
                       {"name": "End", "components": [{"type": "Probe", "speed": "fast"}]}]}]}]})",
     "Root/Hook 2/End: component \"Probe\": field \"speed\": expected number, got string"},
    {"fraction for a whole number",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "count": 1.5}]}]})",
     "Root: component \"Probe\": field \"count\": expected whole number, got number"},
    {"dangling path",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "components": [{"type": "Probe", "target": "Root/Nope"}]}]})",
     "Root: component \"Probe\": field \"target\": no object \"Root/Nope\""},
    {"dangling id in a list",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "parts": [{"id": "nope"}]}]}]})",
     "Root: component \"Probe\": field \"parts\": no object with id \"nope\""},
    {"reference to an object without the component",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "partner": "Plain"}]},
                     {"name": "Plain", "components": [{"type": "Marker"}]}]})",
     "Root: component \"Probe\": field \"partner\": object \"Plain\" has no component \"Probe\""},
    {"reference of the wrong kind",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "target": 3}]}]})",
     "Root: component \"Probe\": field \"target\": expected object path or {\"id\": ...}, got number"},
    {"unknown enum name",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "named": "Push"}]}]})",
     "Root: component \"Probe\": field \"named\": unknown value \"Push\" (one of Pull, Hold)"},
    {"colour channel out of range",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "tint": [0, 0, 300, 255]}]}]})",
     "Root: component \"Probe\": field \"tint\": expected [r, g, b, a] of whole numbers 0 to 255"},
    {"unknown primitive",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "mesh": {"primitive": "cone"}}]}]})",
     "Root: component \"Probe\": field \"mesh\": unknown primitive \"cone\""},
    {"missing mesh file",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "mesh": {"file": "Nope.json"}}]}]})",
     "Root: component \"Probe\": field \"mesh\": "},
    {"unknown material",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "material": "Textures/Nope"}]}]})",
     "Root: component \"Probe\": field \"material\": unknown material \"Textures/Nope\""},
    {"misspelt object key",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "chidren": []}]})",
     "Root: unknown key \"chidren\""},
    {"short position",
     R"({"objects": [{"name": "Root", "transform": {"position": [1, 2]}}]})",
     "Root: transform: \"position\": expected [x, y, z], got 2 numbers"},
    {"layer out of range", R"({"objects": [{"name": "Root", "layer": 32}]})",
     "Root: \"layer\": expected 0 to 31"},
    {"object without a name", R"({"objects": [{"name": "Root", "children": [{"layer": 1}]}]})",
     "Root/[0]: expected \"name\" string"},
    {"id used twice",
     R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
     "B: id \"x\" is already used by A"},
    {"number beyond a double", R"({"objects": [], "x": 1e400})",
     "number overflow parsing '1e400'"},
    {"bytes that are not UTF-8",
     "{\"objects\": [{\"name\": \"Good\", \"components\": [{\"type\": \"Marker\"}]},\n"
     "  {\"name\": \"Ro\xff\xfeot\"}]}",
     "parse error at line 2, column 15: syntax error while parsing value - invalid string: "
     "ill-formed UTF-8 byte; last read: '\"Ro\\xFF'"},
    {"object name with a line break",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "children": [{"name": "Ho\nok", "components": [{"type": "Hok"}]}]}]})",
     "Root/Ho\\nok: unknown component \"Hok\""},
    {"key with a line break",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "sp\"\r\need": 1}]}]})",
     "Root: component \"Probe\": unknown field \"sp\\\"\\r\\need\""},
    {"position out of a float's range",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "transform": {"position": [0, 1e308, 0]}}]})",
     "Root: transform: \"position\": expected a finite number, got 1e+308"},
    {"position too far out",
     R"({"objects": [{"name": "Root", "transform": {"position": [0, 0, -1000001]}}]})",
     "Root: transform: \"position\": expected coordinates from -1000000 to 1000000, got [0,0,-1000001]"},
    {"scale too large",
     R"({"objects": [{"name": "Root", "children": [{"name": "Big", "transform": {"scale": [1, 1e38, 1]}}]}]})",
     "Root/Big: transform: \"scale\": expected factors from 0 to 10000, got [1,1e+38,1]"},
    {"negative scale",
     R"({"objects": [{"name": "Root", "transform": {"scale": [-1, 1, 1]}}]})",
     "Root: transform: \"scale\": expected factors from 0 to 10000, got [-1,1,1]"},
    {"field out of a float's range",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "weights": [1, -1e39]}]}]})",
     "Root: component \"Probe\": field \"weights\": expected a finite number, got -1e+39"},
    {"whole number beyond 32 bits",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "count": 4294967297}]}]})",
     "Root: component \"Probe\": field \"count\": expected a whole number that fits in 32 bits, got 4294967297"},
    {"layer beyond 32 bits", R"({"objects": [{"name": "Root", "layer": -4294967295}]})",
     "Root: \"layer\": expected a whole number that fits in 32 bits, got -4294967295"},
    {"mesh file with a number beyond a double",
     R"({"objects": [{"name": "Good", "components": [{"type": "Marker"}]},
                     {"name": "Root", "components": [{"type": "Probe", "mesh": {"file": "Broken.json"}}]}]})",
     "Root: component \"Probe\": field \"mesh\": ", R"({"positions": [[0, 0, 1e400]]})",
     "number overflow parsing '1e400'"},
    {"scene file that is a folder", nullptr, "cannot read scene file (Is a directory)", nullptr,
     nullptr, makeFolder, "scenes/Bad.json"},
    {"scene file that is a named pipe", nullptr, "cannot read scene file (not a regular file)",
     nullptr, nullptr, makePipe, "scenes/Bad.json"},
    {"nesting one deeper than allowed", kNested25.c_str(),
     "a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a: \"children\": objects nested 25 deep, more than 24"},
    {"nesting a hundred thousand deep", kNested100k.c_str(),
     "a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a: \"children\": objects nested 25 deep, more than 24"},
    {"mesh file that is a folder", kMeshRef.c_str(), "Root: component \"Probe\": field \"mesh\": ",
     nullptr, "cannot read mesh file (Is a directory)", makeFolder, "0123456789abcdef.json"},
    {"mesh file that is a named pipe", kMeshRef.c_str(), "Root: component \"Probe\": field \"mesh\": ",
     nullptr, "cannot read mesh file (not a regular file)", makePipe, "0123456789abcdef.json"},
    {"mesh file that holds another mesh", kMeshRef.c_str(), "Root: component \"Probe\": field \"mesh\": ",
     nullptr, "mesh file does not hold what its name says (its contents are 72c4d09c64ae7c5b)",
     [](const std::filesystem::path& p) { std::ofstream(p) << R"({"positions": [[0, 0, 0]]})" "\n"; },
     "0123456789abcdef.json"},
    {"mesh coordinate beyond a scene's", kMeshAtTheEdgeOfFloats.c_str(),
     "Root: component \"Probe\": field \"mesh\": mesh position (0, 3e+38, 0) is outside -1000000 to 1000000"},
    {"mesh file with a number beyond a float",
     R"({"objects": [{"name": "Root", "components": [{"type": "Probe", "mesh": {"file": "Broken.json"}}]}]})",
     "Root: component \"Probe\": field \"mesh\": ", R"({"positions": [[0, 0, 1e300]]})",
     "\"positions\": expected a finite number, got 1e+300"},
};

// WithParamInterface adds just the parameter; TestWithParam would bring a second testing::Test
// base beside the one SceneFileTest has.
class SceneLoaderErrorsTest : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneLoaderErrorsTest, RefusesWithOneLineAndLoadsNothing) {
  const BadFile& bad = GetParam();
  // Without text the path stays free: the missing-file row leaves it so, and the folder and pipe
  // rows fill it through `make`.
  if (bad.text) writeScene("Bad", bad.text);
  if (bad.mesh) writeFile("Broken.json", bad.mesh);
  // scenePath gives .../scenes/Bad.json. The first parent_path drops Bad.json and the second drops
  // scenes, which leaves the folder that madeName is relative to.
  if (bad.make) bad.make(std::filesystem::path(scenePath("Bad")).parent_path().parent_path() / bad.madeName);
  // A scene loaded beforehand shows whether a refused load disturbs what was there. Its one object
  // is given no component, which the search for components below relies on.
  Scene& boot = engine_.newScene("Boot");
  boot.createObject("Camera");
  engine_.finishScene(boot);

  // Quiet keeps the expected errors off the test output, while the capture still receives them.
  // The capture has to exist before the load.
  log::setQuiet(true);
  log::Capture capture;
  Scene* loaded = loadScene("Bad");
  // Turned back before the first check, because a failing ASSERT returns at once and would leave
  // the log quiet for later tests.
  log::setQuiet(false);

  EXPECT_EQ(loaded, nullptr);
  EXPECT_EQ(engine_.loadedScenes(), std::vector<Scene*>{&boot});
  // Many rows put a good object with a Marker ahead of the fault. A loader that built objects
  // while still checking the file would have made that Marker before it met the error.
  EXPECT_EQ(Marker::creations, 0);
  EXPECT_TRUE(engine_.findAll<Component>(true).empty());
  const std::string file = scenePath("Bad");
  // Lines without the full scene path are not counted, so a mesh error has to share its line with
  // that path to be found below.
  std::vector<std::string> aboutFile;
  for (const std::string& line : capture.lines())
    if (line.find(file) != std::string::npos) aboutFile.push_back(line);
  ASSERT_EQ(aboutFile.size(), 1u);
  // A substring check leaves room for a prefix before the path and for detail after the expected
  // text, such as the rest of a parser message. Path and error still have to stand directly
  // together.
  EXPECT_THAT(aboutFile[0], ::testing::HasSubstr(file + ": " + bad.expected));
  if (bad.meshError) {
    EXPECT_THAT(aboutFile[0], ::testing::HasSubstr(std::string(bad.madeName ? bad.madeName : "Broken.json") +
                                                   ": " + bad.meshError));
  }
  // One line of plain text, whatever bytes the file held.
  EXPECT_TRUE(std::all_of(aboutFile[0].begin(), aboutFile[0].end(),
                          [](unsigned char c) { return c >= 0x20 && c < 0x7f; }))
      << aboutFile[0];
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SceneLoaderErrorsTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // "missing file" becomes missing_file. Two descriptions that differ
                           // only in punctuation would clash.
                           std::string name = param.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace scenetest
