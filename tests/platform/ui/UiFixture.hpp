/*
 * Gives UI tests a ready scene and short helpers to drive it. A test adds rects or images below
 * the canvas, sends pointer events with press and release, which each run one frame, and reads the
 * drawn quads back through paint.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/core/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform::testing {

// Defaults describe a 100 x 100 rect centred on its parent, so a test names only what it changes.
struct RectPlacement {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
};

// A headless engine with input, physics, drawing and the UI, in the game's order, and one loaded
// scene holding a canvas (reference 1080x1920, matching height) on a portrait phone screen.
class UiFixture : public ::testing::Test {
 protected:
  // Runs after the member initialisers below, so the canvas already exists; the scene is finished
  // last, once the canvas is set up.
  UiFixture() {
    engine.screen().setSize(1080, 1920);
    canvasObject.setLayer(kUiLayer);
    canvas.setMatchWidthOrHeight(1);
    engine.finishScene(scene);
  }

  // A null parent means the canvas itself.
  UiRect& rect(const std::string& name, const RectPlacement& p = {}, GameObject* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent ? parent : &canvasObject);
    o.setLayer(kUiLayer);
    auto& r = o.addComponent<UiRect>();
    r.setAnchors(p.anchorMin, p.anchorMax);
    r.setPivot(p.pivot);
    r.setAnchoredPosition(p.position);
    r.setSize(p.size);
    return r;
  }
  UiImage& image(const std::string& name, const RectPlacement& p = {}, GameObject* parent = nullptr) {
    return rect(name, p, parent).gameObject().addComponent<UiImage>();
  }

  void frame() { engine.runFrame(1.f / 60); }
  void press(Vec2 at) {
    input.inject(RawInputEvent::pointerDown(at));
    frame();
  }
  void release(Vec2 at) {
    input.inject(RawInputEvent::pointerUp(at));
    frame();
  }
  // Lays out first, so changes made since the last frame show without running another.
  std::vector<Painter2D::Quad> paint() {
    ui.layout();
    Painter2D painter;
    ui.paint(painter);
    return painter.quads();
  }

  // Declaration order matters: members are initialised from top to bottom, and later ones use the
  // engine, scene and canvas object above them.
  Engine engine;
  Input& input = engine.addSystem<Input>(engine.screen());
  PhysicsWorld& physics = engine.addSystem<PhysicsWorld>(engine);
  RenderSystem& render = engine.addSystem<RenderSystem>(engine);
  UiSystem& ui = engine.addSystem<UiSystem>(engine);
  Scene& scene = engine.newScene("ui");
  GameObject& canvasObject = scene.createObject("Canvas");
  Canvas& canvas = canvasObject.addComponent<Canvas>();
};

inline std::vector<std::string> namesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* o : objects) names.push_back(o->name());
  return names;
}

}  // namespace platform::testing
