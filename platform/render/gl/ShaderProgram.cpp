/*
 * Builds one GL program from a vertex and a fragment source and owns its name. Both stages go
 * through the same helper, which returns 0 on failure, and the program is created only when both
 * returned a name. A compile or link failure leaves id_ at 0, the state valid() tests, so callers
 * must check it after construction. The GL context has to be current for construction, lookups and
 * destruction.
 */
#include "platform/render/gl/ShaderProgram.hpp"

#include "platform/render/gl/Gl.hpp"

#include <string>

#include "platform/core/Log.hpp"

namespace platform {

namespace {
GLuint compile(const char* name, GLenum stage, const char* header, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants its version line before any other code, so the header must be the first string; GL
  // joins the two as one source.
  const char* parts[] = {header, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::error(std::string("Shader ") + name +
               (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* header, const char* vertex,
                             const char* fragment) {
  // Both stages are compiled before either result is tested, so errors in both are logged in a
  // single run.
  const GLuint vs = compile(name, GL_VERTEX_SHADER, header, vertex);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, header, fragment);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char message[1024] = {};
      glGetProgramInfoLog(id_, sizeof message, nullptr, message);
      log::error(std::string("Shader ") + name + " (link): " + message);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // Shaders attached to a program are only marked here and live until that program is deleted. If
  // just one stage compiled, this frees it.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

// GL gives -1 for a name that is not an active uniform, and setting a uniform at -1 does nothing.
int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace platform
