/*
 * Checks two sets of system services. The recording one is added to an engine, driven through the
 * general SystemServices type, then fetched by its own type so its log of calls can be compared.
 * The SDL one works on a real hidden window that the fixture makes before each test and destroys
 * afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.hpp"
#include "platform/services/RecordingSystemServices.hpp"
#include "platform/services/SdlSystemServices.hpp"

using namespace platform;

TEST(RecordingSystemServices, RecordsCallsInOrderAndKeepsTheirState) {
  Engine engine;
  engine.addSystem<RecordingSystemServices>();
  SystemServices& services = engine.system<SystemServices>();
  EXPECT_FALSE(services.quitRequested());
  services.setFullscreen(true);
  services.openUrl("market://details?id=x");
  EXPECT_TRUE(services.isFullscreen());
  services.setFullscreen(false);
  services.quit();
  EXPECT_FALSE(services.isFullscreen());
  EXPECT_TRUE(services.quitRequested());
  EXPECT_EQ(engine.system<RecordingSystemServices>().calls(),
            (std::vector<std::string>{"setFullscreen true", "openUrl market://details?id=x",
                                      "setFullscreen false", "quit"}));
}

// Needs a display; scripts/test provides one through Xvfb.
class SdlWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    window_ = SDL_CreateWindow("services test", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  // GoogleTest calls this even after SetUp skipped or failed, so window_ can still be null here.
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(SdlWindow, FullScreenAskedBeforeTheWindowExistsIsAppliedToIt) {
  SdlSystemServices services;
  services.setFullscreen(true);
  EXPECT_TRUE(services.isFullscreen());
  // The request made above had no window to act on, so it must be remembered and applied at this
  // call.
  services.setWindow(window_);
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
  EXPECT_TRUE(services.isFullscreen());
  // With a window attached the change has to show in the SDL flags at once.
  services.setFullscreen(false);
  EXPECT_FALSE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
  EXPECT_FALSE(services.isFullscreen());
}
