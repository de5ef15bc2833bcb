#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// What reading one file gave. A folder, a device or a named pipe in a file's place, or a file
// over the limit, is refused without reading it and without blocking.
struct RegularFileRead {
  bool exists = false;
  std::string text;
  std::string unreadable;  // why it could not be read (a folder in its place is one)
  std::string damaged;     // why it is not a file of ours, before its text is looked at

  bool ok() const { return exists && unreadable.empty() && damaged.empty(); }
  // Why it was not read: "no such file", or the reason above; empty when it was.
  std::string problem() const;
};

// For the small files of settings the assets hold (materials, links, the sound manifest): far
// above any of ours.
constexpr std::size_t kMaxConfigFileBytes = 1u << 20;

// Reads a regular file of at most `maxBytes` through one descriptor, so that what is checked is
// what is read.
RegularFileRead readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace platform
