#pragma once
#include "platform/services/SystemServices.hpp"

struct SDL_Window;
struct _SDL_Haptic;

namespace platform {

// The desktop's services over SDL. The window comes later than the services (the app makes it
// after reading settings), so a full-screen wish made before is kept and applied by setWindow.
// Vibration goes to SDL's first haptic device with rumble (a phone's vibrator, a game pad), opened
// when first asked for; with none the pulses do nothing. In the browser it goes to the browser's
// own vibration call (SDL has no haptics there).
class SdlSystemServices : public SystemServices {
 public:
  SdlSystemServices() = default;
  SdlSystemServices(const SdlSystemServices&) = delete;
  SdlSystemServices& operator=(const SdlSystemServices&) = delete;
  ~SdlSystemServices() override;
  void setWindow(SDL_Window* window);

  bool quitRequested() const override { return quitRequested_; }
  bool isFullscreen() const override;
  bool isPhone() const override;
  bool canVibrate() override;
#ifdef __EMSCRIPTEN__
  void holdFullscreenButton(bool held) override;
#endif

 protected:
  void doOpenUrl(const std::string& url) override;
  void doQuit() override { quitRequested_ = true; }
  void doSetFullscreen(bool on) override;
  void doVibrate(int milliseconds) override;

 private:
  void applyFullscreen();
  void openRumble();

  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
  bool quitRequested_ = false;
  _SDL_Haptic* rumble_ = nullptr;
  bool rumbleTried_ = false;
};

}  // namespace platform
