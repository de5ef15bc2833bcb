/*
 * Finds a level's hooks, buttons and antennas by id through one shared linear search.
 */
#include "content/levels/LevelSource.hpp"

#include <algorithm>

namespace content {

namespace {
// Gives null for an unknown id. The pointer aims into the vector, so adding an element may leave
// it dangling.
template <class T>
const T* byId(const std::vector<T>& items, const std::string& id) {
  auto found = std::find_if(items.begin(), items.end(), [&](const T& t) { return t.id == id; });
  return found == items.end() ? nullptr : &*found;
}
}  // namespace

const HookSource* LevelSource::findHook(const std::string& id) const { return byId(hooks, id); }
const ButtonSource* LevelSource::findButton(const std::string& id) const {
  return byId(buttons, id);
}
const AntennaSource* LevelSource::findAntenna(const std::string& id) const {
  return byId(antennas, id);
}

}  // namespace content
