#pragma once
#include "platform/services/PublisherSdk.hpp"

namespace platform {

// Where no publisher serves the game (the desktop, the page): no adverts, no publisher dialogs,
// nothing logged. It initialises at once and has no contact information; what would show
// something does nothing, so the game must ask `servesAdverts()` before offering any of it.
class NoPublisherSdk : public PublisherSdk {
 public:
  using PublisherSdk::PublisherSdk;

  void initialise(InitialiseListener listener) override;
  void requestContactInfo(ContactListener listener) override;
  void showPrivacyPolicy() override {}
  void showCustomerService(const std::string&, const std::string&) override {}
  void showBanner() override {}
  void showInterstitial() override {}
  // An advert never comes, so its reward never does either.
  void showRewardedVideo(RewardedListener) override {}
  void showExitDialog() override {}
  bool servesAdverts() const override { return false; }
};

}  // namespace platform
