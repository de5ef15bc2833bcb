#include "game/ui/LinkOpener.hpp"

#include <algorithm>
#include <cctype>

#include "game/ui/ButtonBinding.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/SystemServices.hpp"
#include "platform/ui/UiButton.hpp"

namespace game {

namespace {
constexpr std::string_view kSecurePrefix = "https://";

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
  if (!address.starts_with(kSecurePrefix)) return false;
  const std::string_view rest = address.substr(kSecurePrefix.size());
  return !rest.empty() && rest.front() != '/' && std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
    return c > ' ' && c < 0x7f;
  });
}

void LinkOpener::OpenStorePage(const platform::Engine& engine, const std::string& id) {
  if (!IsStoreId(id)) {
    platform::log::error("store link not opened: \"" + id + "\" is not a store id");
    return;
  }
  open(engine, kStorePrefix + id);
}

void LinkOpener::OpenSecurePage(const platform::Engine& engine, const std::string& address) {
  if (!IsSecureAddress(address)) {
    platform::log::error("web link not opened: \"" + address + "\" is not a secure web address");
    return;
  }
  open(engine, address);
}

platform::Connection LinkOpener::BindButton(platform::GameObject& object, bool usable,
                                            std::function<void()> open) {
  if (auto* button = object.getComponent<platform::UiButton>()) button->setInteractable(usable);
  return ButtonBinding::Bind(object, std::move(open));
}

}  // namespace game
