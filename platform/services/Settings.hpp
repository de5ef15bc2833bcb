#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"

namespace platform {

// Stored integer settings, kept in settings.json in the user data folder. Every write goes to disk
// at once and atomically, so a crash or a killed app never loses a value already stored.
class Settings : public EngineSystem {
 public:
  // Reads the folder's settings file (a regular file of at most kMaxFileBytes). A damaged one is
  // kept aside and the settings start empty; one that cannot be read is left alone, and then
  // nothing is stored this run.
  explicit Settings(const std::filesystem::path& folder);

  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // An absent key reads 0.
  int get(std::string_view key) const;
  bool has(std::string_view key) const;
  void set(const std::string& key, int value);

  // Hears every write (the trace prints them).
  using Listener = std::function<void(const std::string& key, int value)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void keepDamagedAside(const std::string& problem);
  void store() const;

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> values_;
  Listener listener_;
  bool memoryOnly_ = false;
};

}  // namespace platform
