#pragma once
#include <string>
#include <vector>

namespace content {

// The level list in play order: content/levels/ORDER holds one scene name a line ("#" starts a
// comment); the source of level N is <levels folder>/N.level. Throws LevelSourceError naming the
// file and line of a bad or repeated name.
std::vector<std::string> readLevelOrder(const std::string& orderFile);

}  // namespace content
