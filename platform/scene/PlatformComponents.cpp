/*
 * Ties component classes to the names scene files use for them and their fields, and tells the
 * registry how to get and set each value. A field is either a getter and setter pair or a pointer
 * to a data member. Helper templates add what colliders and UI graphics share. MeshCollider is the
 * special case: its mesh reads as null unless it differs from the one its MeshRenderer gives, and
 * a hook after loading fills in the missing one. SceneParser refuses names the registry lacks, so
 * renaming one here breaks files that use it.
 */
#include "platform/scene/PlatformComponents.hpp"

#include "platform/audio/AudioManagerObject.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace platform {

namespace {

// T has to derive from Collider, since the base class's getters and setters are registered for T
// itself.
template <class T>
void colliderFields(ComponentType<T>& type) {
  type.property("center", &Collider::center, &Collider::setCenter)
      .property("isTrigger", &Collider::isTrigger, &Collider::setTrigger);
}

template <class T>
void graphicFields(ComponentType<T>& type) {
  // The alpha is the colour's fourth channel; a field of its own would set it twice.
  type.property("color", &UiGraphic::color, &UiGraphic::setColor)
      .property("raycastTarget", &UiGraphic::raycastTarget, &UiGraphic::setRaycastTarget);
}

// Null when the object has no MeshRenderer or the renderer has no mesh. The pointer is borrowed:
// it is good only while the renderer or another owner holds the mesh.
const Mesh* rendererMesh(const MeshCollider& c) {
  const auto* renderer = c.gameObject().getComponent<MeshRenderer>();
  return renderer && renderer->sharedMesh() ? renderer->sharedMesh().get() : nullptr;
}

// Whether the collider's hull is its renderer's mesh: then the file says nothing of its own.
bool followsRenderer(const MeshCollider& c) {
  // A collider without points has nothing of its own to save.
  if (c.points().empty()) return true;
  const Mesh* mesh = rendererMesh(c);
  // Points with no renderer mesh to come from must be the collider's own.
  if (!mesh) return false;
  // A scratch collider puts the renderer's mesh through the same setMesh, so like is compared with
  // like even if setMesh does not keep the vertices as they are. The match is exact: one changed
  // point makes the hull count as the collider's own.
  MeshCollider fromRenderer;
  fromRenderer.setMesh(*mesh);
  return fromRenderer.points() == c.points();
}

void registerColliders(ComponentRegistry& registry) {
  auto box = registry.add<BoxCollider>("BoxCollider")
                 .property("size", &BoxCollider::size, &BoxCollider::setSize);
  colliderFields(box);
  auto sphere = registry.add<SphereCollider>("SphereCollider")
                    .property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
  colliderFields(sphere);
  auto mesh =
      registry.add<MeshCollider>("MeshCollider")
          .property(
              "mesh",
              [](const MeshCollider& c) {
                std::shared_ptr<Mesh> points;
                if (followsRenderer(c)) return points;
                // Only positions are filled in, as the hull's points are all the collider can give
                // back.
                points = std::make_shared<Mesh>();
                points->positions = c.points();
                return points;
              },
              [](MeshCollider& c, const std::shared_ptr<Mesh>& m) {
                // Null leaves the points alone; if there are none, afterLoad takes the renderer's
                // mesh.
                if (m) c.setMesh(*m);
              })
          .afterLoad([](MeshCollider& c) {
            // SceneParser::build runs this after the fields of all components are set, so the
            // renderer may come after the collider in the file. The check for empty points keeps a
            // mesh given in the file from being replaced.
            if (const Mesh* m = rendererMesh(c); m && c.points().empty()) c.setMesh(*m);
          });
  colliderFields(mesh);
}

void registerRendering(ComponentRegistry& registry) {
  registry.add<MeshRenderer>("MeshRenderer")
      .property("mesh", &MeshRenderer::sharedMesh, &MeshRenderer::setSharedMesh)
      .property("material", &MeshRenderer::sharedMaterial, &MeshRenderer::setSharedMaterial);
  registry.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("viewport", &Camera::viewport)
      .field("isMain", &Camera::isMain)
      .field("fitWidthWhenTall", &Camera::fitWidthWhenTall);
}

// Each UiButton tint setter reads the other two tints back and passes them on unchanged, so a file
// may give one, two or all three in any order. With only "pressedTint" given, the normal and
// disabled tints stay as the button had them.
void registerUi(ComponentRegistry& registry) {
  registry.add<Canvas>("Canvas")
      .property("referenceResolution", &Canvas::referenceResolution,
                &Canvas::setReferenceResolution)
      .property("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::setMatchWidthOrHeight);
  registry.add<UiRect>("UiRect")
      .property("anchorMin", &UiRect::anchorMin, &UiRect::setAnchorMin)
      .property("anchorMax", &UiRect::anchorMax, &UiRect::setAnchorMax)
      .property("pivot", &UiRect::pivot, &UiRect::setPivot)
      .property("anchoredPosition", &UiRect::anchoredPosition, &UiRect::setAnchoredPosition)
      .property("size", &UiRect::size, &UiRect::setSize);
  auto image = registry.add<UiImage>("UiImage").property("picturePath", &UiImage::picturePath,
                                                         &UiImage::setPicturePath);
  graphicFields(image);
  // The alignment table holds the words a file may use; a value added to TextAlignment needs a row
  // here before files can name it.
  auto text =
      registry.add<UiText>("UiText")
          .property("text", &UiText::text, &UiText::setText)
          .property("fontSize", &UiText::fontSize, &UiText::setFontSize)
          .property("alignment", &UiText::alignment, &UiText::setAlignment,
                    {{"TopLeft", TextAlignment::kTopLeft},
                     {"Top", TextAlignment::kTop},
                     {"TopRight", TextAlignment::kTopRight},
                     {"Left", TextAlignment::kLeft},
                     {"Center", TextAlignment::kCenter},
                     {"Right", TextAlignment::kRight},
                     {"BottomLeft", TextAlignment::kBottomLeft},
                     {"Bottom", TextAlignment::kBottom},
                     {"BottomRight", TextAlignment::kBottomRight}})
          .property("fontPath", &UiText::fontPath, &UiText::setFontPath);
  graphicFields(text);
  // The tints are set together in code; each is a field of its own in a file.
  registry.add<UiButton>("UiButton")
      .property("interactable", &UiButton::interactable, &UiButton::setInteractable)
      .property("normalTint", &UiButton::normalTint,
                [](UiButton& b, Color c) { b.setTints(c, b.pressedTint(), b.disabledTint()); })
      .property("pressedTint", &UiButton::pressedTint,
                [](UiButton& b, Color c) { b.setTints(b.normalTint(), c, b.disabledTint()); })
      .property("disabledTint", &UiButton::disabledTint,
                [](UiButton& b, Color c) { b.setTints(b.normalTint(), b.pressedTint(), c); });
}

}  // namespace

// Has to run before a file using these components is read, since the parser looks up each type by
// name while reading.
void registerPlatformComponents(ComponentRegistry& registry) {
  registerColliders(registry);
  registerRendering(registry);
  registerUi(registry);
  registry.add<AudioManagerObject>("AudioManagerObject")
      .field("playlistName", &AudioManagerObject::playlistName);
}

}  // namespace platform
