#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Fnv1a.hpp"

namespace platform {

// A cache key of 32-bit values (floats, indices) by their bits: equal keys are the same input bit
// for bit (0 and -0 apart), so a result cached under one is the one a fresh computation gives.
using BitsKey = std::vector<std::uint32_t>;

struct BitsKeyHash {
  std::size_t operator()(const BitsKey& key) const {
    return static_cast<std::size_t>(fnv1a(key.data(), key.size() * sizeof(BitsKey::value_type)));
  }
};

// Appends the bits of `count` 32-bit values at `data`.
inline void appendBits(BitsKey& key, const void* data, std::size_t count) {
  const std::size_t at = key.size();
  key.resize(at + count);
  if (count > 0) std::memcpy(key.data() + at, data, count * sizeof(BitsKey::value_type));
}

}  // namespace platform
