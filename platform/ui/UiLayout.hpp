#pragma once
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace platform {

class Canvas;
class GameObject;
class UiRect;

// Places every active rect under a canvas for a screen size, and lists them in drawing order
// (hierarchy order: a parent under its children, later siblings over earlier ones).
class UiLayout {
 public:
  static void layoutCanvas(const Canvas& canvas, Vec2 screenSize, std::vector<Ref<UiRect>>& out);

 private:
  static void layoutChildren(const GameObject& parent, Vec2 parentSize, const glm::mat3& parentToScreen,
                             float scale, std::vector<Ref<UiRect>>& out);
  static void place(UiRect& rect, Vec2 parentSize, const glm::mat3& parentToScreen, float scale);
};

}  // namespace platform
