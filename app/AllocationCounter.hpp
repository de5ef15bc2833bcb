#pragma once
#include <cstdint>
#include <optional>

namespace app {

// Heap allocations made by the whole process so far: malloc, calloc, realloc and the aligned
// forms (operator new ends up in malloc). None under the address or thread sanitizer, which own
// those functions themselves.
std::optional<std::uint64_t> allocationCount();

}  // namespace app
