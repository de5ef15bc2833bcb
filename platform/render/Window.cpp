/*
 * Opens an SDL window with an OpenGL context by trying a list of context kinds until one works,
 * then answers questions about its size, density and covered edges. Each try sets the GL
 * attributes, creates a window and then a context, in that order. The kind that succeeded decides
 * the shader header later. Sizes are asked of SDL on each call instead of being stored, and in a
 * browser the insets and density come from the page.
 */
#include "platform/render/Window.hpp"

#include <SDL.h>
#include "platform/render/gl/Gl.hpp"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Screen.hpp"

namespace platform {

namespace {
// One combination to try; zero samples means no multisampling.
struct ContextKind {
  bool gles;
  int samples;
};

// Must run before the window is created, since SDL reads these attributes then and again for the
// context. The reset drops whatever an earlier try had set.
void setAttributes(const ContextKind& k) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      k.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, k.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, k.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, k.samples);
}
#ifdef __EMSCRIPTEN__
constexpr bool kOnlyGles = true;
// The page's probe element is padded by env(safe-area-inset-*); its paddings in CSS pixels.
EM_JS(float, pageSafeInset, (int edge), {
  const probe = document.getElementById('safe-area');
  if (!probe) return 0;
  const style = getComputedStyle(probe);
  const side = ['paddingLeft', 'paddingRight', 'paddingTop', 'paddingBottom'][edge];
  return parseFloat(style[side]) || 0;
});
EM_JS(float, pagePixelRatio, (), { return window.devicePixelRatio || 1; });
#else
constexpr bool kOnlyGles = false;
#endif

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string("Window: no video device: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;

  // Desktop GL first; phones only have ES, and a browser only WebGL2, which is ES 3.0.
  // Multisampling is a wish, not a requirement.
  std::vector<ContextKind> kinds;
  // With the defaults (4 samples, desktop preferred) the order is desktop 4x, desktop plain, ES
  // 4x, ES plain; in a browser only the two ES entries remain.
  for (const bool gles : {settings.preferGles, !settings.preferGles}) {
    if (kOnlyGles && !gles) continue;
    if (settings.samples > 0) kinds.push_back({gles, settings.samples});
    kinds.push_back({gles, 0});
  }
  for (const ContextKind& kind : kinds) {
    setAttributes(kind);
    // Each try needs a new window, because the pixel format, samples included, is fixed when the
    // window is made.
    SDL_Window* sdl =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!sdl) continue;
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context) {
      SDL_DestroyWindow(sdl);
      continue;
    }
    // The constructor is private, so make_unique cannot reach it. Once both handles are stored,
    // the destructor releases them.
    std::unique_ptr<Window> w(new Window());
    w->window_ = sdl;
    w->context_ = context;
    w->gles_ = kind.gles;
    // Replaces the wish with what the driver granted. This and the calls below need a current
    // context, which SDL_GL_CreateContext has just made it.
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &w->samples_);
    // True only when vsync was both asked for and accepted.
    w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    log::info(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              ", " + std::to_string(w->drawableWidth()) + "x" +
              std::to_string(w->drawableHeight()) + " pixels, " + std::to_string(w->samples_) +
              "x multisampling" + (w->vsync_ ? ", vsync" : ""));
    return w;
  }
  log::error(std::string("Window: no OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError());
  return nullptr;
}

Window::~Window() {
  // The context goes first, as it was made for this window.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

ScreenInsets Window::safeArea() const {
#ifdef __EMSCRIPTEN__
  const float r = pagePixelRatio();
  // Left, right, top, bottom, turned from CSS pixels into drawable ones: 40 at a ratio of 3 gives
  // 120.
  return {pageSafeInset(0) * r, pageSafeInset(1) * r, pageSafeInset(2) * r, pageSafeInset(3) * r};
#else
  return {};
#endif
}

float Window::pixelsPerDp() const {
#ifdef __EMSCRIPTEN__
  // A CSS pixel is the web's density-independent pixel.
  return pagePixelRatio();
#else
  float dpi = 0;
  // With no known DPI, one pixel counts as one dp.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0) return 1;
  // A dp is 1/160 inch; a high-DPI window draws more pixels than its size in points.
  int points = 0, h = 0;
  SDL_GetWindowSize(window_, &points, &h);
  // At 320 DPI with 2560 pixels across 1280 points this is 320 / 160 * 2 = 4. A width of zero
  // points skips the ratio, avoiding a division by zero.
  return points > 0 ? dpi / 160 * static_cast<float>(drawableWidth()) / static_cast<float>(points) : dpi / 160;
#endif
}

const char* Window::shaderHeader() const {
  // GLSL wants the version line before anything else, so this goes ahead of the shader's text. ES
  // fragment shaders have no default float precision, hence the extra line.
  return gles_ ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

bool Window::fullscreen() const {
  // SDL's desktop flag includes the plain fullscreen bit, so either mode counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log::error(std::string("Window: cannot switch full screen: ") + SDL_GetError());
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
