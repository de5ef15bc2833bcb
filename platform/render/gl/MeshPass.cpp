#include "platform/render/gl/MeshPass.hpp"

#include "platform/render/gl/Gl.hpp"

#include <algorithm>
#include <cmath>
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
layout(location = 3) in vec4 faceEdge;
layout(location = 4) in float contactShade;
uniform mat4 viewProjection;
uniform vec3 keyDirection;
uniform vec3 fillDirection;
uniform vec3 background;
uniform vec2 cueRange;
uniform float cueStrength;
out vec4 shade;
out vec4 edge;
out float contactShown;
const float ambient = 0.65;
const float key = 0.335;
const float fill = 0.1414;
void main() {
  edge = faceEdge;
  contactShown = contactShade;
  vec3 n = normalize(normal);
  float light = ambient + key * max(dot(n, keyDirection), 0.0) + fill * max(dot(n, fillDirection), 0.0);
  gl_Position = viewProjection * vec4(position, 1.0);
  // Clip w is the depth along the view; the pieces' nearest centre is 0, their farthest 1.
  float far = contactShade > 0.5 ? clamp((gl_Position.w - cueRange.x) * cueRange.y, 0.0, 1.0) : 0.0;
  shade = vec4(mix(color.rgb * light, background, cueStrength * far), color.a);
}
)";
// Light: a key from above the camera and a little left, a soft fill from its right, over an
// ambient floor, so a box's face towards the player, its top and its side read as three tones
// (1, 0.85 and 0.75 of the colour; its underside 0.65). Depth cue: at night the in-game pieces
// (those with a contact shade) move towards the background with depth across the sculpture's
// own depth, so the farthest layer reads softer than the nearest; by day the pieces already sit
// at 3:1 from the paper and are not softened.
// Contact shade: a ring of samples of the scene's depth around the pixel, each compared with
// where the pixel's own plane lies there (so a face seen at a slant does not shade itself);
// a sample a little in front of that plane is a neighbour touching the piece, one far in front
// is only a piece passing before it. The ring is a fixed size in the world, so the shade keeps
// its size at every distance.
// Edge lines: how far the pixel lies from each border of its face, in pixels (the coordinates'
// change per pixel turns face units into pixels, so a line keeps its width at every distance);
// on a narrow face the line narrows to a share of it, so a thin bar never turns all line. A line
// moves its face's colour towards black or white, whichever lies further from the background,
// so an outline never fades into the background.
const char* kFragment = R"(
in vec4 shade;
in vec4 edge;
in float contactShown;
uniform float lineTone;
uniform highp sampler2D sceneDepth;
uniform vec2 clipRange;
uniform float contactPixels;
out vec4 fragColor;
const float lineWidth = 1.25;
const float narrowShare = 0.14;
const float lineStrength = 0.3;
const float contactReach = 0.2;
const float contactStrength = 0.4;
const int contactSamples = 8;
float viewDepth(float z) {
  float n = clipRange.x, f = clipRange.y;
  return 2.0 * n * f / (f + n - (2.0 * z - 1.0) * (f - n));
}
float contact() {
  float own = viewDepth(gl_FragCoord.z);
  vec2 slope = vec2(dFdx(own), dFdy(own));
  float radius = contactPixels / own;
  if (contactShown < 0.5 || radius < 1.0) return 0.0;
  ivec2 last = textureSize(sceneDepth, 0) - 1;
  float sum = 0.0;
  for (int i = 0; i < contactSamples; ++i) {
    float angle = 6.2831853 * float(i) / float(contactSamples);
    vec2 offset = vec2(cos(angle), sin(angle)) * radius * (i % 2 == 0 ? 1.0 : 0.5);
    ivec2 at = clamp(ivec2(gl_FragCoord.xy + offset), ivec2(0), last);
    float before = own + dot(offset, slope) - viewDepth(texelFetch(sceneDepth, at, 0).r);
    sum += smoothstep(0.01, 0.04, before) * (1.0 - smoothstep(contactReach, 2.0 * contactReach, before));
  }
  return sum / float(contactSamples);
}
void main() {
  vec3 color = shade.rgb * (1.0 - contactStrength * contact());
  vec4 perPixel = max(fwidth(edge), vec4(1e-6));
  vec4 width = min(vec4(lineWidth), narrowShare / perPixel);
  vec4 cover = clamp(width - edge / perPixel + 0.5, 0.0, 1.0);
  float line = max(max(cover.x, cover.y), max(cover.z, cover.w));
  fragColor = vec4(mix(color, vec3(lineTone), lineStrength * line), shade.a);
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

// How far beside a pixel, in world units, the contact shade looks for a neighbour.
constexpr float kContactRadius = 0.1f;
constexpr int kSceneDepthUnit = 1;
// How far the farthest piece moves towards a dark background.
constexpr float kNightCue = 0.12f;

// Towards the key light and the fill, in the camera's frame (see the shader).
Vec3 towardsKey(const Camera& camera) {
  const Transform& t = camera.gameObject().transform();
  return normalized(-t.forward() + 0.8f * t.up() - 0.4f * t.right());
}
Vec3 towardsFill(const Camera& camera) {
  const Transform& t = camera.gameObject().transform();
  return normalized(-t.forward() + t.right());
}

// The depths of the nearest and the farthest depth-cued piece's origin, as the shader takes them
// (the start and one over the span).
Vec2 cueRange(const std::vector<DrawItem>& items, const Camera& camera) {
  const Mat4 view = camera.worldToCameraMatrix();
  float nearest = 0, farthest = 0;
  bool any = false;
  for (const DrawItem& item : items) {
    if (item.transparent || !item.renderer->sharedMaterial()->contactShade()) continue;
    const float depth = (view * item.model[3]).z;
    nearest = any ? std::min(nearest, depth) : depth;
    farthest = any ? std::max(farthest, depth) : depth;
    any = true;
  }
  return {nearest, 1 / std::max(farthest - nearest, 1e-3f)};
}

// Consecutive items of equal blending whose triangles lie one after another, as one run each.
template <typename Draw>
void forEachRun(const std::vector<DrawItem>& items, const std::vector<MergedMeshes::Range>& ranges,
                Draw&& draw) {
  MergedMeshes::Range run;
  bool transparent = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MergedMeshes::Range& range = ranges[i];
    if (range.indexCount == 0) continue;
    if (run.indexCount > 0 && items[i].transparent == transparent &&
        run.firstIndex + run.indexCount == range.firstIndex) {
      run.indexCount += range.indexCount;
      continue;
    }
    if (run.indexCount > 0) draw(run, transparent);
    run = range;
    transparent = items[i].transparent;
  }
  if (run.indexCount > 0) draw(run, transparent);
}

