#pragma once
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Engine.hpp"
#include "platform/services/MainThreadQueue.hpp"

namespace platform {

// The user record the publisher SDK hands back when it has initialised.
struct PublisherUser {
  std::string id;
  std::string name;
  std::string token;
};

// The boundary to the publisher's SDK (adverts and publisher dialogs). Nothing the game does waits
// for it. Callbacks may be fired on any thread; they reach the game on the main thread at its next
// frame, through the MainThreadQueue. Reach it with engine.system<PublisherSdk>().
class PublisherSdk : public EngineSystem {
 public:
  struct InitialiseListener {
    std::function<void(const PublisherUser&)> initialised;
    std::function<void(const std::string& message)> failed;
  };
  struct ContactListener {
    std::function<void(const std::string& contact)> succeeded;
    std::function<void()> failed;
  };
  // `completed` comes once, after the player has watched the advert; an abandoned advert never
  // calls it.
  struct RewardedListener {
    std::function<void()> loaded;
    std::function<void()> completed;
  };

  explicit PublisherSdk(MainThreadQueue& queue) : queue_(queue) {}

  virtual void initialise(InitialiseListener listener) = 0;
  virtual void requestContactInfo(ContactListener listener) = 0;
  virtual void showPrivacyPolicy() = 0;
  virtual void showCustomerService(const std::string& title, const std::string& message) = 0;
  // Shows or refreshes the banner.
  virtual void showBanner() = 0;
  virtual void showInterstitial() = 0;
  virtual void showRewardedVideo(RewardedListener listener) = 0;
  // The SDK's own exit dialog (the back key).
  virtual void showExitDialog() = 0;
  // Whether a publisher stands behind it, with adverts and its dialogs; without one the game
  // offers none of them.
  virtual bool servesAdverts() const { return true; }

  // Whether an advert or a publisher dialog covers the game now. Input meant for what lies under
  // it must not reach the game meanwhile; the tap that closes it included. Main thread.
  virtual bool overlayShowing() const { return overlayShowing_; }
  // The same for the engine's SDK; false when it has none.
  static bool overlayShowingIn(const Engine& engine) {
    const auto* sdk = engine.findSystem<PublisherSdk>();
    return sdk && sdk->overlayShowing();
  }

 protected:
  // Main thread: an overlay was put up or taken down now (for SDKs that do not say otherwise).
  void setOverlayShowing(bool showing) { overlayShowing_ = showing; }
  // Any thread: the SDK's overlay went away; the game hears it at its next frame, after the
  // callbacks queued before it.
  void deliverOverlayClosed() {
    queue_.post([this] { overlayShowing_ = false; });
  }

  // Queues `callback(args...)` for the main thread; a callback left empty is skipped.
  template <class Callback, class... Args>
  void deliver(const Callback& callback, Args&&... args) {
    if (!callback) return;
    queue_.post([callback, ... copies = std::decay_t<Args>(std::forward<Args>(args))] {
      callback(copies...);
    });
  }

 private:
  MainThreadQueue& queue_;
  bool overlayShowing_ = false;
};

}  // namespace platform
