#pragma once
#include <string>

#include "platform/core/Engine.hpp"

namespace platform {

// What the game asks of the operating system: links, quitting, full screen.
// Reach it with engine.system<SystemServices>().
class SystemServices : public EngineSystem {
 public:
  virtual void openUrl(const std::string& url) = 0;
  // Asks the app to stop; the app loop reads quitRequested() after each frame.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  virtual void setFullscreen(bool on) = 0;
  virtual bool isFullscreen() const = 0;
};

}  // namespace platform
