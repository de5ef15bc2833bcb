/*
 * Builds the title word and the pulse ring as scene objects under a given root. buildTitle puts a
 * parent object at the middle of the word, hangs one button per letter under it, and has addGlyph
 * draw each letter as small boxes under that button's "Look" child. buildPulse works on its own
 * and makes one ring.
 */
#include "content/levels/TitleBuilder.hpp"

#include <string>

#include "content/levels/HookNodes.hpp"
#include "content/levels/TitleGlyphs.hpp"
#include "content/prefabs/ButtonPrefab.hpp"
#include "content/prefabs/Grid.hpp"
#include "content/prefabs/PieceMesh.hpp"
#include "game/ui/LogoAnim.hpp"
#include "game/ui/Pulse.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Mesh.hpp"

namespace content {

namespace {
constexpr float kPixel = 0.08f;
// In front of the letter's disc, towards the start view.
constexpr float kPixelLift = 0.07f;
constexpr float kRingRadius = 0.32f;
constexpr float kRingSetBack = 0.08f;
const platform::Color32 kLetterColor{60, 64, 80, 255};
const platform::Color32 kRingColor{255, 210, 90, 255};
// Letter types (animation and chime) rise along the word, so tapping across it plays a scale;
// the last letter always spins.
constexpr int kSpin = 4;
int letterType(std::size_t index, std::size_t letters) {
  // The modulo keeps 4 for the last letter: six letters get 0, 1, 2, 3, 0, 4.
  return index + 1 == letters ? kSpin : static_cast<int>(index % kSpin);
}

void addGlyph(platform::Scene& scene, platform::GameObject& look, char letter,
              const platform::Quat& rotation) {
  for (const glm::ivec2& pixel : glyphPixels(letter)) {
    auto& piece = scene.createObject("Pixel", &look);
    // Column 1 and row 2 are the middle of the 3 by 5 grid, so column 0 lies at -0.08 and row 4 at
    // +0.16.
    const platform::Vec3 offset{(static_cast<float>(pixel.x) - 1) * kPixel,
                                (static_cast<float>(pixel.y) - 2) * kPixel, -kPixelLift};
    // buildTitle turns the whole letter by `rotation`; the inverse cancels that turn, or the
    // glyph's columns and rows would turn with the button.
    piece.transform().setLocalPosition(glm::inverse(rotation) * offset);
    auto mesh = platform::Mesh::box(platform::Vec3(kPixel));
    mesh->setColor(kLetterColor);
    addMesh(piece, std::move(mesh));
  }
}
}  // namespace

void buildTitle(platform::Scene& scene, platform::GameObject& root, const TitleSource& title) {
  auto& word = scene.createObject("Title", &root);
  word.addComponent<game::LogoAnim>();
  // Half the distance from first to last letter: two grid steps for five letters, which then sit
  // at -2 to 2 steps and leave the first one on title.at. The word must not be empty, as the
  // unsigned size() - 1 would wrap.
  const float half = static_cast<float>(title.word.size() - 1) * kGridStep / 2;
  word.transform().setLocalPosition(gridPoint(title.at.x, title.at.y, title.at.z) +
                                    platform::Vec3(half, 0, 0));
  const platform::Quat rotation = gridRotation({0, 0, -1});
  for (std::size_t i = 0; i < title.word.size(); ++i) {
    ButtonShape shape;
    shape.kind = ButtonKind::Letter;
    shape.letterType = letterType(i, title.word.size());
    auto& letter = buildButton(scene, &word, shape);
    letter.setName(std::string("Letter ") + title.word[i]);
    letter.transform().setLocalPosition({static_cast<float>(i) * kGridStep - half, 0, 0});
    letter.transform().setLocalRotation(rotation);
    addGlyph(scene, *letter.find("Look"), title.word[i], rotation);
  }
}

void buildPulse(platform::Scene& scene, platform::GameObject& root, const platform::Vec3& at,
                const platform::Quat& rotation) {
  auto& ring = scene.createObject("Pulse", &root);
  // The set-back is turned with the ring, so it runs along the ring's own -z whichever way the
  // ring faces.
  ring.transform().setLocalPosition(at + rotation * platform::Vec3(0, 0, -kRingSetBack));
  ring.transform().setLocalRotation(rotation);
  ring.addComponent<game::Pulse>();
  auto mesh = platform::Mesh::cylinder(kRingRadius, 0.02f, 24);
  mesh->setColor(kRingColor);
  addMesh(ring, std::move(mesh));
}

}  // namespace content
