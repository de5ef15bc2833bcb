#pragma once
#include <cstdint>

namespace platform {

// One count, for the whole process, of changes to what renderers show apart from transforms and
// activity: mesh and material contents, and which mesh or material a renderer uses. Meshes and
// materials belong to no engine, so a change made for one engine only costs the others a look.
std::uint64_t renderContentChanges();
void noteRenderContentChange();
// Meshes' vertex colours rewritten, counted apart: they change how renderers look, never which
// ones are drawn nor in what order.
std::uint64_t meshColorChanges();
void noteMeshColorChange();

}  // namespace platform
