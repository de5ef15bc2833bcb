#pragma once
#include <filesystem>

namespace test {

// Writes a mono 16-bit sine WAV of `seconds` to `path`.
void writeSineWav(const std::filesystem::path& path, float seconds);

// A fresh temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
