#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Signal.hpp"

namespace platform {
class GameObject;
class PublisherSdk;
}  // namespace platform

namespace game {

// Drives the publisher SDK from the main scene: initialises it, asks for the contact information
// (and drops the customer-service button when there is none), requests a banner every 30 s, passes
// the back key on as the SDK's exit, and opens the privacy policy and the customer-service dialog.
class ads : public platform::Component {
 public:
  static constexpr const char* kCustomerServiceTitle = "客服信息";

  // Set on the object in the scene.
  platform::Ref<platform::GameObject> kfxxbtn;  // the customer-service button
  platform::Ref<platform::GameObject> yszcbtn;  // the privacy-policy button
  float bannertimer = 0;                        // seconds to the next banner request

  // The privacy policy.
  void yszc();
  // The customer-service dialog.
  void kfxx();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  // Asked for before each call; a world without an SDK makes none.
  platform::PublisherSdk* Sdk() const;

  std::vector<platform::Connection> clicks;
};

}  // namespace game
