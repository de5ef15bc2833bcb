#pragma once
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/gl/FrameReader.hpp"
#include "platform/render/gl/MeshPass.hpp"
#include "platform/render/gl/UiPass.hpp"

namespace platform {

class Window;

// The GL side of the render system: clears, runs the 3D and UI passes, reads frames back and
// shows them in the window. The window (and its GL context) must outlive it.
class GlRenderBackend final : public RenderSystem::Backend {
 public:
  explicit GlRenderBackend(Window& window);

  int drawableWidth() const override;
  int drawableHeight() const override;
  ScreenInsets safeArea() const override;
  float pixelsPerDp() const override;
  void drawFrame(const Camera* camera, const std::vector<DrawItem>& items, const Painter2D& ui,
                 RenderSystem::Stats& stats) override;
  void finish() override;
  Image readFrame() override;
  void present() override;

 private:
  Window& window_;
  MeshPass meshes_;
  UiPass ui_;
  FrameReader reader_;
  int frames_ = 0;
};

}  // namespace platform
