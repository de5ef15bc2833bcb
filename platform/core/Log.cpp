/*
 * Sends each message to standard error, an optional file and the registered listeners. One mutex
 * guards the shared state, and listeners run after it is released. `Capture` is a listener tied to
 * an object's lifetime.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace platform::log {

namespace {
struct State {
  std::mutex mutex;
  std::ofstream file;
  bool quiet = false;
  int nextId = 1;
  std::map<int, Listener> listeners;
};
State& state() {
  // Built on first use, so logging also works while other static objects are being initialised.
  static State s;
  return s;
}
const char* prefix(Level l) {
  switch (l) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void write(Level level, std::string_view message) {
  State& s = state();
  std::map<int, Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix(level), int(message.size()), message.data());
    if (s.file.is_open()) {
      s.file << prefix(level) << message << '\n';
      s.file.flush();
    }
    // Copied so that listeners run unlocked: one that logs or removes a listener would otherwise
    // lock the same mutex twice.
    listeners = s.listeners;
  }
  for (auto& [id, fn] : listeners) fn(level, message);
}

void setFile(const std::string& path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void setQuiet(bool quiet) {
  std::lock_guard lock(state().mutex);
  state().quiet = quiet;
}

int addListener(Listener listener) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // Ids are not reused, so removing an old id cannot hit a newer listener.
  const int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void removeListener(int id) {
  std::lock_guard lock(state().mutex);
  state().listeners.erase(id);
}

Capture::Capture()
    : id_(addListener([this](Level l, std::string_view m) {
        // The prefix is stored too, so `contains("error: ")` matches by level.
        lines_.push_back(prefix(l) + std::string(m));
      })) {}
Capture::~Capture() { removeListener(id_); }

bool Capture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace platform::log
