/*
 * Names a folder by process id and a running counter, so that objects of one process and processes
 * running side by side get different ones.
 */
#include "content/solver/ScratchFolder.hpp"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace content {

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  const std::filesystem::path base =
      std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  path_ = base / ("tether-solver-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_, ec);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace content
