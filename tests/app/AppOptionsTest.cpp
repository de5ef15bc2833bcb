/*
 * Checks the command-line parser from both sides: a full set of options must land in the matching
 * fields, and each faulty argument list must give no options and an exact error message.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.hpp"

using app::parseOptions;

TEST(AppOptions, ReadsEveryOption) {
  const auto r = parseOptions({"--headless", "--frames", "120", "--frame-time", "0.02", "--scene",
                               "Tutorial", "--data", "/tmp/x", "--screenshot", "a.png",
                               "--screenshot-frame", "7", "--size", "390x844", "--trace"});
  // Stops the test here on failure, since the next line dereferences the options.
  ASSERT_TRUE(r.options) << r.error;
  const auto& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.trace);
  EXPECT_EQ(o.frames, 120);
  EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
  EXPECT_EQ(o.scene, "Tutorial");
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.screenshotPath, "a.png");
  EXPECT_EQ(o.screenshotFrame, 7);
  EXPECT_EQ(o.width, 390);
  EXPECT_EQ(o.height, 844);
}

TEST(AppOptions, RefusesBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Covers the ways a value can fail: absent, negative, zero, trailing characters after a valid
  // number (\"12x\"), and well-formed but too small, such as 1e-9 for a frame time or 10x10 for a
  // size.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--frames"}, "option --frames needs a value"},
      {{"--frames", "-3"}, "bad value \"-3\" for --frames"},
      {{"--frames", "12x"}, "bad value \"12x\" for --frames"},
      {{"--solve", "0"}, "bad value \"0\" for --solve"},
      {{"--frame-time", "0"}, "bad value \"0\" for --frame-time"},
      {{"--frame-time", "1e-9"}, "bad value \"1e-9\" for --frame-time"},
      {{"--size", "10x10"}, "bad value \"10x10\" for --size"},
  };
  for (const Case& c : cases) {
    const auto r = parseOptions(c.args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}