void drawRange(const MergedMeshes::Range& run) {
  glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
}
}  // namespace

MeshPass::MeshPass(const char* shaderHeader)
    : program_("mesh", shaderHeader, kVertex, kFragment),
      viewProjection_(program_.uniform("viewProjection")),
      keyDirection_(program_.uniform("keyDirection")),
      fillDirection_(program_.uniform("fillDirection")),
      background_(program_.uniform("background")),
      cueRange_(program_.uniform("cueRange")),
      cueStrength_(program_.uniform("cueStrength")),
      lineTone_(program_.uniform("lineTone")),
      sceneDepth_(program_.uniform("sceneDepth")),
      clipRange_(program_.uniform("clipRange")),
      contactPixels_(program_.uniform("contactPixels")),
      depth_(shaderHeader) {}

int MeshPass::draw(const std::vector<DrawItem>& items, const Camera& camera,
                   MergedMeshes::Counts& counts) {
  if (!program_.valid()) return 0;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  const Mat4 viewProjection = glViewProjection(camera);
  const std::vector<MergedMeshes::Range>& ranges = meshes_.prepare(items, counts);

  // Only opaque pieces touch: what fades is leaving. Without a contact shade to draw, no depth.
  const bool shaded = std::any_of(items.begin(), items.end(), [](const DrawItem& item) {
    return item.renderer->sharedMaterial()->contactShade();
  });
  if (shaded && depth_.begin(viewProjection)) {
    forEachRun(items, ranges, [](const MergedMeshes::Range& run, bool transparent) {
      if (!transparent) drawRange(run);
    });
    depth_.end(kSceneDepthUnit);
  }

  glUseProgram(program_.id());
  glUniform3fv(keyDirection_, 1, glm::value_ptr(towardsKey(camera)));
  glUniform3fv(fillDirection_, 1, glm::value_ptr(towardsFill(camera)));
  glUniform3f(background_, camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b);
  const Vec2 cue = cueRange(items, camera);
  glUniform2f(cueRange_, cue.x, cue.y);
  const float tone = lineToneFor(camera.backgroundColor);
  glUniform1f(cueStrength_, tone > 0.5f ? kNightCue : 0.f);
  glUniform1f(lineTone_, tone);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(sceneDepth_, kSceneDepthUnit);
  glUniform2f(clipRange_, camera.nearClip, camera.farClip);
  const float focalPixels =
      camera.pixelRect().height / (2 * std::tan(glm::radians(camera.verticalFieldOfView()) / 2));
  glUniform1f(contactPixels_, kContactRadius * focalPixels);

  int calls = 0;
  bool blending = false;
  forEachRun(items, ranges, [&](const MergedMeshes::Range& run, bool transparent) {
    if (transparent != blending) {
      blending = transparent;
      if (blending) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
    }
    drawRange(run);
    ++calls;
  });
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace platform
