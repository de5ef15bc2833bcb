#pragma once
#include <cstdint>

namespace platform {

// What playing a sound group returns: names one play of one variation. A default handle names
// nothing; stopping it, or a handle whose sound has ended, does nothing.
struct SoundHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundHandle&) const = default;
};

}  // namespace platform
