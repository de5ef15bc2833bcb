#pragma once
// Debug-build checks of what the code takes for granted: a system the engine must have, a partner
// a component finds at creation, a part its prefab must hold. A broken one logs one error line
// naming the object's path and what is missing, then stops the program there, rather than at a
// crash further on. Builds with NDEBUG (Release) check nothing and pay nothing.
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

class GameObject;

#ifdef NDEBUG
inline constexpr bool kContracts = false;
#else
inline constexpr bool kContracts = true;
#endif

[[noreturn]] void contractBroken(std::string_view where, std::string_view what);
[[noreturn]] void contractBroken(const GameObject& where, std::string_view what);
// The readable name of a type, for messages.
std::string typeName(const std::type_info& type);

// What `owner` cannot work without: `holds` is false when it is missing.
inline void expects(bool holds, const GameObject& owner, std::string_view what) {
  if constexpr (kContracts)
    if (!holds) contractBroken(owner, what);
}

}  // namespace platform
