#include "platform/render/gl/MeshPass.hpp"

#include "platform/render/gl/Gl.hpp"

#include <cmath>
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
layout(location = 3) in vec4 faceEdge;
uniform mat4 viewProjection;
uniform vec3 lightDirection;
out vec4 shade;
out vec4 edge;
void main() {
  edge = faceEdge;
  // Mostly ambient, so vertex colours read the same from every side.
  float light = 0.75 + 0.25 * max(dot(normalize(normal), lightDirection), 0.0);
  shade = vec4(color.rgb * light, color.a);
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";
// Edge lines: how far the pixel lies from each border of its face, in pixels (the coordinates'
// change per pixel turns face units into pixels, so a line keeps its width at every distance);
// on a narrow face the line narrows to a share of it, so a thin bar never turns all line. A line
// moves its face's colour towards black or white, whichever lies further from the background,
// so an outline never fades into the background.
const char* kFragment = R"(
in vec4 shade;
in vec4 edge;
uniform float lineTone;
out vec4 fragColor;
const float lineWidth = 1.25;
const float narrowShare = 0.14;
const float lineStrength = 0.3;
void main() {
  vec4 perPixel = max(fwidth(edge), vec4(1e-6));
  vec4 width = min(vec4(lineWidth), narrowShare / perPixel);
  vec4 cover = clamp(width - edge / perPixel + 0.5, 0.0, 1.0);
  float line = max(max(cover.x, cover.y), max(cover.z, cover.w));
  fragColor = vec4(mix(shade.rgb, vec3(lineTone), lineStrength * line), shade.a);
}
)";

// The world is left-handed; GL's clip space is right-handed, so drawing mirrors z here only.
Mat4 glViewProjection(const Camera& camera) {
  const Mat4 flipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
  const Mat4 projection = glm::perspective(glm::radians(camera.verticalFieldOfView()), camera.aspect(),
                                           camera.nearClip, camera.farClip);
  return projection * flipZ * camera.worldToCameraMatrix();
}

// White lines on a background darker than the lightness as far in contrast from black as from
// white (WCAG), black ones on a lighter one.
float lineToneFor(const Color& background) {
  const auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  const float luminance = 0.2126f * linear(background.r) + 0.7152f * linear(background.g) +
                          0.0722f * linear(background.b);
  return luminance < 0.179f ? 1.f : 0.f;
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
      lightDirection_(program_.uniform("lightDirection")),
      lineTone_(program_.uniform("lineTone")) {}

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
  glUniform1f(lineTone_, lineToneFor(camera.backgroundColor));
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
