/*
 * Counts heap allocations by defining malloc and its relatives for the whole program: each one
 * adds to a shared atomic total, then passes the call to glibc's own function. allocationCount()
 * reads that total. Under a sanitizer nothing is replaced and it returns nullopt.
 */
#include "app/AllocationCounter.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The sanitizers replace malloc themselves: the counter stands aside for them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TETHER_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TETHER_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef TETHER_COUNT_ALLOCATIONS
#define TETHER_COUNT_ALLOCATIONS 1
#endif

#if TETHER_COUNT_ALLOCATIONS

namespace {
std::atomic<std::uint64_t> gAllocations{0};
// Runs inside malloc, so it must not allocate itself or it would call itself without end. Relaxed
// order is enough: threads share only the total and publish no other data through it.
void count() { gAllocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

// glibc's own entry points: the program's definitions below take the public names.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
  count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  count();
  return __libc_calloc(n, size);
}
// Counts one for each call, whether the block moves or grows in place.
void* realloc(void* p, std::size_t size) {
  count();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  count();
  void* p = __libc_memalign(alignment, size);
  // Failure is reported by the return value, and *out is left as it was.
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

namespace app {
std::optional<std::uint64_t> allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace app

#else

namespace app {
std::optional<std::uint64_t> allocationCount() { return std::nullopt; }
}  // namespace app

#endif
