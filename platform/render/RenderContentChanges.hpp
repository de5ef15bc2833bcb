#pragma once
#include <cstdint>

namespace platform {

// One count, for the whole process, of changes to what renderers show apart from transforms and
// activity: mesh and material contents, and which mesh or material a renderer uses. Meshes and
// materials belong to no engine, so a change made for one engine only costs the others a look.
std::uint64_t renderContentChanges();
void noteRenderContentChange();

}  // namespace platform
