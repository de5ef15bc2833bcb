/*
 * Checks how userDataFolder chooses: a non-empty command-line value first, then TETHER_DATA_DIR,
 * then a folder below XDG_DATA_HOME. Environment variables belong to the whole process, so the
 * tests set them through ScopedEnv, whose destructor undoes the change before the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/services/TempFolder.hpp"
#include "platform/services/UserDataFolder.hpp"

using platform::userDataFolder;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because setenv or unsetenv below may invalidate the pointer from
    // getenv. An empty optional means the variable was unset, which is not the same as set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

struct FolderCase {
  const char* name;
  const char* commandLine;
  const char* environment;
  const char* expected;
};

class UserDataFolderChoice : public testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolderChoice, CommandLineWinsOverEnvironment) {
  const FolderCase& c = GetParam();
  ScopedEnv env("TETHER_DATA_DIR", c.environment);
  EXPECT_EQ(userDataFolder(c.commandLine), std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(UserDataFolder, UserDataFolderChoice,
                         testing::Values(FolderCase{"Both", "/cl", "/env", "/cl"},
                                         FolderCase{"CommandLineOnly", "/cl", nullptr, "/cl"},
                                         FolderCase{"EnvironmentOnly", nullptr, "/env", "/env"},
                                         FolderCase{"EmptyCommandLine", "", "/env", "/env"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(UserDataFolder, FallsBackToThePerUserFolderOfTheSystem) {
  TempFolder home;
  ScopedEnv noOverride("TETHER_DATA_DIR", nullptr);
  ScopedEnv dataHome("XDG_DATA_HOME", home.path().c_str());
  const auto folder = userDataFolder(nullptr);
  // The empty last element stands for a trailing separator, which counts when paths are compared.
  EXPECT_EQ(folder, home.path() / "tether" / "Tether" / "");
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
}
