#pragma once
#include <cstdint>

namespace platform {

// A process-wide counter bumped by every UI setter, so the UI system can tell in one compare
// whether anything it shows changed since the last frame (and ask for a redraw only then).
class UiChanges {
 public:
  static std::uint64_t version() { return version_; }
  static void bump() { ++version_; }

 private:
  static inline std::uint64_t version_ = 0;
};

}  // namespace platform
