#pragma once
#include "platform/services/SystemServices.hpp"

struct SDL_Window;

namespace platform {

// The desktop's services over SDL. The window comes later than the services (the app makes it
// after reading settings), so a full-screen wish made before is kept and applied by setWindow.
class SdlSystemServices : public SystemServices {
 public:
  void setWindow(SDL_Window* window);

  void openUrl(const std::string& url) override;
  void quit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }
  void setFullscreen(bool on) override;
  bool isFullscreen() const override;

 private:
  void applyFullscreen();

  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  bool quitRequested_ = false;
};

}  // namespace platform
