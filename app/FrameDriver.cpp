#include "app/FrameDriver.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/ui/UiRect.hpp"
#endif

namespace app {

namespace {

#ifdef __EMSCRIPTEN__

GameRun* running = nullptr;  // the browser's callbacks carry no state of their own

// The page cannot close itself: it shows how the run ended instead.
EM_JS(void, tellPageRunEnded, (int code), {
  if (Module.tetherEnded) Module.tetherEnded(code);
});

void browserFrame() {
  const std::optional<int> code = running->frame();
  if (!code) return;
  emscripten_cancel_main_loop();
  delete running;
  running = nullptr;
  tellPageRunEnded(*code);
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (!running) return EM_FALSE;
  running->setAsleep(event->hidden);
  if (event->hidden) {
    emscripten_pause_main_loop();
  } else {
    emscripten_resume_main_loop();
  }
  return EM_TRUE;
}

}  // namespace

// For the page's tests: every UI rect shown, by path, with its box on the screen (drawable
// pixels from the bottom left), as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tetherUiRects() {
  static std::string json;
  nlohmann::json out = nlohmann::json::array();
  if (running)
    for (const platform::UiRect* rect : running->engine().findAll<platform::UiRect>()) {
      if (rect->empty()) continue;
      const platform::Rect box = rect->screenRect();
      out.push_back({{"path", rect->gameObject().path()}, {"x", box.x}, {"y", box.y}, {"width", box.width},
                     {"height", box.height}});
    }
  json = out.dump();
  return json.c_str();
}

namespace {

void driveFromBrowser(std::unique_ptr<GameRun> run) {
  running = run.release();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
  // 0: at the browser's own pace (requestAnimationFrame), which stops in hidden tabs. The browser
  // owns the loop from here: this call does not return.
  emscripten_set_main_loop(browserFrame, 0, EM_TRUE);
}

#endif

// Keeps a windowed loop at the engine's frame-rate cap.
void waitForNextFrame(Uint64 frameStart, int fps) {
  const double budget = 1.0 / std::max(1, fps);
  const double spent = double(SDL_GetPerformanceCounter() - frameStart) /
                       double(SDL_GetPerformanceFrequency());
  if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
}

}  // namespace

int driveFrames(std::unique_ptr<GameRun> run) {
#ifdef __EMSCRIPTEN__
  // Headless runs (tests and tools under node) keep the plain loop.
  if (!run->headless()) driveFromBrowser(std::move(run));
#endif
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (const std::optional<int> code = run->frame()) return *code;
    if (run->asleep()) {
      SDL_Delay(100);  // nothing to draw or hear: let the battery rest
    } else if (!run->exact()) {
      waitForNextFrame(start, run->targetFrameRate());
    }
  }
}

}  // namespace app
