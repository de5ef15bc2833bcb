#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/BitsKey.hpp"
#include "platform/core/Math.hpp"

namespace platform {

// Convex hulls already computed, by their points and scale: the pieces of a level share a few
// meshes, and computing a hull costs more than the rest of building its collider. The same
// input gives the same hull, so a hull from here is the one a fresh computation gives.
class HullCache {
 public:
  // The process's cache (colliders are built on any thread that runs an engine).
  static HullCache& shared();
  // The hull's corners for `points` at `scale`, computed by `compute` when not known yet.
  template <typename Compute>
  std::vector<Vec3> hull(const std::vector<Vec3>& points, const Vec3& scale, Compute compute) {
    Key key = keyOf(points, scale);
    {
      const std::lock_guard lock(mutex_);
      if (const auto it = hulls_.find(key); it != hulls_.end()) return it->second;
    }
    std::vector<Vec3> made = compute();
    const std::lock_guard lock(mutex_);
    // Bounded: a process that meets ever new shapes (a level generator) starts over.
    if (hulls_.size() >= kMostHulls) hulls_.clear();
    hulls_.emplace(std::move(key), made);
    return made;
  }

 private:
  using Key = BitsKey;
  static constexpr std::size_t kMostHulls = 4096;
  static Key keyOf(const std::vector<Vec3>& points, const Vec3& scale);

  std::mutex mutex_;
  std::unordered_map<Key, std::vector<Vec3>, BitsKeyHash> hulls_;
};

}  // namespace platform
