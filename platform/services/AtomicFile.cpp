#include "platform/services/AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string failure(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

#ifdef __EMSCRIPTEN__
// In the browser the files live in memory, mirrored into IndexedDB when a page mounts one
// (IDBFS): writing the mirror out is what reaches the disk. One write-out at a time: two at once
// race in IndexedDB. Asked for while one runs, one more follows it, which carries the last state.
EM_JS(void, writeOutStorage, (), {
  if (typeof IDBFS === 'undefined') return;
  const sync = Module.storageSync || (Module.storageSync = {running: false, again: false});
  if (sync.running) {
    sync.again = true;
    return;
  }
  const writeOut = function() {
    sync.running = true;
    sync.again = false;
    FS.syncfs(false, function(e) {
      if (e) err('stored files not written to IndexedDB: ' + e);
      if (sync.again) writeOut(); else sync.running = false;
    });
  };
  writeOut();
});
#endif

// Without this the rename itself may be lost in a power cut.
void syncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
  writeOutStorage();
#endif
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  // A name of its own for each write: two copies of the game on one folder must not write into
  // each other's temporary file.
  std::string name = path.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const std::filesystem::path temp = name;
  if (fd < 0) return failure("cannot create", temp);
  ::fchmod(fd, 0644);
  std::string problem;
  for (std::size_t done = 0; done < contents.size() && problem.empty();) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno != EINTR) problem = failure("cannot write", temp);
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (problem.empty() && ::fsync(fd) != 0) problem = failure("cannot flush", temp);
  if (::close(fd) != 0 && problem.empty()) problem = failure("cannot close", temp);
  if (problem.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    problem = failure("cannot rename over", path);
  if (!problem.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return problem;
  }
  syncFolder(path.parent_path());
  return {};
}

}  // namespace platform
