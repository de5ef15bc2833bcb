/*
 * Keeps the latest listener of each kind and a log of calls, and plays the SDK's answers only when
 * a test fires them. A show call other than the banner's raises the overlay flag at once, while
 * the fire methods only queue work, so listeners run and the flag drops when the MainThreadQueue
 * next runs its tasks. mutex_ guards the log and the listeners but not the overlay flag, so the
 * show calls belong on the main thread.
 */
#include "platform/services/FakePublisherSdk.hpp"

namespace platform {

void FakePublisherSdk::record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<std::string> FakePublisherSdk::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void FakePublisherSdk::initialise(InitialiseListener listener) {
  {
    std::lock_guard lock(mutex_);
    initialise_ = std::move(listener);
  }
  // record() takes mutex_ again and std::mutex is not recursive, so the block above must release
  // it first.
  record("initialise");
}

void FakePublisherSdk::requestContactInfo(ContactListener listener) {
  {
    std::lock_guard lock(mutex_);
    contact_ = std::move(listener);
  }
  record("requestContactInfo");
}

void FakePublisherSdk::showPrivacyPolicy() {
  setOverlayShowing(true);
  record("showPrivacyPolicy");
}

void FakePublisherSdk::showCustomerService(const std::string& title, const std::string& message) {
  setOverlayShowing(true);
  record("showCustomerService " + title + " | " + message);
}

void FakePublisherSdk::showBanner() { record("showBanner"); }

void FakePublisherSdk::showInterstitial() {
  setOverlayShowing(true);
  record("showInterstitial");
}

void FakePublisherSdk::showRewardedVideo(RewardedListener listener) {
  {
    std::lock_guard lock(mutex_);
    rewarded_ = std::move(listener);
  }
  setOverlayShowing(true);
  record("showRewardedVideo");
}

void FakePublisherSdk::showExitDialog() {
  setOverlayShowing(true);
  record("showExitDialog");
}

void FakePublisherSdk::fireInitialised(const PublisherUser& user) {
  std::lock_guard lock(mutex_);
  // deliver() queues a copy of the callback, which later runs without mutex_ held, so a listener
  // may call the SDK again.
  deliver(initialise_.initialised, user);
}

void FakePublisherSdk::fireInitialiseFailed(const std::string& message) {
  std::lock_guard lock(mutex_);
  deliver(initialise_.failed, message);
}

void FakePublisherSdk::fireContactInfo(const std::string& contact) {
  std::lock_guard lock(mutex_);
  deliver(contact_.succeeded, contact);
}

void FakePublisherSdk::fireContactInfoFailed() {
  std::lock_guard lock(mutex_);
  deliver(contact_.failed);
}

void FakePublisherSdk::fireRewardedLoaded() {
  std::lock_guard lock(mutex_);
  deliver(rewarded_.loaded);
}

void FakePublisherSdk::fireRewardedCompleted() {
  std::lock_guard lock(mutex_);
  deliver(rewarded_.completed);
  // Queued second, so `completed` still finds the overlay showing.
  deliverOverlayClosed();
}

void FakePublisherSdk::fireOverlayClosed() { deliverOverlayClosed(); }

}  // namespace platform
