/*
 * Checks store ids and web addresses against a strict form before passing them to the system, and
 * logs an error in place of opening one that fails. Both Open methods end in the same small
 * helper, which does no checking itself, so each must check first. BindButton prepares a link
 * button: it sets whether the button takes presses, then binds the click through ButtonBinding.
 */
#include "game/ui/LinkOpener.hpp"

#include <algorithm>
#include <cctype>

#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

namespace {
constexpr std::string_view kSecurePrefix = "https://";

// RFC 3986's unreserved, reserved and percent characters: nothing that could end the address or
// change its meaning on the way to the system (spaces, quote marks, <, >, \, ^, `, {, |, }).
bool IsUrlCharacter(unsigned char c) {
  constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
  // The parameter is unsigned because std::isalnum is undefined for negative values other than
  // EOF, which a plain char can hold for non-ASCII bytes.
  return std::isalnum(c) || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
}

// Every '%' starts an escape of two hex digits.
bool PercentEscapesAreWhole(std::string_view text) {
  // In "a%2" the '%' is at 1 and 1 + 2 >= 3, so the escape is cut short and refused; in "%2F" it
  // is at 0, 2 < 3, and both digits can be read.
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1))
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
      return false;
  return true;
}

void open(const platform::Engine& engine, const std::string& address) {
  if (auto* services = engine.findSystem<platform::SystemServices>()) services->openUrl(address);
}
}  // namespace

bool LinkOpener::IsStoreId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_';
  });
}

bool LinkOpener::IsSecureAddress(std::string_view address) {
  // The prefix is matched in lower case only, and the length limit includes it.
  if (!address.starts_with(kSecurePrefix) || address.size() > kMaxAddressLength) return false;
  const std::string_view rest = address.substr(kSecurePrefix.size());
  return !rest.empty() && rest.front() != '/' &&
         std::all_of(rest.begin(), rest.end(), IsUrlCharacter) && PercentEscapesAreWhole(rest);
}

void LinkOpener::OpenStorePage(const platform::Engine& engine, const std::string& id) {
  if (!IsStoreId(id)) {
    platform::log::error("store link not opened: " + platform::quote(id) + " is not a store id");
    return;
  }
  // The id has no '&', '=' or '%' at this point, so it can't add a parameter to the address.
  open(engine, kStorePrefix + id);
}

void LinkOpener::OpenSecurePage(const platform::Engine& engine, const std::string& address) {
  if (!IsSecureAddress(address)) {
    platform::log::error("web link not opened: " + platform::quote(address) +
                         " is not a secure web address");
    return;
  }
  open(engine, address);
}

platform::Connection LinkOpener::BindButton(platform::GameObject& object, bool usable,
                                            std::function<void()> open) {
  // Without a UiButton there is nothing to set, and Bind returns an unconnected connection.
  if (auto* button = object.getComponent<platform::UiButton>()) button->setInteractable(usable);
  return ButtonBinding::Bind(object, std::move(open));
}

}  // namespace game
