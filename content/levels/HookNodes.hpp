#pragma once
#include <vector>

#include "content/levels/LevelSource.hpp"
#include "platform/core/Math.hpp"

namespace content {

// Longer hooks leave faster than the others (retraction is capped in time) and read badly.
inline constexpr int kMaxHookLength = 10;
// Grid coordinates and offsets in a level source lie within -kMaxCoordinate to kMaxCoordinate.
inline constexpr int kMaxCoordinate = 1000;

// The nodes a hook's chain and barb fill (not its rings, which surround other hooks).
std::vector<Node> hookNodes(const HookSource& hook);

// How far `offset` reaches along a grid direction.
int stepsAlong(const Node& offset, const Node& direction);

// A ring stands on its hook's chain, one step to a side of one element; the chain of another hook
// runs through it across both. The line through the ring, or zero when `hole` (relative to the
// hook's end) is not one step beside an element.
Node ringAxis(const HookSource& hook, const Node& hole);

// The rotation that turns local +Z to `forward` (a grid direction), keeping local +Y upwards
// where it can.
platform::Quat gridRotation(const Node& forward);
// A grid offset in world axes, as seen in the axes of `rotation`.
Node toLocal(const platform::Quat& rotation, const Node& offset);

}  // namespace content
