#include "platform/render/RenderContentChanges.hpp"

#include <atomic>

namespace platform {

namespace {
// Scenes may be built on a worker thread while the frame loop draws.
std::atomic<std::uint64_t> changes{0};
std::atomic<std::uint64_t> colorChanges{0};
}  // namespace

std::uint64_t renderContentChanges() { return changes.load(std::memory_order_relaxed); }
void noteRenderContentChange() { changes.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t meshColorChanges() { return colorChanges.load(std::memory_order_relaxed); }
void noteMeshColorChange() { colorChanges.fetch_add(1, std::memory_order_relaxed); }

}  // namespace platform
