#pragma once
#include <string>

#include "platform/core/Math.hpp"

namespace platform {

class GameObject;
class Scene;
class UiText;

// Pieces for UI built in code (dialogs over the game), on the UI layer.
GameObject& uiObject(Scene& scene, const char* name, GameObject& parent, Vec2 anchorMin,
                     Vec2 anchorMax, Vec2 position, Vec2 size);
// A label that takes no presses, in the font that has both Latin and CJK glyphs.
UiText& addText(GameObject& object, const std::string& text, float size, const Color& color);

}  // namespace platform
