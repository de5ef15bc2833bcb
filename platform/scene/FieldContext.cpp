/*
 * Turns JSON values and library exceptions into words for error messages: a type's short name, or
 * the exception's text without its bracketed tag.
 */
#include "platform/scene/FieldContext.hpp"

#include "platform/core/Quote.hpp"

namespace platform {

std::string jsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    default: return "number";
  }
}

std::string jsonErrorMessage(const Json::exception& e) {
  const std::string what = e.what();
  // Skipping two characters drops the "] " itself; text without a tag is kept whole.
  const auto tagEnd = what.find("] ");
  return printable(tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
}

}  // namespace platform
