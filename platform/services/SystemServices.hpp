#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"

namespace platform {

// What the game asks of the operating system: links, quitting, full screen, vibration.
// Reach it with engine.system<SystemServices>().
class SystemServices : public EngineSystem {
 public:
  void openUrl(const std::string& url) {
    notify("open url", url);
    doOpenUrl(url);
  }
  // Asks the app to stop; the app loop reads quitRequested() after each frame.
  void quit() {
    notify("quit", {});
    doQuit();
  }
  virtual bool quitRequested() const = 0;
  void setFullscreen(bool on) {
    notify(on ? "full screen on" : "full screen off", {});
    doSetFullscreen(on);
  }
  virtual bool isFullscreen() const = 0;
  // Whether the full-screen button is held down now, told every frame. A browser grants full
  // screen only inside a user's input event: the page asks for it in the release's own handler.
  virtual void holdFullscreenButton(bool /*held*/) {}
  // A phone or tablet (where paid-for help goes through a rewarded advert), not a desktop.
  virtual bool isPhone() const = 0;
  // A short pulse of the device's vibration where it has one (a phone's motor, a game pad's
  // rumble); nothing where it has none.
  // Whether vibrate() can be felt here at all.
  virtual bool canVibrate() = 0;
  void vibrate(int milliseconds) {
    notify("vibrate " + std::to_string(milliseconds) + " ms", {});
    doVibrate(milliseconds);
  }

  // Hears every call (the trace prints them): "open url" with the address; "quit", "full screen
  // on", "full screen off" and "vibrate <n> ms" with none.
  using Observer = std::function<void(std::string_view what, std::string_view url)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 protected:
  virtual void doOpenUrl(const std::string& url) = 0;
  virtual void doQuit() = 0;
  virtual void doSetFullscreen(bool on) = 0;
  virtual void doVibrate(int milliseconds) = 0;

 private:
  void notify(std::string_view what, std::string_view url) const {
    if (observer_) observer_(what, url);
  }
  Observer observer_;
};

}  // namespace platform
