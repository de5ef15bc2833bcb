#include "app/FrameDriver.hpp"

#include <algorithm>
#include <cmath>

#include "app/LoopRest.hpp"
#include "platform/services/SdlLoopWake.hpp"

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

// A hidden tab's sound stops with its frames: the AudioContext would run its callbacks on.
EM_JS(void, setPageSoundSuspended, (bool suspended), {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (suspended) {
    context.suspend();
  } else {
    context.resume();
  }
});

// At rest no animation frame is asked for: a timer for the next due time, or any SDL event
// (input, the window, a wake from the music's end or a result), asks again.
struct PageRest {
  bool resting = false;
  long timer = 0;
  double since = 0;
};
PageRest rest;

double pageSeconds() { return emscripten_get_now() / 1000.0; }

void endRest() {
  if (!rest.resting || !running) return;
  rest.resting = false;
  if (rest.timer) emscripten_clear_timeout(rest.timer);
  running->rested(pageSeconds() - rest.since);
  if (!running->asleep()) emscripten_resume_main_loop();
}

void restTimerDone(void*) { endRest(); }

int eventCame(void*, SDL_Event*) {
  endRest();
  return 0;
}

void browserFrame() {
  const double start = pageSeconds();
  const std::optional<int> code = running->frame();
  if (!code) {
    const double seconds = running->restFor() - (pageSeconds() - start);
    if (seconds > 1.0 / std::max(1, running->targetFrameRate()) && !running->asleep()) {
      emscripten_pause_main_loop();
      rest.resting = true;
      rest.since = pageSeconds();
      // No timer when nothing is due: a page at rest asks for no frame at all.
      rest.timer = std::isinf(seconds) ? 0 : emscripten_set_timeout(restTimerDone, seconds * 1000.0, nullptr);
    }
    return;
  }
  emscripten_cancel_main_loop();
  delete running;
  running = nullptr;
  tellPageRunEnded(*code);
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (!running) return EM_FALSE;
  endRest();
  running->setAsleep(event->hidden);
  setPageSoundSuspended(event->hidden);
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
  running->wakeWith(platform::pushLoopWake);
  SDL_AddEventWatch(eventCame, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
  // 0: at the browser's own pace (requestAnimationFrame), which stops in hidden tabs. The browser
  // owns the loop from here: this call does not return.
  emscripten_set_main_loop(browserFrame, 0, EM_TRUE);
}

#endif

}  // namespace

int driveFrames(std::unique_ptr<GameRun> run) {
#ifdef __EMSCRIPTEN__
  // Headless runs (tests and tools under node) keep the plain loop.
  if (!run->headless()) driveFromBrowser(std::move(run));
#endif
  SdlLoopWaits waits;
  run->wakeWith(platform::pushLoopWake);
  for (;;) {
    const double start = waits.now();
    if (const std::optional<int> code = run->frame()) return *code;
    if (run->asleep()) {
      SDL_Delay(100);  // nothing to draw or hear: let the battery rest
    } else if (!run->exact()) {
      run->rested(waitForNextFrame(waits, start, run->restFor(), run->targetFrameRate()));
    }
  }
}

}  // namespace app
