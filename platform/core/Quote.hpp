#pragma once
// Names and bytes from outside files, made safe for one-line messages.
#include <string>
#include <string_view>

namespace platform {

// `text` with backslashes, control characters and bytes that are not UTF-8 written as escapes
// (\\, \n, \r, \t, \xNN), so it cannot break a line; valid UTF-8 text is left as it is.
std::string printable(std::string_view text);
// printable(text) with its double quotes escaped too (\"), in double quotes.
std::string quote(std::string_view text);

}  // namespace platform
