#pragma once
#include <string>
#include <vector>

#include "platform/services/SystemServices.hpp"

namespace platform {

// Headless services: nothing reaches the system; each call is recorded in order, for tests and the
// trace, as "openUrl <url>", "quit", "setFullscreen true" / "setFullscreen false", "vibrate <ms>".
class RecordingSystemServices : public SystemServices {
 public:
  bool quitRequested() const override { return quitRequested_; }
  bool isFullscreen() const override { return fullscreen_; }
  bool isPhone() const override { return phone_; }
  // Tests play a phone with this.
  void setPhone(bool phone) { phone_ = phone; }
  bool canVibrate() override { return vibrates_; }
  // Tests play a device without vibration with this.
  void setVibrates(bool vibrates) { vibrates_ = vibrates; }

  const std::vector<std::string>& calls() const { return calls_; }

 protected:
  void doOpenUrl(const std::string& url) override;
  void doQuit() override;
  void doSetFullscreen(bool on) override;
  void doVibrate(int milliseconds) override;

 private:
  std::vector<std::string> calls_;
  bool quitRequested_ = false;
  bool fullscreen_ = false;
  bool phone_ = false;
  bool vibrates_ = true;
};

}  // namespace platform
