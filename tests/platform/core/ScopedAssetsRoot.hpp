#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Points the assets root ($TETHER_ASSETS) at `root` for one test, then restores it.
class ScopedAssetsRoot {
 public:
  explicit ScopedAssetsRoot(const std::filesystem::path& root) {
    if (const char* old = std::getenv("TETHER_ASSETS")) old_ = old;
    set(root);
  }
  ~ScopedAssetsRoot() {
    if (old_) {
      setenv("TETHER_ASSETS", old_->c_str(), 1);
    } else {
      unsetenv("TETHER_ASSETS");
    }
  }
  ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
  ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

  void set(const std::filesystem::path& root) { setenv("TETHER_ASSETS", root.c_str(), 1); }

 private:
  std::optional<std::string> old_;
};

}  // namespace platform
