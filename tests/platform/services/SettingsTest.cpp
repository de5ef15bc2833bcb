/*
 * Checks how Settings keeps whole numbers by key in settings.json, using real files in a temporary
 * folder for each test. A second Settings on the same folder plays the part of a restarted
 * program. Files that can be examined but hold no usable settings are moved aside and replaced by
 * defaults, while files that cannot be read stay untouched and values live in memory for that run.
 * Both groups run as parameterised tests, comparing what stands at the path before and after and
 * the single error line logged.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/TempFolder.hpp"

using namespace platform;

namespace {

// Binary mode keeps the bytes as they are, so comparisons are exact.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // caller goes on.
  std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order; sorting lets the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Damaged-file tests expect an error line; keep it off the test output.
struct QuietLog {
  // Tied to scope, so the log is turned back on even when an ASSERT leaves the test early. The
  // destructor sets false and not the earlier state, so an inner QuietLog would end the silence of
  // an outer one.
  QuietLog() { log::setQuiet(true); }
  ~QuietLog() { log::setQuiet(false); }
};

}  // namespace

TEST(Settings, AbsentKeysReadZeroAndValuesSurviveARestart) {
  TempFolder folder;
  {
    Settings settings(folder.path());
    EXPECT_FALSE(settings.has("max"));
    EXPECT_EQ(settings.get("max"), 0);
    settings.set("max", 7);
    // A stored zero and a missing key both read as 0; has() is what tells them apart after the
    // restart.
    settings.set("sound", 0);
    settings.set("current", -3);
    settings.set("max", 8);
    EXPECT_TRUE(settings.has("sound"));
  }
  // The first object is gone by now, so these values can come only from the disk.
  Settings restarted(folder.path());
  EXPECT_EQ(restarted.get("max"), 8);
  EXPECT_EQ(restarted.get("current"), -3);
  EXPECT_TRUE(restarted.has("sound"));
  EXPECT_EQ(restarted.get("sound"), 0);
  EXPECT_FALSE(restarted.has("darkmode"));
  EXPECT_EQ(restarted.get("darkmode"), 0);
}

TEST(Settings, EveryWriteReachesTheDiskAtOnceAndLeavesNoTemporaryFile) {
  TempFolder folder;
  // A temporary file left by a write that was killed half-way must not be read as settings.
  writeFile(folder.path() / "settings.json.tmp", "{\"max\": 9");
  Settings settings(folder.path());
  EXPECT_EQ(settings.get("max"), 0);
  settings.set("max", 2);
  // The stale temporary file must be gone as well, not just ignored, once a write has succeeded.
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json"}));
  EXPECT_EQ(Settings(folder.path()).get("max"), 2);  // read back while the first one still lives
}

TEST(Settings, MakesTheFolderWhenItIsMissing) {
  TempFolder folder;
  const auto nested = folder.path() / "a" / "b";
  Settings(nested).set("darkmode", 1);
  EXPECT_EQ(Settings(nested).get("darkmode"), 1);
}

TEST(Settings, ListenerHearsEveryWrite) {
  TempFolder folder;
  Settings settings(folder.path());
  std::vector<std::string> heard;
  settings.setListener([&](const std::string& key, int value) {
    heard.push_back("setting " + key + " = " + std::to_string(value));
  });
  settings.set("sound", 1);
  // The same value again is still a write and is heard again: the listener reports writes, not
  // changes.
  settings.set("sound", 1);
  settings.set("max", 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"setting sound = 1", "setting sound = 1",
                                             "setting max = 4"}));
}

// What stands at a path: a link's target, a folder, or a file's bytes.
std::string whatIsAt(const std::filesystem::path& p) {
  // Links are tested first because the other checks follow them: a link to /dev/zero would
  // otherwise end in readFile, which would never finish, and a link to itself would make
  // is_directory throw.
  if (std::filesystem::is_symlink(p)) return "link to " + std::filesystem::read_symlink(p).string();
  if (std::filesystem::is_directory(p)) return "folder";
  // Opening a pipe for reading waits for a writer, so it must not reach readFile.
  if (std::filesystem::is_fifo(p)) return "pipe";
  return "file " + readFile(p);
}

// Printable ASCII only: no line break, no raw byte from the file.
bool isOnePlainLine(const std::string& line) {
  // Space (0x20) to ~ (0x7e) pass; a newline (0x0a) or a raw 0xff fails. Taking unsigned char
  // makes that last byte 255 and not a negative number.
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// One damaged file: either `contents` is written, or `make` puts something else at the path. The
// log line must contain `problem` as it stands.
struct DamagedCase {
  // Becomes part of the test's name, so it must be unique in the list and use only letters, digits
  // and underscores.
  const char* name;
  std::string contents;
  const char* problem;
  void (*make)(const std::filesystem::path& file) = nullptr;  // instead of writing `contents`
};

class DamagedSettings : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettings, AreKeptAsideWithOneErrorLineAndDefaultsAreUsed) {
  const DamagedCase& c = GetParam();
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  if (c.make) c.make(file);
  else writeFile(file, c.contents);
  // Taken before Settings is constructed, because the constructor already moves the file.
  const std::string before = whatIsAt(file);
  QuietLog quiet;
  log::Capture capture;
  Settings settings(folder.path());

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0];
  // rfind from position 0 can match only at the start, so this asks whether the line begins with
  // "error: ".
  EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find(c.problem), std::string::npos) << line;
  EXPECT_NE(line.find("settings.json.damaged-1"), std::string::npos) << line;
  EXPECT_TRUE(isOnePlainLine(line)) << line;

  EXPECT_FALSE(settings.has("max"));
  EXPECT_EQ(settings.get("max"), 0);
  const auto aside = folder.path() / "settings.json.damaged-1";
  EXPECT_EQ(whatIsAt(aside), before);

  // The old path is free again: a new write must make a good file there and leave the one kept
  // aside as it was.
  settings.set("max", 3);
  EXPECT_EQ(Settings(folder.path()).get("max"), 3);
  EXPECT_EQ(whatIsAt(aside), before);
}

// The numbers follow from the texts: CutShort has 10 characters, so the parser fails at column 11.
// TooBig is 2 to the power 32, which does not fit a 32-bit int and would wrap to 0. 1e400 is
// beyond the largest double, about 1.8e308. OverAMebibyte is valid JSON followed by spaces, so
// size alone rejects it.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettings,
    testing::Values(
        DamagedCase{"CutShort", "{\"max\": 4,", "parse error at line 1, column 11"},
        DamagedCase{"Empty", "", "parse error at line 1, column 1"},
        DamagedCase{"NotAnObject", "[4, 1]", "not a JSON object"},
        DamagedCase{"TextValue", "{\"max\": \"4\"}", "value of \"max\" is not a whole number"},
        DamagedCase{"FractionValue", "{\"max\": 4.5}", "value of \"max\" is not a whole number"},
        DamagedCase{"TooBig", "{\"max\": 4294967296}", "value of \"max\" is not a whole number"},
        DamagedCase{"BeyondADouble", "{\"current\": 1e400}", "number overflow parsing '1e400'"},
        DamagedCase{"KeyWithANewline", "{\"max\\nsound\": \"on\"}",
                  "value of \"max\\nsound\" is not a whole number"},
        DamagedCase{"NotUtf8", "{\"max\xff\": 1}", "ill-formed UTF-8 byte; last read: '\"max\\xFF'"},
        DamagedCase{"OverAMebibyte", "{\"max\": 1}" + std::string(Settings::kMaxFileBytes, ' '),
                  "larger than 1048576 bytes"},
        DamagedCase{"LinkToADeviceThatNeverEnds", "", "not a regular file",
                    [](const std::filesystem::path& f) {
                      // The type must be checked before reading, since reading would never reach
                      // an end. The link itself is what gets moved aside, not its target.
                      std::filesystem::create_symlink("/dev/zero", f);
                    }},
        DamagedCase{"NamedPipe", "", "not a regular file",
                    [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Settings, AFileOfExactlyTheLimitIsRead) {
  TempFolder folder;
  // Ten characters, padded with spaces to exactly kMaxFileBytes. JSON allows trailing spaces, so
  // the file is valid and the limit is inclusive.
  const std::string text = "{\"max\": 6}";
  writeFile(folder.path() / "settings.json",
            text + std::string(Settings::kMaxFileBytes - text.size(), ' '));
  log::Capture capture;
  EXPECT_EQ(Settings(folder.path()).get("max"), 6);
  EXPECT_TRUE(capture.lines().empty());
}

// Needs no text for the problem, as each case expects the same message.
struct UnreadableCase {
  const char* name;
  void (*make)(const std::filesystem::path& file);
};

class UnreadableSettings : public testing::TestWithParam<UnreadableCase> {};

// Reading it may work another time (permissions put right, a disk back): it may still hold the
// player's progress, so it is neither moved nor written over.
TEST_P(UnreadableSettings, AreLeftAsTheyAreAndNothingIsStoredThisRun) {
  const UnreadableCase& c = GetParam();
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  c.make(file);
  // Permissions do not stop root, so that case would test nothing and is skipped. A folder passes
  // access() but is not a regular file, so it still runs. For the link to itself access() fails,
  // and is_regular_file, which would throw, is not called.
  if (::access(file.c_str(), R_OK) == 0 && std::filesystem::is_regular_file(file))
    GTEST_SKIP() << "this user can read the file anyway (root can)";
  const std::string before = whatIsAt(file);
  QuietLog quiet;
  log::Capture capture;
  Settings settings(folder.path());

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0];
  EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
  EXPECT_NE(line.find(file.string() + " cannot be read"), std::string::npos) << line;
  EXPECT_NE(line.find("progress will not be stored this run"), std::string::npos) << line;
  EXPECT_TRUE(isOnePlainLine(line)) << line;
  EXPECT_FALSE(settings.has("current"));

  settings.set("current", 3);
  settings.set("max", 5);
  EXPECT_EQ(settings.get("max"), 5);  // the run itself still plays on
  // Still the one line from the constructor: the two writes must not log again.
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(whatIsAt(file), before);
  // Neither a temporary file nor a damaged copy may appear beside the original.
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json"}));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UnreadableSettings,
    testing::Values(
        UnreadableCase{"FolderInItsPlace",
                       [](const std::filesystem::path& f) {
                         std::filesystem::create_directory(f);
                         writeFile(f / "inside", "kept");
                       }},
        UnreadableCase{"LinkToItself",
                       [](const std::filesystem::path& f) {
                         // A relative target is resolved from the link's own folder, so the bare
                         // file name makes the link point at itself and following it fails.
                         std::filesystem::create_symlink(f.filename(), f);
                       }},
        UnreadableCase{"NoReadPermission",
                       [](const std::filesystem::path& f) {
                         // The text would be valid settings, so only the missing permission makes
                         // this case fail.
                         writeFile(f, "{\"current\": 3, \"max\": 5}");
                         std::filesystem::permissions(f, std::filesystem::perms::none);
                       }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Settings, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder folder;
  QuietLog quiet;
  // The Settings made next moves this file to damaged-1, which frees the name for the second one.
  writeFile(folder.path() / "settings.json", "first");
  { Settings settings(folder.path()); }
  writeFile(folder.path() / "settings.json", "second");
  // Starts after the first file was dealt with, so it holds only the message about the second.
  log::Capture capture;
  { Settings settings(folder.path()); }
  EXPECT_TRUE(capture.contains("kept as settings.json.damaged-2"));
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-1"), "first");
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-2"), "second");
}
