#include "platform/core/FloatText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

// The web build's C++ library has std::to_chars and std::from_chars for integers only; there the
// C functions do the same work, checked for the same results.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

// As std::to_chars: the fewest significant digits that read back, written in fixed or scientific
// form, whichever is shorter (fixed on a tie).
std::string shortestText(float v) {
  char scientific[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(v));
    if (std::strtof(scientific, nullptr) == v) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, double(v));
  const char* e = std::strchr(scientific, 'e');
  if (!e) return scientific;  // inf, nan
  const int exponent = std::atoi(e + 1);
  char fixed[64];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), double(v));
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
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
