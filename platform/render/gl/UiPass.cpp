/*
 * Turns the painter's quads into triangles and draws them in the order given, with one draw call
 * for each run of neighbours that share a texture. The constructor links the program, looks up its
 * uniforms and records the vertex layout; draw then sets the GL state and refills one buffer per
 * run. Rotation is done on the CPU, so the vertex shader only applies the projection. Quads are
 * not sorted by texture, because blending makes overlaps depend on their order.
 */
#include "platform/render/gl/UiPass.hpp"

#include "platform/render/gl/Gl.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace platform {

namespace {
const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 texCoord;
out vec4 tint;
void main() {
  texCoord = uv;
  tint = color;
  gl_Position = projection * vec4(position, 0.0, 1.0);
}
)";
const char* kFragment = R"(
in vec2 texCoord;
in vec4 tint;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = texture(picture, texCoord) * tint; }
)";

// The constructor describes these members to GL as 2, 2 and 4 floats at locations 0, 1 and 2. A
// change here needs the same change there and in kVertex.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// Turns each corner about the rectangle's centre, counter-clockwise with y up, and adds six
// vertices. For x 10, y 20, width 4, height 2 at 90 degrees, the centre is (12, 21) and the top
// right offset (2, 1) becomes (-1, 2), giving (11, 23).
void appendQuad(std::vector<UiVertex>& out, const Painter2D::Quad& q) {
  const Vec2 centre(q.rect.x + q.rect.width / 2, q.rect.y + q.rect.height / 2);
  const Vec2 half(q.rect.width / 2, q.rect.height / 2);
  const float a = glm::radians(q.rotationDegrees);
  const float c = std::cos(a), s = std::sin(a);
  auto corner = [&](float sx, float sy, float u, float v) {
    const Vec2 d(sx * half.x, sy * half.y);
    out.push_back({centre + Vec2(c * d.x - s * d.y, s * d.x + c * d.y), {u, v}, q.color});
  };
  // Texture rows run from the top, screen rows from the bottom.
  const float u0 = q.uv.x, u1 = q.uv.x + q.uv.width, vTop = q.uv.y, vBottom = q.uv.y + q.uv.height;
  corner(-1, -1, u0, vBottom);
  corner(1, -1, u1, vBottom);
  corner(1, 1, u1, vTop);
  corner(-1, -1, u0, vBottom);
  corner(1, 1, u1, vTop);
  corner(-1, 1, u0, vTop);
}
}  // namespace

// The uniform lookups need a linked program, so program_ must stay declared before projection_ and
// picture_: members are initialised in declaration order.
UiPass::UiPass(const char* shaderHeader)
    : program_("ui", shaderHeader, kVertex, kFragment),
      projection_(program_.uniform("projection")),
      picture_(program_.uniform("picture")) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  // Each glVertexAttribPointer call stores the buffer bound at that moment in the vertex array, so
  // this must come first. The GL_ARRAY_BUFFER binding itself is not stored there, which is why
  // draw binds the buffer again.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

int UiPass::draw(const Painter2D& painter, int width, int height) {
  const auto& quads = painter.quads();
  // Leaves before any GL state is touched.
  if (quads.empty() || !program_.valid()) return 0;
  glUseProgram(program_.id());
  const Mat4 projection = glm::ortho(0.f, float(width), 0.f, float(height));
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(picture_, 0);
  // TextureCache::bind acts on the active unit, which has to be the unit 0 given to the sampler
  // above.
  glActiveTexture(GL_TEXTURE0);
  // Later quads must cover earlier ones whatever the depth buffer holds. Depth testing and culling
  // are still off when draw returns; only blending is switched back.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of 1, so drawing over an opaque target keeps it opaque: 0.5
  // over 1 gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  std::vector<UiVertex> vertices;
  int calls = 0;
  for (std::size_t first = 0; first < quads.size();) {
    // Finds the end of the run that starts at first. Textures A, A, B, A make three runs and so
    // three calls.
    std::size_t last = first;
    while (last < quads.size() && quads[last].texture == quads[first].texture) ++last;
    vertices.clear();
    for (std::size_t i = first; i < last; ++i) appendQuad(vertices, quads[i]);
    textures_.bind(quads[first].texture);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++calls;
    first = last;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace platform
