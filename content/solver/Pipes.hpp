#pragma once
// Whole reads and writes on pipes between the solver's processes.
#include <cstddef>
#include <string>

namespace content::pipes {

bool writeAll(int fd, const void* data, std::size_t size);
inline bool writeAll(int fd, const std::string& text) { return writeAll(fd, text.data(), text.size()); }
// Exactly `size` bytes; false at the end of the pipe before them.
bool readExactly(int fd, void* data, std::size_t size);
// Everything until the writers close the pipe.
std::string readAll(int fd);

// A text with its length in front, so that one pipe carries many.
bool writeRecord(int fd, const std::string& text);
bool readRecord(int fd, std::string* text);

}  // namespace content::pipes
