/*
 * Turns each request into a line of text and keeps the quit and full-screen state behind the
 * getters, so a request shows there at once; doVibrate(30) appends "vibrate 30".
 */
#include "platform/services/RecordingSystemServices.hpp"

namespace platform {

void RecordingSystemServices::doOpenUrl(const std::string& url) {
  calls_.push_back("openUrl " + url);
}

void RecordingSystemServices::doQuit() {
  calls_.emplace_back("quit");
  quitRequested_ = true;
}

void RecordingSystemServices::doSetFullscreen(bool on) {
  calls_.emplace_back(on ? "setFullscreen true" : "setFullscreen false");
  fullscreen_ = on;
}

void RecordingSystemServices::doVibrate(int milliseconds) {
  calls_.push_back("vibrate " + std::to_string(milliseconds));
}

}  // namespace platform
