#include "platform/services/RecordingSystemServices.hpp"

namespace platform {

void RecordingSystemServices::openUrl(const std::string& url) {
  calls_.push_back("openUrl " + url);
}

void RecordingSystemServices::quit() {
  calls_.emplace_back("quit");
  quitRequested_ = true;
}

void RecordingSystemServices::setFullscreen(bool on) {
  calls_.emplace_back(on ? "setFullscreen true" : "setFullscreen false");
  fullscreen_ = on;
}

}  // namespace platform
