#pragma once
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/gl/FrameReader.hpp"
#include "platform/render/gl/MeshPass.hpp"
#include "platform/render/gl/UiPass.hpp"

namespace platform {

// The GL side of the render system: clears, runs the 3D and UI passes, reads frames back.
class RenderSystem::Backend {
 public:
  explicit Backend(const Window& window);

  void drawFrame(const Camera* camera, const std::vector<DrawItem>& items, const Painter2D& ui,
                 Stats& stats);
  Image readFrame();

 private:
  const Window& window_;
  MeshPass meshes_;
  UiPass ui_;
  FrameReader reader_;
  int frames_ = 0;
};

}  // namespace platform
