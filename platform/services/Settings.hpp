#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Engine.hpp"
#include "platform/services/SettingsFile.hpp"

namespace platform {

class WriteBehind;

// Stored integer settings, kept in settings.json in the user data folder. Every write is stored
// atomically, so a crash or a killed app never loses a value already stored; with `background`
// the writes go to the disk on a thread of their own, in order, and the last is written before
// the settings go away.
class Settings : public EngineSystem {
 public:
  // Reads the folder's settings file (a regular file of at most kMaxFileBytes). A key of the
  // wrong type or range reads as absent; a file that is not a JSON object is kept aside and the
  // settings start empty; one that cannot be read is left alone, and then nothing is stored
  // this run. With no folder the settings live in memory only.
  explicit Settings(const std::filesystem::path& folder, bool background = false);
  ~Settings() override;

  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // An absent key reads 0.
  int get(std::string_view key) const;
  bool has(std::string_view key) const;
  void set(const std::string& key, int value);

  // The keys the game uses. A file that would grow past the limit loses the others.
  void setKnownKeys(std::set<std::string, std::less<>> keys) { known_ = std::move(keys); }
  // Keys that only grow (progress): a write keeps the larger of the file's value and ours, so
  // that another copy of the game writing to the same folder never takes them back.
  void setGrowingKeys(std::set<std::string, std::less<>> keys) { growing_ = std::move(keys); }
  // Returns when every write so far is on the disk.
  void flush();

  // Hears every write (the trace prints them).
  using Listener = std::function<void(const std::string& key, int value)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  const std::filesystem::path& file() const { return file_; }

 private:
  void load();
  void keepDamagedAside(const std::string& problem);
  void store();

  std::filesystem::path file_;
  SettingValues values_;
  std::set<std::string, std::less<>> known_;
  std::set<std::string, std::less<>> growing_;
  Listener listener_;
  bool memoryOnly_ = false;
  std::unique_ptr<WriteBehind> writes_;
};

}  // namespace platform
