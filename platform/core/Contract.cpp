/*
 * Reports a broken contract as one error line and aborts, and makes type names readable for
 * messages.
 */
#include "platform/core/Contract.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace platform {

void contractBroken(std::string_view where, std::string_view what) {
  log::setQuiet(false);  // the program stops here: this line must be seen
  log::error("contract broken: " + std::string(where) + ": " + std::string(what));
  std::abort();
}

void contractBroken(const GameObject& where, std::string_view what) {
  contractBroken("\"" + where.path() + "\"", what);
}

std::string typeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the pointer must release it with free, not
  // delete.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // If demangling fails, the raw name is returned.
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace platform
