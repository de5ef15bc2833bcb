#pragma once
#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back as the same float (0.1f gives "0.1", not "0.100000001").
std::string shortestText(float v);

// The whole of `text` as a float, in the C locale's form ("1.5", "-2e3"; no spaces, no "+").
bool parseFloat(std::string_view text, float& out);

}  // namespace platform
