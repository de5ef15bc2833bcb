/*
 * Checks float to text and back. One table pins the exact text and demands the identical float on
 * reading it, and a second sets out which strings the parser takes and which it refuses.
 */
#include "platform/core/FloatText.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// The desktop and the browser build compute these differently (std::to_chars against the C
// functions); the same table holds for both.
TEST(FloatText, ShortestTextReadsBackAsTheSameFloat) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.1f, "0.1"},   {-2.5f, "-2.5"},         {1.f / 3.f, "0.33333334"},
               {1e-5f, "1e-05"}, {3.4028235e38f, "3.4028235e+38"}, {0.f, "0"},
               {100.f, "100"},   {1e7f, "1e+07"},          {123456.7f, "123456.7"}};
  for (const auto& c : cases) {
    const std::string text = shortestText(c.value);
    float back = 0;
    ASSERT_TRUE(parseFloat(text, back)) << text;
    // Exact equality, not nearness: the text must carry enough digits to pick out this one float,
    // as the eight in 0.33333334 do for a third.
    EXPECT_EQ(back, c.value) << text;
    EXPECT_EQ(text, c.text);
  }
  // The smallest positive float must not be read back as zero or refused as underflow. Its text is
  // left open.
  const float tiny = std::numeric_limits<float>::denorm_min();
  float back = 0;
  EXPECT_TRUE(parseFloat(shortestText(tiny), back));
  EXPECT_EQ(back, tiny);
}

TEST(FloatText, ParseTakesOnlyAWholePlainNumber) {
  const struct {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1.5", true, 1.5f}, {"-2e3", true, -2000.f}, {"0", true, 0.f},
               {"", false, 0},      {"+1", false, 0},      {" 1", false, 0},
               {"1 ", false, 0},    {"1x", false, 0},      {"x", false, 0}};
  for (const auto& c : cases) {
    float out = -7;
    EXPECT_EQ(parseFloat(c.text, out), c.ok) << '"' << c.text << '"';
    // What a refused string leaves in out is not part of the check.
    if (c.ok) {
      EXPECT_EQ(out, c.value) << c.text;
    }
  }
}

}  // namespace
}  // namespace platform
