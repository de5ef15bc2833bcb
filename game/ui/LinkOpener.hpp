#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Signal.hpp"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace game {

// The only way the game opens an address: an Android store page ("market://details?id=" and an
// id) or a secure web page. Anything else is refused with one error line, never opened.
class LinkOpener {
 public:
  static constexpr const char* kStorePrefix = "market://details?id=";

  // Letters, digits, '.' and '_' only, at least one.
  static bool IsStoreId(std::string_view id);
  // "https://" and a host, in RFC 3986's characters only, at most kMaxAddressLength in all.
  static bool IsSecureAddress(std::string_view address);
  static constexpr std::size_t kMaxAddressLength = 2000;

  static void OpenStorePage(const platform::Engine& engine, const std::string& id);
  static void OpenSecurePage(const platform::Engine& engine, const std::string& address);

  // Binds `open` to the button on `object` and lets it take presses only when `usable`.
  [[nodiscard]] static platform::Connection BindButton(platform::GameObject& object, bool usable,
                                                       std::function<void()> open);
};

}  // namespace game
