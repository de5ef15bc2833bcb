#include "platform/render/gl/MeshPass.hpp"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace platform {

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 modelViewProjection;
uniform mat3 normalMatrix;
uniform vec3 lightDirection;
uniform vec4 tint;
out vec4 shade;
void main() {
  // Mostly ambient, so vertex colours read the same from every side.
  float light = 0.75 + 0.25 * max(dot(normalize(normalMatrix * normal), lightDirection), 0.0);
  shade = vec4(color.rgb * tint.rgb * light, color.a * tint.a);
  gl_Position = modelViewProjection * vec4(position, 1.0);
}
)";
const char* kFragment = R"(
in vec4 shade;
out vec4 fragColor;
void main() { fragColor = shade; }
)";

// The world is left-handed; GL's clip space is right-handed, so drawing mirrors z here only.
Mat4 glViewProjection(const Camera& camera) {
  const Mat4 flipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
  const Mat4 projection = glm::perspective(glm::radians(camera.fieldOfView), camera.aspect(),
                                           camera.nearClip, camera.farClip);
  return projection * flipZ * camera.worldToCameraMatrix();
}

// Towards the light: from just above and left of the camera, so faces turned to the player are lit.
Vec3 towardsLight(const Camera& camera) {
  const Transform& t = camera.gameObject().transform();
  return normalized(-t.forward() + 0.4f * t.up() - 0.3f * t.right());
}
}  // namespace

MeshPass::MeshPass(const char* shaderHeader)
    : program_("mesh", shaderHeader, kVertex, kFragment),
      modelViewProjection_(program_.uniform("modelViewProjection")),
      normalMatrix_(program_.uniform("normalMatrix")),
      lightDirection_(program_.uniform("lightDirection")),
      tint_(program_.uniform("tint")) {}

int MeshPass::draw(const std::vector<DrawItem>& items, const Camera& camera,
                   MeshBuffers::Counts& counts) {
  if (!program_.valid()) return 0;
  glUseProgram(program_.id());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const Vec3 light = towardsLight(camera);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(light));
  const Mat4 viewProjection = glViewProjection(camera);
  bool blending = false;
  GLenum frontFace = GL_CW;
  glFrontFace(frontFace);
  int calls = 0;
  for (const DrawItem& item : items) {
    const Mesh& mesh = *item.renderer->sharedMesh();
    if (mesh.indices.empty()) continue;
    if (item.transparent != blending) {
      blending = item.transparent;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
    }
    const Material& material = *item.renderer->sharedMaterial();
    Color tint = material.color();
    if (!item.transparent) tint.a = 1;
    glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
    const Mat4 mvp = viewProjection * item.model;
    glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, glm::value_ptr(mvp));
    const glm::mat3 linear(item.model);
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normals));
    // A mirroring scale turns the winding over.
    const GLenum front = glm::determinant(linear) < 0 ? GL_CCW : GL_CW;
    if (front != frontFace) glFrontFace(frontFace = front);
    buffers_.prepare(item.renderer->sharedMesh(), counts);
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++calls;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace platform
