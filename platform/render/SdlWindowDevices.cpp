/*
 * Builds the SDL-backed drawing, sound and system services for one window, which is passed on to
 * the drawing backend and the services.
 */
#include "platform/render/SdlWindowDevices.hpp"

#include "platform/audio/MixerAudio.hpp"
#include "platform/render/Window.hpp"
#include "platform/render/gl/RenderBackend.hpp"
#include "platform/services/SdlSystemServices.hpp"

namespace platform {

std::unique_ptr<RenderSystem::Backend> SdlWindowDevices::renderBackend() {
  return std::make_unique<GlRenderBackend>(window_);
}

AudioManager& SdlWindowDevices::addAudio(Engine& engine, const std::string& manifestPath) {
  return engine.addSystem<MixerAudio>(manifestPath);
}

SystemServices& SdlWindowDevices::addServices(Engine& engine) {
  auto& services = engine.addSystem<SdlSystemServices>();
  // The engine builds the services without arguments, so the window is handed over afterwards.
  services.setWindow(window_.sdlWindow());
  return services;
}

}  // namespace platform
