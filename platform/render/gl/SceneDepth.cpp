#include "platform/render/gl/SceneDepth.hpp"

#include "platform/render/gl/Gl.hpp"

#include <glm/gtc/type_ptr.hpp>

namespace platform {

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";
const char* kFragment = R"(
void main() {}
)";
}  // namespace

SceneDepth::SceneDepth(const char* shaderHeader)
    : program_("scene depth", shaderHeader, kVertex, kFragment),
      viewProjection_(program_.uniform("viewProjection")) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &texture_);
}

SceneDepth::~SceneDepth() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool SceneDepth::begin(const Mat4& viewProjection) {
  if (!program_.valid()) return false;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[0] + viewport[2], height = viewport[1] + viewport[3];
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Depth is not filterable on GLES: read texel by texel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // Depth alone: no colour to draw or read.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // Asked only when the attachment changes: the answer waits for the GPU to catch up, which in
    // the browser stalls the frame for as long as the GPU takes to draw the previous one.
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (!complete_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  glClear(GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  return true;
}

void SceneDepth::end(int unit) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);  // where the UI's pictures are bound
}

}  // namespace platform
