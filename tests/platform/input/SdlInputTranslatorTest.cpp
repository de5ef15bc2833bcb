/*
 * Feeds hand-made SDL events to SdlInputTranslator and reads the outcome from the Input it was
 * built on. Small builders make the mouse, finger, wheel and key events, and a table of cases
 * plays them over two frames: the first sets the scene, the second is the one checked. SDL counts
 * y downwards from the top while Input counts it upwards from the bottom, so expected heights are
 * flipped. The screen size has to be set before events are handled, because the flip and the
 * finger scaling depend on it.
 */
#include "platform/input/SdlInputTranslator.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.hpp"

namespace platform {
namespace {

constexpr int kWidth = 800, kHeight = 600;

// The position is in window points from the top left. A which of SDL_TOUCH_MOUSEID marks a mouse
// event that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, again from the top left, so
// 0.25 across 800 pixels is 200.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Both wheel fields are filled as SDL does, but the whole-number one drops any fraction: 0.5 would
// leave y at 0 and preciseY at 0.5.
SDL_Event wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = which;
  e.wheel.preciseY = y;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.direction = direction;
  return e;
}

// A repeat other than 0 marks the key-downs that SDL sends while a key stays pressed.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

struct Case {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<SDL_Event> earlier;  // handled in an earlier frame
  std::vector<SDL_Event> events;
  bool down, held;
  // In pixels from the bottom left, and (0, 0) when no event has placed the pointer.
  Vec2 position;
  int touchCount;
  // Pixels moved in the checked frame times the default scale of 0.1, with y pointing up.
  Vec2 axes;
  bool escape = false;
  // A factor for the checked frame: 1 is no change, above 1 is closer.
  float zoom = 1;
};

class SdlInputTranslatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(SdlInputTranslatorTest, Translates) {
  const Case& c = GetParam();
  Screen screen;
  Input input(screen);
  input.setScreenSize(kWidth, kHeight);
  SdlInputTranslator translator(input);
  for (const auto& e : c.earlier) translator.handle(e);
  // Closes the first frame even when earlier is empty. Without it a press in earlier would still
  // count as down in the checked frame, and its drag would have no starting point of its own.
  input.beginFrame(1.f / 60);
  for (const auto& e : c.events) translator.handle(e);
  input.beginFrame(1.f / 60);
  EXPECT_EQ(input.pointerDown(), c.down);
  EXPECT_EQ(input.pointerHeld(), c.held);
  EXPECT_FLOAT_EQ(input.pointerPosition().x, c.position.x);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, c.position.y);
  EXPECT_EQ(input.touchCount(), c.touchCount);
  // Finger positions such as 0.5 + 30 / 800 are rounded as floats before they are scaled, so the
  // axes and zoom are compared with a tolerance.
  EXPECT_NEAR(input.axisX(), c.axes.x, 1e-4);
  EXPECT_NEAR(input.axisY(), c.axes.y, 1e-4);
  EXPECT_EQ(input.keyDown(Key::Escape), c.escape);
  EXPECT_NEAR(input.zoom(), c.zoom, 1e-4);
}

