/*
 * Copies the default framebuffer into an RGBA image in memory. A multisampled buffer passes
 * through an offscreen framebuffer that is kept between calls and gets new storage when the size
 * changes; a single-sample one is read directly. Either way framebuffer 0 is bound at the end.
 */
#include "platform/render/gl/FrameReader.hpp"

#include "platform/render/gl/Gl.hpp"

namespace platform {

FrameReader::~FrameReader() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
}

void FrameReader::resize(int width, int height, bool gles) {
  if (framebuffer_ && width == width_ && height == height_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
  }
  // Resolving multisamples needs the same format on both sides (ES is strict about it).
  GLint alphaBits = 0;
  // The alpha size is asked of the bound framebuffer, so the default one must be bound here.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, gles ? GL_BACK : GL_BACK_LEFT,
                                        GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alphaBits);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
}

Image FrameReader::read(int width, int height, bool multisampled, bool gles) {
  Image image{width, height,
              std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4)};
  if (multisampled) {
    resize(width, height, gles);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Source and destination rectangles are equal because a multisample resolve cannot scale.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL delivers the bottom row first, and the image keeps that order.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The screen is opaque whatever alpha the passes left in the buffer.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace platform
