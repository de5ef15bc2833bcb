/*
 * Connects two buttons and the frame loop to the publisher SDK. Clicks are bound at creation, the
 * SDK is initialised on the first frame, and onFrame then counts down to banners and watches the
 * back key. Without an SDK these calls do nothing.
 */
#include "game/ui/ads.hpp"

#include "game/ui/ButtonBinding.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/PublisherSdk.hpp"

namespace game {

namespace {
constexpr float kBannerSeconds = 30;
}

void ads::onCreate() {
  if (kfxxbtn) clicks.push_back(ButtonBinding::Bind(*kfxxbtn, [this] { kfxx(); }));
  if (yszcbtn) clicks.push_back(ButtonBinding::Bind(*yszcbtn, [this] { yszc(); }));
}

platform::PublisherSdk* ads::Sdk() const { return engine().findSystem<platform::PublisherSdk>(); }

void ads::onFirstFrame() {
  platform::PublisherSdk* sdk = Sdk();
  if (!sdk) return;
  platform::PublisherSdk::InitialiseListener init;
  init.initialised = [](const platform::PublisherUser&) {};
  init.failed = [](const std::string& message) { platform::log::error(message); };
  sdk->initialise(std::move(init));

  platform::PublisherSdk::ContactListener contact;
  contact.succeeded = [](const std::string&) {};
  // The menu skips a destroyed button. The callback may outlive this component: it holds the
  // button, not this.
  contact.failed = [button = kfxxbtn] {
    if (button) button->destroy();
  };
  sdk->requestContactInfo(std::move(contact));
}

void ads::onFrame() {
  bannertimer -= engine().time().deltaTime;
  // From the default of 0, the first frame requests a banner at once.
  if (bannertimer <= 0) {
    if (platform::PublisherSdk* sdk = Sdk()) sdk->showBanner();
    // Restarts even without an SDK, so the wait passed to needFrameWithin stays above zero.
    bannertimer = kBannerSeconds;
  }
  // Asks for a frame in time for the next banner; with 12.5 s left, within 12.5 s.
  engine().needFrameWithin(bannertimer);
  // While an overlay shows, the back key is the overlay's.
  platform::PublisherSdk* sdk = Sdk();
  if (sdk && !sdk->overlayShowing() &&
      engine().system<platform::Input>().keyDown(platform::Key::Escape))
    sdk->showExitDialog();
}

void ads::yszc() {
  if (platform::PublisherSdk* sdk = Sdk()) sdk->showPrivacyPolicy();
}

void ads::kfxx() {
  if (platform::PublisherSdk* sdk = Sdk()) sdk->showCustomerService(kCustomerServiceTitle, "");
}

}  // namespace game
