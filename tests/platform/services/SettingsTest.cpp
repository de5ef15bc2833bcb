/*
 * Checks a store of whole numbers by key that lives in settings.json in a given folder. The tests
 * mostly write through one Settings object, or plant a file by hand, and then open another
 * Settings on the same folder to see what really reached the disk. They cover three kinds of bad
 * file: damaged ones are moved aside, wrong values are dropped one by one, and unreadable files
 * stay untouched. Others cover the size limit, two writers on one folder and writing in the
 * background. Log lines are captured before the object under test is made, since its constructor
 * reads the file and reports.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/TempFolder.hpp"

using namespace platform;

namespace {

// Gives the bytes unchanged. A file that is missing or cannot be opened reads as an empty string,
// the same as an empty file.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read as soon as this returns.
void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Sorted, because directory_iterator promises no order. Everything in the folder is listed, so a
// leftover temporary or set-aside file makes a comparison fail.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Damaged-file tests expect an error line; keep it off the test output.
struct QuietLog {
  QuietLog() { log::setQuiet(true); }
  // Runs on an early return from a failed ASSERT too. It switches output on rather than restoring
  // the former state, so these objects should not be nested.
  ~QuietLog() { log::setQuiet(false); }
};

}  // namespace

TEST(Settings, AbsentKeysReadZeroAndValuesSurviveARestart) {
  TempFolder folder;
  {
    // The inner scope ends this object before the next one opens the folder, as a restart would.
    Settings settings(folder.path());
    EXPECT_FALSE(settings.has("max"));
    EXPECT_EQ(settings.get("max"), 0);
    settings.set("max", 7);
    // A stored 0 and an absent key both read as 0; `has` is what tells them apart.
    settings.set("sound", 0);
    settings.set("current", -3);
    settings.set("max", 8);
    EXPECT_TRUE(settings.has("sound"));
  }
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
  // The exact list shows two things: the new write left no temporary file, and the stale one
  // planted above is gone.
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
  // The same value again is still announced: the listener hears writes, not changes.
  settings.set("sound", 1);
  settings.set("max", 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"setting sound = 1", "setting sound = 1",
                                             "setting max = 4"}));
}

// What stands at a path: a link's target, a folder, or a file's bytes.
std::string whatIsAt(const std::filesystem::path& p) {
  // Links come first because the two checks below follow them. A link to /dev/zero would otherwise
  // reach readFile and be read without end.
  if (std::filesystem::is_symlink(p)) return "link to " + std::filesystem::read_symlink(p).string();
  if (std::filesystem::is_directory(p)) return "folder";
  // Has to come before readFile, where opening a pipe without a writer would block.
  if (std::filesystem::is_fifo(p)) return "pipe";
  return "file " + readFile(p);
}

// Printable ASCII only: no line break, no raw byte from the file.
bool isOnePlainLine(const std::string& line) {
  // A raw 0xff byte or a line break fails here, while the escaped form \xFF passes as four plain
  // characters.
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

struct DamagedCase {
  const char* name;
  std::string contents;
  const char* problem;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*make)(const std::filesystem::path& file) = nullptr;  // instead of writing `contents`
};

class DamagedSettings : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettings, AreKeptAsideWithOneErrorLineAndDefaultsAreUsed) {
  const DamagedCase& c = GetParam();
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  if (c.make) c.make(file);
  else writeFile(file, c.contents);
  // Taken before the constructor below, which moves the file away.
  const std::string before = whatIsAt(file);
  QuietLog quiet;
  log::Capture capture;
  Settings settings(folder.path());

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0];
  // rfind with position 0 looks only at the start, so this reads as "starts with".
  EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find(c.problem), std::string::npos) << line;
  EXPECT_NE(line.find("settings.json.damaged-1"), std::string::npos) << line;
  EXPECT_TRUE(isOnePlainLine(line)) << line;

  EXPECT_FALSE(settings.has("max"));
  EXPECT_EQ(settings.get("max"), 0);
  const auto aside = folder.path() / "settings.json.damaged-1";
  // Compares what stands there, not just the name: a link has to be kept as the link, with its
  // target unread.
  EXPECT_EQ(whatIsAt(aside), before);

  // Storing has to work again after the damage, and the new settings.json must leave the kept copy
  // alone.
  settings.set("max", 3);
  EXPECT_EQ(Settings(folder.path()).get("max"), 3);
  EXPECT_EQ(whatIsAt(aside), before);
}

// The columns count from 1: {"max": 4, has 10 characters, so the parser runs out at column 11. The
// oversized case is valid JSON, 10 bytes plus kMaxFileBytes spaces, so its size is the only reason
// to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettings,
    testing::Values(
        DamagedCase{"CutShort", "{\"max\": 4,", "parse error at line 1, column 11"},
        DamagedCase{"Empty", "", "parse error at line 1, column 1"},
        DamagedCase{"NotAnObject", "[4, 1]", "not a JSON object"},
        DamagedCase{"BeyondADouble", "{\"current\": 1e400}", "number overflow parsing '1e400'"},
        DamagedCase{"NotUtf8", "{\"max\xff\": 1}", "ill-formed UTF-8 byte; last read: '\"max\\xFF'"},
        DamagedCase{"OverAMebibyte", "{\"max\": 1}" + std::string(Settings::kMaxFileBytes, ' '),
                  "larger than 1048576 bytes"},
        DamagedCase{"LinkToADeviceThatNeverEnds", "", "not a regular file",
                    [](const std::filesystem::path& f) {
                      // The device never reports an end of file, so reading until the end would
                      // not finish. The kind of file has to be checked through the link.
                      std::filesystem::create_symlink("/dev/zero", f);
                    }},
        DamagedCase{"NamedPipe", "", "not a regular file",
                    [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }}),
    [](const auto& c) { return std::string(c.param.name); });

struct BadKeyCase {
  const char* name;
  std::string contents;
  // Includes the verb, so that "key ... does" and "keys ... do" are both checked. With five bad
  // keys, three are named and the rest counted: "and 2 more do".
  const char* named;  // how the line names the bad keys
};

class BadKeys : public testing::TestWithParam<BadKeyCase> {};

// One wrongly typed value must not cost the player the progress stored beside it.
TEST_P(BadKeys, GoBackToTheirDefaultAloneWithOneLineAndTheRestIsKept) {
  const BadKeyCase& c = GetParam();
  TempFolder folder;
  writeFile(folder.path() / "settings.json", c.contents);
  QuietLog quiet;
  log::Capture capture;
  Settings settings(folder.path());

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0];
  EXPECT_EQ(line.rfind("error: settings file " + (folder.path() / "settings.json").string(), 0), 0u)
      << line;
  EXPECT_NE(line.find(c.named), std::string::npos) << line;
  EXPECT_NE(line.find("not hold a whole number that fits in 32 bits"), std::string::npos) << line;
  EXPECT_TRUE(isOnePlainLine(line)) << line;
  EXPECT_EQ(settings.get("current"), 3);
  EXPECT_EQ(settings.get("max"), 5);
  EXPECT_FALSE(settings.has("colorblind"));
  // No damaged-1 beside it: one bad value is no reason to move the whole file aside.
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json"}));

  settings.set("sound", 1);  // the next write leaves the bad values out
  Settings restarted(folder.path());
  // The capture is still running, so a count of one shows that the restart found nothing more to
  // complain of.
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(restarted.get("max"), 5);
  EXPECT_EQ(restarted.get("sound"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BadKeys,
    testing::Values(
        BadKeyCase{"Boolean", "{\"current\": 3, \"max\": 5, \"colorblind\": true}",
                   "key \"colorblind\" does"},
        BadKeyCase{"Text", "{\"colorblind\": \"4\", \"current\": 3, \"max\": 5}",
                   "key \"colorblind\" does"},
        BadKeyCase{"Fraction", "{\"current\": 3, \"max\": 5, \"colorblind\": 4.5}",
                   "key \"colorblind\" does"},
        BadKeyCase{"TooBig", "{\"current\": 3, \"colorblind\": 4294967296, \"max\": 5}",
                   "key \"colorblind\" does"},
        BadKeyCase{"KeyWithANewline", "{\"max\\nsound\": \"on\", \"current\": 3, \"max\": 5}",
                   "key \"max\\nsound\" does"},
        BadKeyCase{"Many",
                   "{\"current\": 3, \"max\": 5, \"a\": [], \"b\": {}, \"c\": null, \"d\": -1e10, \"e\": 1.5}",
                   "keys \"a\", \"b\", \"c\" and 2 more do"}),
    [](const auto& c) { return std::string(c.param.name); });

// A file the game accepted once must never be rewritten into one it refuses.
TEST(Settings, WhatIsWrittenIsCompactAndWithinTheLimitUnknownKeysGoFirst) {
  TempFolder folder;
  // Just within the limit; with one more key it would pass it.
  std::string text = "{\"current\":3,\"max\":5";
  for (int i = 0;; ++i) {
    const std::string key = ",\"unknown-" + std::to_string(i) + "\":" + std::to_string(i);
    // Stops with at least 40 bytes free, since the round before made sure of them. The last key
    // needs 6 bytes besides its name, so nameLength below is at least 34 and the unsigned
    // subtraction cannot wrap.
    if (text.size() + key.size() + 40 > Settings::kMaxFileBytes) break;
    text += key;
  }
  const std::size_t nameLength = Settings::kMaxFileBytes - text.size() - std::string(",\"\":0}").size();
  text += ",\"" + std::string(nameLength, 'u') + "\":0}";
  ASSERT_EQ(text.size(), Settings::kMaxFileBytes);
  writeFile(folder.path() / "settings.json", text);
  log::Capture capture;
  QuietLog quiet;
  {
    Settings settings(folder.path());
    EXPECT_TRUE(capture.lines().empty());
    // Has to come before the write, which needs to know which keys to spare when room runs out.
    settings.setKnownKeys({"current", "max", "sound"});
    // The file is full to the byte, and ,"sound":1 needs 10 more, so something has to be left out.
    settings.set("sound", 1);
  }
  const std::string written = readFile(folder.path() / "settings.json");
  EXPECT_LE(written.size(), Settings::kMaxFileBytes);
  EXPECT_EQ(written.find("\n  "), std::string::npos);  // compact
  Settings restarted(folder.path());
  EXPECT_EQ(restarted.get("max"), 5);
  EXPECT_EQ(restarted.get("sound"), 1);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find("unknown keys \"unknown-0\", \"unknown-1\""), std::string::npos)
      << capture.lines()[0];
  EXPECT_NE(capture.lines()[0].find("left out"), std::string::npos) << capture.lines()[0];
  EXPECT_TRUE(isOnePlainLine(capture.lines()[0]));
}

// Two copies of the game on one data folder: the one that writes last must not take back the
// progress the other stored, nor lose the other's other settings.
TEST(Settings, ASecondCopyOnTheSameFolderNeverTakesProgressBack) {
  TempFolder folder;
  // Both are opened before either writes, so b starts without the values that a stores later.
  // Writing out only its own view would lose darkmode.
  Settings a(folder.path());
  Settings b(folder.path());
  a.setGrowingKeys({"max"});
  b.setGrowingKeys({"max"});
  a.set("max", 2);
  a.set("darkmode", 1);
  // Lower than the 2 already on disk. As max is a growing key, the larger value has to stay.
  b.set("max", 1);
  b.set("current", 1);
  Settings restarted(folder.path());
  EXPECT_EQ(restarted.get("max"), 2);
  EXPECT_EQ(restarted.get("current"), 1);
  EXPECT_EQ(restarted.get("darkmode"), 1);
}

TEST(Settings, TwoCopiesWritingAtOnceEachWriteWholeFiles) {
  TempFolder folder;
  log::Capture capture;
  auto writeMany = [&](int from) {
    Settings settings(folder.path());
    // Either writer may finish last. Without this, the one counting from 0 could leave 199; with
    // it, the result is the highest value written, 1000 + 199 = 1199.
    settings.setGrowingKeys({"max"});
    for (int i = 0; i < 200; ++i) settings.set("max", from + i);
  };
  std::thread other(writeMany, 0);
  writeMany(1000);
  other.join();
  EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
  EXPECT_EQ(Settings(folder.path()).get("max"), 1199);
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json"}));
}

// Locks the folder as a write does, standing in for a slow disk.
class HeldFolder {
 public:
  // A flock lock belongs to this one opening of the folder, so another opening has to wait for it
  // even in the same process.
  explicit HeldFolder(const std::filesystem::path& folder) : fd_(::open(folder.c_str(), O_RDONLY)) {
    ::flock(fd_, LOCK_EX);
  }
  ~HeldFolder() { release(); }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the lock as given up, so the destructor after an explicit release does not close the
    // descriptor twice.
    fd_ = -1;
  }

 private:
  int fd_;
};

TEST(Settings, InTheBackgroundASetNeverWaitsOnTheDiskAndTheLastWriteWins) {
  TempFolder folder;
  HeldFolder slowDisk(folder.path());
  {
    Settings settings(folder.path(), true);
    for (int i = 1; i <= 100; ++i) settings.set("max", i);
    settings.set("current", 7);
    EXPECT_EQ(settings.get("max"), 100);
    // The lock is still held, so no write can have finished, yet the 101 calls above have
    // returned.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.json"));
    slowDisk.release();
    // Has to follow the release: flush waits for the write, and the write waits for the lock held
    // by this thread.
    settings.flush();
    EXPECT_EQ(Settings(folder.path()).get("max"), 100);
    settings.set("max", 101);
  }  // going away writes what waits
  EXPECT_EQ(Settings(folder.path()).get("max"), 101);
  EXPECT_EQ(Settings(folder.path()).get("current"), 7);
  EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json"}));
}

TEST(Settings, AFileOfExactlyTheLimitIsRead) {
  TempFolder folder;
  // 10 bytes of JSON, filled up with spaces to exactly kMaxFileBytes. The limit itself is still
  // allowed; only more is refused.
  const std::string text = "{\"max\": 6}";
  writeFile(folder.path() / "settings.json",
            text + std::string(Settings::kMaxFileBytes - text.size(), ' '));
  log::Capture capture;
  EXPECT_EQ(Settings(folder.path()).get("max"), 6);
  EXPECT_TRUE(capture.lines().empty());
}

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
  // Root can read a file that has no permissions, so that case would prove nothing. The folder can
  // pass the access check as well, but is no regular file and is still tested. For the link to
  // itself access fails first, which spares is_regular_file a path it cannot resolve.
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
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(whatIsAt(file), before);
  // Nothing was set aside and no temporary file was left, although two values were set.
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
                         // The target is the bare file name, looked up in the link's own folder,
                         // so it leads back to the link and opening it fails.
                         std::filesystem::create_symlink(f.filename(), f);
                       }},
        UnreadableCase{"NoReadPermission",
                       [](const std::filesystem::path& f) {
                         writeFile(f, "{\"current\": 3, \"max\": 5}");
                         std::filesystem::permissions(f, std::filesystem::perms::none);
                       }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Settings, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder folder;
  QuietLog quiet;
  writeFile(folder.path() / "settings.json", "first");
  { Settings settings(folder.path()); }
  // The name is free again, because the Settings above moved the first file to damaged-1.
  writeFile(folder.path() / "settings.json", "second");
  log::Capture capture;
  { Settings settings(folder.path()); }
  // The number goes up when damaged-1 is taken, so both sets of bytes survive, as the two reads
  // below confirm.
  EXPECT_TRUE(capture.contains("kept as settings.json.damaged-2"));
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-1"), "first");
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-2"), "second");
}
