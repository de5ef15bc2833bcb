/*
 * Makes UI objects in code, in two steps that chain: one function creates a child with its rect
 * set up, the other adds a label to an object that already exists.
 */
#include "platform/ui/UiBuild.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

namespace platform {

GameObject& uiObject(Scene& scene, const char* name, GameObject& parent, Vec2 anchorMin,
                     Vec2 anchorMax, Vec2 position, Vec2 size) {
  GameObject& object = scene.createObject(name, &parent);
  object.setLayer(kUiLayer);
  auto& rect = object.addComponent<UiRect>();
  rect.setAnchors(anchorMin, anchorMax);
  rect.setAnchoredPosition(position);
  rect.setSize(size);
  return object;
}

UiText& addText(GameObject& object, const std::string& text, float size, const Color& color) {
  auto& label = object.addComponent<UiText>();
  label.setFontPath(UiText::kCjkFont);
  label.setText(text);
  label.setFontSize(size);
  label.setColor(color);
  // Graphics take hits by default; left on, the label would catch presses meant for what lies
  // under it.
  label.setRaycastTarget(false);
  return label;
}

}  // namespace platform
