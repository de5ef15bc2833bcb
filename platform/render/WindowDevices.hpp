#pragma once
#include <memory>
#include <string>

#include "platform/render/RenderSystem.hpp"

namespace platform {

class AudioManager;
class Engine;
class SystemServices;

// What an engine gets from a window: its drawing, the sound device and the operating system's
// services. SdlWindowDevices makes them over SDL; programs that never open a window (the content
// tools) link no SDL and run on the silent, recording stand-ins instead.
class WindowDevices {
 public:
  virtual ~WindowDevices() = default;
  virtual std::unique_ptr<RenderSystem::Backend> renderBackend() = 0;
  virtual AudioManager& addAudio(Engine& engine, const std::string& manifestPath) = 0;
  virtual SystemServices& addServices(Engine& engine) = 0;
};

}  // namespace platform
