/*
 * Colours a mesh per vertex by its distance from contact points. SetHitPosition has to come before
 * StartUpdating, which measures the distances once and starts a tween on `ourRed`. While
 * `updatingColors` is set, onFrame blends each vertex between `ourRed` and the basic colour, until
 * ColorFinished ends the run and restores the full red for the next one.
 */
#include "game/core/ElementColor.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/End.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hole.hpp"
#include "game/core/Parts.hpp"
#include "game/core/RequiredParts.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
// Stands for a squared distance far beyond the reach of the red, so a vertex without hit points
// keeps the basic colour.
constexpr float kNoHit = 999;
constexpr float kHold = 0.7f;
constexpr float kFade = 1.2f;

std::uint8_t toByte(float v) {
  // Nearest byte, halves to even.
  return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f));
}
platform::Color32 toColor32(const platform::Color& c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}
// The cast drops the fraction: from 255 to 0 at t 0.5 gives 127. With t between 0 and 1 the result
// stays within a byte.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(static_cast<float>(from) +
                                   (static_cast<float>(to) - static_cast<float>(from)) * t);
}
}  // namespace

void ElementColor::onCreate() {
  GameControler* controler = GameControler::Get(engine());
  gc = platform::refTo(controler);
  rend = gameObject().getComponent<platform::MeshRenderer>();
  mesh = rend ? rend->mesh() : nullptr;
  // An element lacking its controller or mesh stays inert, and StartUpdating and Retint then
  // return before they touch either.
  inert = !RequiredParts(*this, "ElementColor")
               .Need(controler, "a GameControler in the loaded scenes")
               .Need(mesh != nullptr, "a MeshRenderer with a mesh")
               .AllPresent();
  if (inert) return;
  mesh->dynamic = true;
  if (Parts* p = gameObject().getComponentInParent<Parts>()) parts = &p->transform();
  materialOpaque = controler->GetOpaque();
  materialOpaqueEnding = controler->GetOpaqueEnding();
  materialHole = controler->GetHole();
  // Hole is tested before End, so an element below both gets the hole material.
  if (gameObject().getComponentInParent<Hole>())
    rend->setSharedMaterial(materialHole);
  else if (gameObject().getComponentInParent<End>())
    rend->setSharedMaterial(materialOpaqueEnding);
  else
    rend->setSharedMaterial(materialOpaque);
  vertices = mesh->positions;
  verLength = static_cast<int>(vertices.size());
  distances.assign(vertices.size(), kNoHit);
  ourRed = controler->GetRedColor();
  MakeAllBasic();
}

void ElementColor::MakeAllBasic() {
  mesh->colors.resize(mesh->positions.size());
  mesh->setColor(Basic());
}

platform::Color32 ElementColor::Basic() const {
  const platform::Color basic = platform::Color::from(gc->GetBasicColor());
  const float k = gc->GetShadeStrength();
  // The strength k fades the shade in: 0 gives a factor of 1 and 1 gives the full shade. A shade
  // of 0.8 at strength 0.5 gives 0.9, which turns a channel of 200 into 180.
  const auto part = [k](float s) { return 1 + (s - 1) * k; };
  return toColor32({basic.r * part(shade.r), basic.g * part(shade.g), basic.b * part(shade.b), basic.a * part(shade.a)});
}

void ElementColor::Retint() {
  // Not yet created, or without its parts.
  if (inert || !mesh) return;
  // During a run the mark makes onFrame repaint even while the red holds still; at rest onFrame
  // does nothing, so the mesh is painted here.
  if (updatingColors)
    distancesChanged = true;
  else
    MakeAllBasic();
}

void ElementColor::SetHitPosition(const std::vector<platform::Vec3>& hitpos) {
  hitPointsPositions = hitpos;
}

// Returns the squared distance to the nearest hit, which saves a square root per vertex and hit.
float ElementColor::DistanceFromAllHits(const platform::Vec3& vertPos) const {
  float nearest = kNoHit;
  for (const platform::Vec3& hit : hitPointsPositions) {
    const platform::Vec3 d = vertPos - hit;
    nearest = std::min(nearest, glm::dot(d, d));
  }
  return nearest;
}

// Hit points are in world space and the stored vertices in local space, hence the matrix. The
// distances are not measured again during a run, so the pattern stays on the vertices if the
// element moves.
void ElementColor::CalcDistance() {
  const platform::Mat4 toWorld = transform().localToWorldMatrix();
  for (int i = 0; i < verLength; ++i)
    distances[i] = DistanceFromAllHits(platform::Vec3(toWorld * platform::Vec4(vertices[i], 1)));
}

void ElementColor::StartUpdating(bool restartLevel) {
  // Elements of the end pieces are never coloured.
  if (!parts || inert) return;
  auto& tweens = engine().system<platform::TweenEngine>();
  // The previous tween has to go first, or two would write `ourRed`. The flag is set after the
  // kill, so a completion callback run by it cannot clear the new run.
  if (updatingColors) tweens.kill(&gameObject(), true);
  updatingColors = true;
  CalcDistance();
  distancesChanged = true;
  // On the last life the red holds until the level reloads.
  const platform::Color32 target = restartLevel ? ourRed : Basic();
  tweens
      .colorTo([this] { return platform::Color::from(ourRed); },
               [this](platform::Color c) { ourRed = toColor32(c); }, platform::Color::from(target),
               kFade, weak_from_this())
      .setDelay(kHold)
      .setEase(platform::Ease::OutQuart)
      .setId(&gameObject())
      .onComplete([this] { ColorFinished(); });
}

void ElementColor::onFrame() {
  // While the red holds, the colours written last frame are still right.
  if (!updatingColors || (ourRed == writtenRed && !distancesChanged)) return;
  writtenRed = ourRed;
  distancesChanged = false;
  const platform::Color32 basic = Basic();
  for (int i = 0; i < verLength; ++i) {
    // Half the squared distance is the blend: a vertex 1 unit away is half red, and from about
    // 1.41 units on it has the basic colour.
    const float t = std::clamp(distances[i] * 0.5f, 0.f, 1.f);
    mesh->colors[i] = {mix(ourRed.r, basic.r, t), mix(ourRed.g, basic.g, t),
                       mix(ourRed.b, basic.b, t), mix(ourRed.a, basic.a, t)};
  }
  mesh->colorsChanged();
}

void ElementColor::ColorFinished() {
  // The mesh is not repainted here, so the colours written last stay on it.
  updatingColors = false;
  ourRed = gc->GetRedColor();
}

}  // namespace game
