#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/PublisherSdk.hpp"

namespace platform {

// For tests: records each call in order ("initialise", "showCustomerService 客服信息 | ", ...) and
// lets the test fire the callbacks of the latest listeners, from any thread. The adverts, the
// dialogs and the exit dialog put up an overlay that stays until the test closes it (or the
// rewarded advert completes).
class FakePublisherSdk : public PublisherSdk {
 public:
  using PublisherSdk::PublisherSdk;

  void initialise(InitialiseListener listener) override;
  void requestContactInfo(ContactListener listener) override;
  void showPrivacyPolicy() override;
  void showCustomerService(const std::string& title, const std::string& message) override;
  void showBanner() override;
  void showInterstitial() override;
  void showRewardedVideo(RewardedListener listener) override;
  void showExitDialog() override;

  std::vector<std::string> calls() const;

  void fireInitialised(const PublisherUser& user);
  void fireInitialiseFailed(const std::string& message);
  void fireContactInfo(const std::string& contact);
  void fireContactInfoFailed();
  void fireRewardedLoaded();
  // Completes the rewarded advert and then closes its overlay.
  void fireRewardedCompleted();
  // The player closed the dialog or abandoned the advert.
  void fireOverlayClosed();

 private:
  void record(std::string call);

  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
  InitialiseListener initialise_;
  ContactListener contact_;
  RewardedListener rewarded_;
};

}  // namespace platform
