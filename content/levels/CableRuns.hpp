#pragma once
#include <string>
#include <vector>

#include "content/levels/LevelSource.hpp"

namespace content {

// Where a level's cables, followed segment by segment over every grid node they pass, run over
// what they do not connect. A cable connects only at its points (its contacts); a node it passes
// between them that holds a piece (a hook's end, element, barb or ring, a button with its inner
// cable, an antenna) or another cable looks connected and is not. One line each, naming the cable
// by its source line and the node.
std::vector<std::string> cableOverruns(const LevelSource& level);

}  // namespace content
