#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"

namespace platform {
class AudioManager;
class SystemServices;
}  // namespace platform

namespace app {

// Prints, frame by frame, what a player would notice: sounds, objects coming and going, scenes,
// stored settings, log lines and calls to the outside world. One line an event:
//   <frame> <seconds> <event>
// The format is stable so that runs can be compared with diff.
class Trace {
 public:
  Trace(platform::Engine& engine, std::FILE* out);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  void attachAudio(platform::AudioManager& audio);
  void attachServices(platform::SystemServices& services);
  // One event, stamped with the frame that has run last.
  void event(std::string_view text);
  // One event of the frame about to run, which lasts `dt`.
  void eventBeforeFrame(std::string_view text, float dt);

 private:
  void print(std::uint64_t frame, double time, std::string_view text);
  // "<what>", or "<what> "<name>"" when there is a name.
  void named(std::string_view what, std::string_view name);

  platform::Engine& engine_;
  std::FILE* out_;
  int logListener_;
};

// "Name" in double quotes, for trace lines; quote marks and line breaks inside are escaped.
std::string inQuotes(std::string_view text);

}  // namespace app
