#include "platform/core/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::string RegularFileRead::problem() const {
  if (!exists) return "no such file";
  return unreadable.empty() ? damaged : unreadable;
}

RegularFileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  RegularFileRead r;
  // Opening does not wait: a named pipe in the file's place would block otherwise.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) {
      r.exists = true;
      r.unreadable = std::strerror(errno);
    }
    return r;
  }
  r.exists = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    r.unreadable = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    r.unreadable = std::strerror(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    r.damaged = "not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    r.damaged = tooLarge;
  } else {
    r.text.reserve(static_cast<std::size_t>(info.st_size));
    // Read past the limit only by one chunk: a file that grew since fstat is caught too.
    char chunk[4096];
    while (r.text.size() <= maxBytes) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) r.unreadable = std::strerror(errno);
      if (n <= 0) break;
      r.text.append(chunk, static_cast<std::size_t>(n));
    }
    if (r.unreadable.empty() && r.text.size() > maxBytes) r.damaged = tooLarge;
  }
  ::close(fd);
  if (!r.ok()) r.text.clear();
  return r;
}

}  // namespace platform