// Some values traced: a click 50 points from the top lands at 600 - 50 = 550. In
// TwoFingersTogetherZoomOut the first finger goes from 400 to 500 while the second rests at 600,
// so the gap halves from 200 to 100 for a zoom of 0.5, and the same 100 pixels give an x axis of
// 10. Each wheel notch multiplies the zoom by 1.1, so two give 1.21, and one flipped notch divides
// by it.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlInputTranslatorTest,
    ::testing::Values(
        Case{"MouseFromBottomLeft", {}, {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 50)}, true, true,
             {10, 550}, 0, {0, 0}},
        Case{"RightButtonIsNotThePointer", {},
             {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 50, 0, SDL_BUTTON_RIGHT)}, false, false, {0, 0},
             0, {0, 0}},
        Case{"MouseDragDrivesAxes", {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 300)},
             {mouseMotion(130, 280)}, false, true, {130, 320}, 0, {3, 2}},
        Case{"FingerScaledToScreen", {}, {finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f)}, true, true,
             {200, 450}, 1, {0, 0}},
        Case{"OneFingerDragDrivesAxes", {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
             {finger(SDL_FINGERMOTION, 7, 0.5f + 30.f / kWidth, 0.5f - 20.f / kHeight)}, false, true,
             {430, 320}, 1, {3, 2}},
        Case{"SecondFingerOnlyCounts", {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
             {finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f)},
             false, true, {400, 300}, 2, {0, 0}},
        Case{"SecondFingerLiftedKeepsThePointer",
             {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f)},
             {finger(SDL_FINGERUP, 8, 0.9f, 0.9f)}, false, true, {400, 300}, 1, {0, 0}},
        Case{"MouseEventsFromTouchAreDropped", {},
             {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
              mouseButton(SDL_MOUSEBUTTONUP, 400, 300, SDL_TOUCH_MOUSEID),
              mouseMotion(10, 10, SDL_TOUCH_MOUSEID)},
             true, true, {400, 300}, 1, {0, 0}},
        Case{"EscapeKey", {}, {key(SDLK_ESCAPE)}, false, false, {0, 0}, 0, {0, 0}, true},
        Case{"BackKeyIsEscape", {}, {key(SDLK_AC_BACK)}, false, false, {0, 0}, 0, {0, 0}, true},
        Case{"KeyRepeatIsNotAPress", {}, {key(SDLK_ESCAPE, 1)}, false, false, {0, 0}, 0, {0, 0}},
        Case{"OtherKeysIgnored", {}, {key(SDLK_SPACE)}, false, false, {0, 0}, 0, {0, 0}},
        // 200 px apart, then 300: half as close again.
        Case{"TwoFingersApartZoomIn",
             {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f)},
             {finger(SDL_FINGERMOTION, 8, 0.875f, 0.5f)}, false, true, {400, 300}, 2, {0, 0}, false,
             1.5f},
        Case{"TwoFingersTogetherZoomOut",
             {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f)},
             {finger(SDL_FINGERMOTION, 7, 0.625f, 0.5f)}, false, true, {500, 300}, 2, {10, 0}, false,
             0.5f},
        Case{"OneFingerDoesNotZoom", {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)},
             {finger(SDL_FINGERMOTION, 7, 0.9f, 0.5f)}, false, true, {720, 300}, 1, {32, 0}},
        Case{"WheelUpZoomsIn", {}, {wheel(2)}, false, false, {0, 0}, 0, {0, 0}, false, 1.21f},
        Case{"FlippedWheelTurnsTheOtherWay", {}, {wheel(1, SDL_MOUSEWHEEL_FLIPPED)}, false, false,
             {0, 0}, 0, {0, 0}, false, 1 / 1.1f},
        Case{"WheelFromTouchIsDropped", {}, {wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)},
             false, false, {0, 0}, 0, {0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SdlInputTranslator, FirstFingerUpReleasesThePointerWhereItLifts) {
  Screen screen;
  Input input(screen);
  input.setScreenSize(kWidth, kHeight);
  SdlInputTranslator translator(input);
  translator.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  input.beginFrame(0);
  // No motion event comes before the lift, so the new position, 0.75 * 800 = 600, can come from
  // the finger-up event alone.
  translator.handle(finger(SDL_FINGERUP, 7, 0.75f, 0.5f));
  input.beginFrame(0);
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), Vec2(600, 300));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(SdlInputTranslator, HighDpiPointsBecomePixels) {
  Screen screen;
  Input input(screen);
  // The screen is given in pixels, 1600 by 1200, while mouse events stay in points. Scaling comes
  // before the flip: (100, 50) becomes (200, 100) from the top, which is 1200 - 100 = 1100 from
  // the bottom.
  input.setScreenSize(kWidth * 2, kHeight * 2);
  SdlInputTranslator translator(input);
  translator.setPointScale(2);
  translator.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  input.beginFrame(0);
  EXPECT_EQ(input.pointerPosition(), Vec2(200, kHeight * 2 - 100));
}

}  // namespace
}  // namespace platform
