/*
 * Collects the names of absent partners through chained Need and Want calls, then reports them
 * together when AllPresent ends the chain. Until that last call nothing is logged or disabled.
 */
#include "game/core/RequiredParts.hpp"

#include <utility>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace game {

RequiredParts::RequiredParts(platform::Component& component, std::string typeName)
    : owner(component), type(std::move(typeName)) {}

RequiredParts& RequiredParts::Need(bool present, const char* what) {
  // Once set this stays set, so a later part that is present cannot clear an earlier gap.
  needMissing = needMissing || !present;
  return Want(present, what);
}

RequiredParts& RequiredParts::Want(bool present, const char* what) {
  if (!present) missing.push_back(what);
  return *this;
}

bool RequiredParts::AllPresent() {
  if (missing.empty()) return true;
  std::string line = type + " on \"" + owner.gameObject().path() + "\": missing ";
  for (std::size_t i = 0; i < missing.size(); ++i)
    line += (i ? ", " : "") + std::string(missing[i]);
  // Only wanted parts are missing here, so the owner stays enabled and the caller is told to go
  // on.
  if (!needMissing) {
    platform::log::error(line + "; it goes on without");
    return true;
  }
  platform::log::error(line + "; it stays inert");
  owner.setEnabled(false);
  return false;
}

}  // namespace game
