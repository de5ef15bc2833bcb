#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// 64-bit FNV-1a: a quick, stable hash of bytes (names files by their contents, keys caches).
inline std::uint64_t fnv1a(const void* data, std::size_t size) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

// fnv1a of `bytes` in 16 hex digits: the content names of mesh files, the digests of scenes.
inline std::string fnv1aHex(std::string_view bytes) {
  const std::uint64_t h = fnv1a(bytes.data(), bytes.size());
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
  return name;
}

}  // namespace platform
