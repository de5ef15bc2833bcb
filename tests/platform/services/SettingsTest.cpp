#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/services/Settings.hpp"
#include "platform/services/TempFolder.hpp"

using namespace platform;

namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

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
  settings.set("sound", 1);
  settings.set("max", 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"setting sound = 1", "setting sound = 1",
                                             "setting max = 4"}));
}

struct DamagedCase {
  const char* name;
  const char* contents;
  const char* problem;
};

class DamagedSettings : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSettings, AreKeptAsideWithOneErrorLineAndDefaultsAreUsed) {
  const DamagedCase& c = GetParam();
  TempFolder folder;
  const auto file = folder.path() / "settings.json";
  writeFile(file, c.contents);
  QuietLog quiet;
  log::Capture capture;
  Settings settings(folder.path());

  ASSERT_EQ(capture.lines().size(), 1u);
  const std::string& line = capture.lines()[0];
  EXPECT_EQ(line.rfind("error: ", 0), 0u) << line;
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find(c.problem), std::string::npos) << line;
  EXPECT_NE(line.find("settings.json.damaged-1"), std::string::npos) << line;

  EXPECT_FALSE(settings.has("max"));
  EXPECT_EQ(settings.get("max"), 0);
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-1"), c.contents);

  settings.set("max", 3);
  EXPECT_EQ(Settings(folder.path()).get("max"), 3);
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-1"), c.contents);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettings,
    testing::Values(
        DamagedCase{"CutShort", "{\"max\": 4,", "parse error at line 1, column 11"},
        DamagedCase{"Empty", "", "parse error at line 1, column 1"},
        DamagedCase{"NotAnObject", "[4, 1]", "not a JSON object"},
        DamagedCase{"TextValue", "{\"max\": \"4\"}", "value of \"max\" is not a whole number"},
        DamagedCase{"FractionValue", "{\"max\": 4.5}", "value of \"max\" is not a whole number"},
        DamagedCase{"TooBig", "{\"max\": 4294967296}", "value of \"max\" is not a whole number"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Settings, ASecondDamagedFileDoesNotReplaceTheFirst) {
  TempFolder folder;
  QuietLog quiet;
  writeFile(folder.path() / "settings.json", "first");
  { Settings settings(folder.path()); }
  writeFile(folder.path() / "settings.json", "second");
  log::Capture capture;
  { Settings settings(folder.path()); }
  EXPECT_TRUE(capture.contains("kept as settings.json.damaged-2"));
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-1"), "first");
  EXPECT_EQ(readFile(folder.path() / "settings.json.damaged-2"), "second");
}
