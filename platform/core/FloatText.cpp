#include "platform/core/FloatText.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace platform {

// The web build's C++ library has std::to_chars and std::from_chars for integers only; there the
// C functions do the same work, checked for the same results.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

std::string shortestText(float v) {
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
}

bool parseFloat(std::string_view text, float& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+')
    return false;
  const std::string whole(text);
  char* end = nullptr;
  out = std::strtof(whole.c_str(), &end);
  return end == whole.c_str() + whole.size();
}

#else

std::string shortestText(float v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

bool parseFloat(std::string_view text, float& out) {
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

#endif

}  // namespace platform
