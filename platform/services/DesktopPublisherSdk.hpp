#pragma once
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"
#include "platform/services/PublisherSdk.hpp"

namespace platform {

class GameObject;
class Scene;
class UiText;

// The desktop build's publisher: no SDK, no network. Every call is logged (never a user token);
// the rewarded advert is an in-game overlay that counts down and then reports completion, the
// interstitial a brief overlay, and the privacy policy and the customer-service dialog are in-game
// dialogs with a close button. Banner and exit are logged only. Callbacks go through the
// MainThreadQueue like a real SDK's.
class DesktopPublisherSdk : public PublisherSdk {
 public:
  static constexpr float kRewardedSeconds = 5;
  static constexpr float kInterstitialSeconds = 2;
  static constexpr const char* kOverlayScene = "PublisherOverlay";

  DesktopPublisherSdk(Engine& engine, MainThreadQueue& queue);

  void initialise(InitialiseListener listener) override;
  void requestContactInfo(ContactListener listener) override;
  void showPrivacyPolicy() override;
  void showCustomerService(const std::string& title, const std::string& message) override;
  void showBanner() override;
  void showInterstitial() override;
  void showRewardedVideo(RewardedListener listener) override;
  void showExitDialog() override;

  // Counts down the timed overlays.
  void frameUpdate(float dt) override;
  // An advert counting down needs every frame.
  double restFor() const override;

  // The overlay on screen now (nullptr when none), for tests and the trace.
  GameObject* overlay() const { return overlay_.get(); }
  // Also false once something else has destroyed the overlay, so the game is never left waiting.
  bool overlayShowing() const override;

 private:
  enum class Showing { Nothing, Rewarded, Interstitial, Dialog };

  // Replaces any overlay with a panel: a title, a body and, for dialogs, a close button.
  void open(Showing what, const std::string& title, const std::string& body, float seconds);
  void close();
  void showCountdown();
  Scene& overlayScene();

  Engine& engine_;
  Ref<GameObject> overlay_;
  Ref<UiText> body_;
  Showing showing_ = Showing::Nothing;
  float remaining_ = 0;
  RewardedListener rewarded_;
  Connection closeClick_;
};

}  // namespace platform
