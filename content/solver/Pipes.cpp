/*
 * Loops over the system's read and write until a whole block has passed, since one call on a pipe
 * may move fewer bytes than asked. Records build on these loops: a length, then that many bytes.
 */
#include "content/solver/Pipes.hpp"

#include <cerrno>
#include <cstdint>

#include <unistd.h>

namespace content::pipes {

bool writeAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    // A signal interrupted the call before any byte moved, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool readExactly(int fd, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool writeRecord(int fd, const std::string& text) {
  // The length is sent as four bytes in the machine's own order, so "abc" takes 4 + 3 = 7 bytes.
  const auto size = static_cast<std::uint32_t>(text.size());
  return writeAll(fd, &size, sizeof size) && writeAll(fd, text);
}

bool readRecord(int fd, std::string* text) {
  std::uint32_t size = 0;
  if (!readExactly(fd, &size, sizeof size)) return false;
  text->resize(size);
  return readExactly(fd, text->data(), size);
}

}  // namespace content::pipes
