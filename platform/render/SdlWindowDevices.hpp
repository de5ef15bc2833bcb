#pragma once
#include "platform/render/WindowDevices.hpp"

namespace platform {

class Window;

// A window's devices over SDL: GL drawing, SDL2_mixer sound and the desktop's services. The
// window must outlive what it makes.
class SdlWindowDevices final : public WindowDevices {
 public:
  explicit SdlWindowDevices(Window& window) : window_(window) {}

  std::unique_ptr<RenderSystem::Backend> renderBackend() override;
  AudioManager& addAudio(Engine& engine, const std::string& manifestPath) override;
  SystemServices& addServices(Engine& engine) override;

 private:
  Window& window_;
};

}  // namespace platform
