// --draw-every-frame reaches the drawing: a level at rest is drawn on every frame with it and on
// few without it (the game skips frames where nothing on screen changed).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppOptions.hpp"
#include "app/Game.hpp"

namespace {

struct Drawn {
  int run = 0, drawn = 0;
};

Drawn framesDrawn(bool everyFrame) {
  const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "tether-draw-every-frame";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // A level past the tutorial, whose rocking hint would keep the screen changing.
  std::ofstream(data / "settings.json") << R"({"current": 10, "max": 10})";
  std::vector<std::string> args = {"--frames", "180", "--frame-time", "0.016666668",
                                   "--size", "320x240", "--data", data.string(), "--stats"};
  if (everyFrame) args.push_back("--draw-every-frame");
  const auto parsed = app::parseOptions(args);
  EXPECT_TRUE(parsed.options) << parsed.error;
  if (!parsed.options) return {};
  ::testing::internal::CaptureStdout();
  const int code = app::runGame(*parsed.options, nullptr);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0) << out;
  Drawn d;
  const auto at = out.find("frames run ");
  EXPECT_NE(at, std::string::npos) << out;
  if (at != std::string::npos) std::sscanf(out.c_str() + at, "frames run %d, drawn %d", &d.run, &d.drawn);
  return d;
}

TEST(DrawEveryFrame, DrawsEveryFrameOfALevelAtRestOnlyWhenAsked) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const Drawn every = framesDrawn(true);
  EXPECT_EQ(every.run, 180);
  EXPECT_EQ(every.drawn, every.run);
  const Drawn changed = framesDrawn(false);
  EXPECT_EQ(changed.run, 180);
  EXPECT_LT(changed.drawn, changed.run / 2);
}

}  // namespace
