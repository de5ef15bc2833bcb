// Preloaded by scripts/startup-bench into both the game and the minimal program: it writes the
// wall clock (nanoseconds since the epoch, as `date +%s%N` gives) to the file named by
// TETHER_FIRST_FRAME_CLOCK when the first SDL_GL_SwapWindow returns, so that what is timed is
// start to first shown frame, not the program's exit as well.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const Swap next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static bool shown = false;
  next(window);
  if (shown) return;
  shown = true;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const char* path = std::getenv("TETHER_FIRST_FRAME_CLOCK");
  if (std::FILE* out = path ? std::fopen(path, "w") : nullptr) {
    std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(out);
  }
}
