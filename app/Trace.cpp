/*
 * Turns engine callbacks, log messages and observer calls into stamped lines of text. The
 * constructor hooks into the log and the engine at once, while audio and services report only
 * after their attach methods have been called. Every source ends in print: through event, which
 * stamps the engine's current frame count and time, or through eventBeforeFrame, which stamps one
 * frame and dt ahead.
 */
#include "app/Trace.hpp"

#include "platform/audio/AudioManager.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/services/SystemServices.hpp"

namespace app {

using namespace platform;

std::string inQuotes(std::string_view text) { return quote(text); }

Trace::Trace(Engine& engine, std::FILE* out)
    : engine_(engine),
      out_(out),
      logListener_(log::addListener([this](log::Level level, std::string_view m) {
        const char* kind = level == log::Level::Error     ? "error "
                           : level == log::Level::Warning ? "warning "
                                                          : "log ";
        event(kind + inQuotes(m));
      })) {
  Engine::Listener l;
  l.activeChanged = [this](GameObject& o, bool active) {
    event((active ? "activated " : "deactivated ") + inQuotes(o.path()));
  };
  l.destroyed = [this](GameObject& o) { event("destroyed " + inQuotes(o.path())); };
  l.sceneChanged = [this](const std::string& scene, bool loaded) {
    event((loaded ? "scene loaded " : "scene unloaded ") + inQuotes(scene));
  };
  engine_.setListener(std::move(l));
}

Trace::~Trace() {
  // The callbacks captured this, so they are taken out before the object goes.
  log::removeListener(logListener_);
  engine_.setListener({});
}

void Trace::attachAudio(AudioManager& audio) {
  audio.setObserver([this](std::string_view what, std::string_view name) { named(what, name); });
}

void Trace::attachServices(SystemServices& services) {
  services.setObserver([this](std::string_view what, std::string_view url) { named(what, url); });
}

void Trace::named(std::string_view what, std::string_view name) {
  event(name.empty() ? std::string(what) : std::string(what) + " " + inQuotes(name));
}

void Trace::event(std::string_view text) {
  print(engine_.time().frameCount, engine_.time().time, text);
}

void Trace::eventBeforeFrame(std::string_view text, float dt) {
  print(engine_.time().frameCount + 1, engine_.time().time + dt, text);
}

void Trace::print(std::uint64_t frame, double time, std::string_view text) {
  // A string_view need not end in a zero byte, so its length is passed as the precision. Frame 12
  // at 0.2 s prints as 12 padded to six places, then 0.200 padded to nine.
  std::fprintf(out_, "%6llu %9.3f  %.*s\n", static_cast<unsigned long long>(frame), time,
               int(text.size()), text.data());
  std::fflush(out_);
}

}  // namespace app
