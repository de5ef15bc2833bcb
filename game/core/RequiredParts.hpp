#pragma once
#include <string>
#include <vector>

namespace platform {
class Component;
}

namespace game {

// The partners a component cannot work without. A hand-made or damaged scene may lack them: then
// the component says so in one error line naming its object's path and everything missing, and
// stays inert (disabled, so the frame loop passes it by) instead of crashing.
//
//   inert = !RequiredParts(*this, "ElementColor").Need(gc, "a GameControler").AllPresent();
class RequiredParts {
 public:
  RequiredParts(platform::Component& component, std::string typeName);
  RequiredParts& Need(bool present, const char* what);
  // A part it can go on without: the player just sees less. Named in the same line.
  RequiredParts& Want(bool present, const char* what);
  // A pointer or a reference found at creation: present when set.
  template <class Part>
  RequiredParts& Need(const Part& part, const char* what) {
    return Need(static_cast<bool>(part), what);
  }
  template <class Part>
  RequiredParts& Want(const Part& part, const char* what) {
    return Want(static_cast<bool>(part), what);
  }
  // True when every needed part is there. Whatever is missing goes into the one line; a missing
  // needed part also disables the owner.
  bool AllPresent();

 private:
  platform::Component& owner;
  std::string type;
  std::vector<const char*> missing;
  bool needMissing = false;
};

}  // namespace game
