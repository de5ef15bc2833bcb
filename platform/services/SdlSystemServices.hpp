#pragma once
#include "platform/services/SystemServices.hpp"

struct SDL_Window;

namespace platform {

// The desktop's services over SDL. The window comes later than the services (the app makes it
// after reading settings), so a full-screen wish made before is kept and applied by setWindow.
class SdlSystemServices : public SystemServices {
 public:
  void setWindow(SDL_Window* window);

  bool quitRequested() const override { return quitRequested_; }
  bool isFullscreen() const override;

 protected:
  void doOpenUrl(const std::string& url) override;
  void doQuit() override { quitRequested_ = true; }
  void doSetFullscreen(bool on) override;

 private:
  void applyFullscreen();

  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  bool quitRequested_ = false;
};

}  // namespace platform
