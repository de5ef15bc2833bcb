/*
 * Measures how far the top bar reaches down the screen. The constructor looks its parts up once,
 * while height() reads their current rects on each call, so moved or hidden parts count as they
 * now stand.
 */
#include "game/ui/TopBar.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/UiRect.hpp"

namespace game {

namespace {
const char* const kParts[] = {"Canvas/Menu", "Canvas/Hint", "Canvas/Restart", "Canvas/Level Label",
                              "Canvas/Lifes"};
}  // namespace

TopBar::TopBar(const platform::Engine& engine) {
  const platform::Scene* main = engine.findScene("Main");
  if (!main) return;
  for (const char* path : kParts) {
    const platform::GameObject* part = main->find(path);
    if (!part) continue;
    // A row (the hearts) by its items: its own rect may reach further than they do.
    const auto rects = part->getComponentsInChildren<platform::UiRect>(true);
    // A part's own rect is used only when it is the sole one found; otherwise the rects below it
    // stand for it.
    for (platform::UiRect* rect : rects)
      if (rects.size() == 1 || &rect->gameObject() != part) parts_.push_back(platform::refTo(rect));
  }
}

// Rect y grows upward: on a screen 1000 high, a lowest edge at 850 gives 150.
float TopBar::height(float screenHeight) const {
  float lowest = screenHeight;
  for (const auto& part : parts_) {
    if (!part || !part->gameObject().activeInHierarchy() || part->empty()) continue;
    lowest = std::min(lowest, part->screenRect().y);
  }
  return std::max(0.f, screenHeight - lowest);
}

}  // namespace game
