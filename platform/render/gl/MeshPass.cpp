#include "platform/render/gl/MeshPass.hpp"

#include "platform/render/gl/Gl.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"

namespace platform {

namespace {
const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform vec3 lightDirection;
out vec4 shade;
void main() {
  // Mostly ambient, so vertex colours read the same from every side.
  float light = 0.75 + 0.25 * max(dot(normalize(normal), lightDirection), 0.0);
  shade = vec4(color.rgb * light, color.a);
  gl_Position = viewProjection * vec4(position, 1.0);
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
  const Mat4 projection = glm::perspective(glm::radians(camera.verticalFieldOfView()), camera.aspect(),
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
      viewProjection_(program_.uniform("viewProjection")),
      lightDirection_(program_.uniform("lightDirection")) {}

int MeshPass::draw(const std::vector<DrawItem>& items, const Camera& camera,
                   MergedMeshes::Counts& counts) {
  if (!program_.valid()) return 0;
  glUseProgram(program_.id());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  const Vec3 light = towardsLight(camera);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(light));
  const Mat4 viewProjection = glViewProjection(camera);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const std::vector<MergedMeshes::Range>& ranges = meshes_.prepare(items, counts);

  int calls = 0;
  MergedMeshes::Range run;
  auto flush = [&] {
    if (run.indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    ++calls;
    run = {};
  };
  bool blending = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MergedMeshes::Range& range = ranges[i];
    if (range.indexCount == 0) continue;
    if (items[i].transparent != blending) {
      flush();
      blending = items[i].transparent;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
    }
    if (run.indexCount > 0 && run.firstIndex + run.indexCount == range.firstIndex) {
      run.indexCount += range.indexCount;
    } else {
      flush();
      run = range;
    }
  }
  flush();
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace platform
