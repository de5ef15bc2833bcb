#pragma once
// The diagnostic log: standard error, an optional file, and listeners (the trace, tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warning(std::string_view m) { write(Level::Warning, m); }
inline void error(std::string_view m) { write(Level::Error, m); }

// Also appends every line to this file; empty closes it.
void setFile(const std::string& path);
// Stops echoing to standard error (tests that expect error lines keep their output clean).
void setQuiet(bool quiet);

using Listener = std::function<void(Level, std::string_view)>;
// Adds a listener; the returned id removes it.
int addListener(Listener listener);
void removeListener(int id);

// Collects log lines while alive, for tests.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace platform::log
