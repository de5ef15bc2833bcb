/*
 * Checks how text is made fit to stand on one line of output: quote() wraps and escapes it,
 * printable() escapes it without wrapping. Readable UTF-8 passes through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/core/Quote.hpp"

using namespace platform;

namespace {

struct QuoteCase {
  const char* name;
  std::string text;
  std::string quoted;
};

class Quoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, KeepsTextAndEscapesWhatCouldBreakALine) {
  EXPECT_EQ(quote(GetParam().text), GetParam().quoted);
}

// Bytes that are not valid UTF-8 are escaped one by one. C0 AF is a slash spelled in two bytes
// instead of one, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be 0x110000, one
// past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    testing::Values(QuoteCase{"Plain", "Level/Hook A", "\"Level/Hook A\""},
                    QuoteCase{"Utf8", "客服信息 \xf0\x9f\x94\x97", "\"客服信息 \xf0\x9f\x94\x97\""},
                    QuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    QuoteCase{"LineBreaksAndControls", "a\nb\r\tc\x01\x7f", "\"a\\nb\\r\\tc\\x01\\x7F\""},
                    QuoteCase{"StrayBytes", "\xff\xfe", "\"\\xFF\\xFE\""},
                    QuoteCase{"CutShort", "ab\xe5\xae", "\"ab\\xE5\\xAE\""},
                    QuoteCase{"Overlong", "\xc0\xaf", "\"\\xC0\\xAF\""},
                    QuoteCase{"Surrogate", "\xed\xa0\x80", "\"\\xED\\xA0\\x80\""},
                    QuoteCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\"\\xF4\\x90\\x80\\x80\""}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Printable, LeavesQuoteMarksForTextOutsideQuotes) {
  EXPECT_EQ(printable("Root/\"x\"\n"), "Root/\"x\"\\n");
}

}  // namespace
