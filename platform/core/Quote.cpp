/*
 * Turns arbitrary bytes into text that stays on one line. Both public functions share a single
 * pass that copies valid multi-byte UTF-8 sequences whole, escapes backslashes and control
 * characters, and writes each byte that starts no valid sequence in hex. They differ only in their
 * treatment of double quotes.
 */
#include "platform/core/Quote.hpp"

#include <cstdint>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes at `at`, or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
  // Unsigned, because char may be signed and bytes from 0x80 up would then compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  else if (lead >= 0xe0 && lead <= 0xef) length = 3;
  else if (lead >= 0xf0 && lead <= 0xf4) length = 4;
  else return 0;
  if (lead == 0xe0) low = 0xa0;       // overlong
  if (lead == 0xed) high = 0x9f;      // surrogates
  if (lead == 0xf0) low = 0x90;       // overlong
  if (lead == 0xf4) high = 0x8f;      // past U+10FFFF
  // Checked before any later byte is read, so a sequence cut short by the end of the text gives 0
  // instead of a read past it.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
  return length;
}

void appendHex(std::string& out, std::uint8_t b) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[b >> 4];
  out += kDigits[b & 0xf];
}

std::string escape(std::string_view text, bool quotes) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<std::uint8_t>(text[i]);
    if (b >= 0x80) {
      if (const std::size_t n = utf8Length(text, i)) {
        out.append(text.substr(i, n));
        i += n;
      } else {
        // Only one byte is consumed, so scanning resumes right after it: the bytes E2 82 41 come
        // out as \xE2\x82A.
        appendHex(out, b);
        ++i;
      }
      continue;
    }
    switch (b) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (b == '"' && quotes) out += "\\\"";
        else if (b < 0x20 || b == 0x7f) appendHex(out, b);
        else out += static_cast<char>(b);
    }
    ++i;
  }
  return out;
}

}  // namespace

std::string printable(std::string_view text) { return escape(text, false); }

std::string quote(std::string_view text) { return "\"" + escape(text, true) + "\""; }

}  // namespace platform
