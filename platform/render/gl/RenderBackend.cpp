/*
 * Draws a frame into the window's back buffer: a clear, the 3D items inside the camera's
 * rectangle, then the UI over the full drawable area. Without a camera the clear is black and only
 * the UI is drawn. Read a frame back after drawFrame and before present, as the swap leaves the
 * back buffer's contents undefined.
 */
#include "platform/render/gl/RenderBackend.hpp"

#include "platform/render/gl/Gl.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Window.hpp"

namespace platform {

namespace {
// Textures of pictures that are gone are freed this often, not every frame.
constexpr int kDropInterval = 120;
}  // namespace

GlRenderBackend::GlRenderBackend(Window& window)
    : window_(window), meshes_(window.shaderHeader()), ui_(window.shaderHeader()) {
  // ES always multisamples a multisampled buffer; desktop GL is told to.
  if (window.samples() > 0 && !window.gles()) glEnable(GL_MULTISAMPLE);
}

int GlRenderBackend::drawableWidth() const { return window_.drawableWidth(); }
int GlRenderBackend::drawableHeight() const { return window_.drawableHeight(); }
ScreenInsets GlRenderBackend::safeArea() const { return window_.safeArea(); }
float GlRenderBackend::pixelsPerDp() const { return window_.pixelsPerDp(); }

void GlRenderBackend::drawFrame(const Camera* camera, const std::vector<DrawItem>& items,
                                const Painter2D& ui, RenderSystem::Stats& stats) {
  const int width = window_.drawableWidth(), height = window_.drawableHeight();
  glViewport(0, 0, width, height);
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(bg.r, bg.g, bg.b, 1);
  // glClear obeys the depth mask: with depth writes left off, the last frame's depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) {
    const Rect r = camera->pixelRect();
    // Must precede the 3D pass, whose scene depth takes its texture size from this viewport: x 100
    // and width 800 give 900 texels across.
    glViewport(GLint(r.x), GLint(r.y), GLsizei(r.width), GLsizei(r.height));
    MergedMeshes::Counts counts;
    stats.drawCalls += meshes_.draw(items, *camera, counts);
    stats.fullUploads = counts.full;
    stats.colorUploads = counts.colorsOnly;
    glViewport(0, 0, width, height);
  }
  stats.drawCalls += ui_.draw(ui, width, height);
  // Counted before the test, so the first sweep comes on frame 120.
  if (++frames_ % kDropInterval == 0) ui_.dropUnused();
}

void GlRenderBackend::finish() { glFinish(); }

Image GlRenderBackend::readFrame() {
  return reader_.read(window_.drawableWidth(), window_.drawableHeight(), window_.samples() > 0,
                      window_.gles());
}

void GlRenderBackend::present() { window_.swap(); }

}  // namespace platform
