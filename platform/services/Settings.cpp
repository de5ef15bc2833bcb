#include "platform/services/Settings.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/services/AtomicFile.hpp"
#include "platform/services/WriteBehind.hpp"

namespace platform {

namespace {

// Held while a write reads, merges and replaces the file, so that two copies of the game on one
// folder take turns. A folder that cannot be locked is written without it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

struct Snapshot {
  std::filesystem::path file;
  SettingValues values;
  std::set<std::string, std::less<>> known;
  std::set<std::string, std::less<>> growing;
};

// Under the folder's lock no write is under way: a temporary file there was left by one that was
// killed half-way.
void removeLeftTemporaries(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  std::error_code ec;
  std::error_code removing;
  for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
       it.increment(ec))
    if (it->path().filename().string().starts_with(prefix)) std::filesystem::remove(it->path(), removing);
}

// Runs on the writing thread: what another copy of the game stored since is kept where ours
// says nothing, and growing keys never go back.
void writeMerged(const Snapshot& s) {
  FolderLock lock(s.file.parent_path());
  removeLeftTemporaries(s.file);
  SettingValues merged = s.values;
  const RegularFileRead now = readRegularFile(s.file, Settings::kMaxFileBytes);
  if (now.ok()) {
    for (const auto& [key, value] : parseSettingsText(now.text).values) {
      auto [it, added] = merged.try_emplace(key, value);
      if (!added && s.growing.contains(key) && value > it->second) it->second = value;
    }
  }
  const ComposedSettings composed = composeSettingsText(merged, s.known, Settings::kMaxFileBytes);
  if (!composed.dropped.empty())
    log::warning("settings file " + printable(s.file.string()) + " would pass " +
                 std::to_string(Settings::kMaxFileBytes) + " bytes: unknown " +
                 describeKeys(composed.dropped) + " left out");
  const std::string problem = writeFileAtomically(s.file, composed.text);
  if (!problem.empty()) log::error("settings not stored: " + printable(problem));
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder, bool background)
    : file_(folder / "settings.json"), writes_(std::make_unique<WriteBehind>(background)) {
  if (folder.empty()) {
    memoryOnly_ = true;
    return;
  }
  std::error_code ignored;  // a folder that cannot be made is reported by the first write
  std::filesystem::create_directories(folder, ignored);
  load();
}

Settings::~Settings() = default;

int Settings::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::set(const std::string& key, int value) {
  values_[key] = value;
  known_.insert(key);
  store();
  if (listener_) listener_(key, value);
}

void Settings::flush() { writes_->flush(); }

void Settings::load() {
  const RegularFileRead r = readRegularFile(file_, kMaxFileBytes);
  if (!r.unreadable.empty()) {
    // Not ours to move or replace: it may hold progress that a later run can read.
    memoryOnly_ = true;
    log::error("settings file " + printable(file_.string()) + " cannot be read (" +
               r.unreadable + "); it is left as it is, progress will not be stored this run; " +
               "starting from defaults");
    return;
  }
  if (!r.exists) return;  // first run
  if (!r.damaged.empty()) {
    keepDamagedAside(r.damaged);
    return;
  }
  SettingsText read = parseSettingsText(r.text);
  if (!read.notSettings.empty()) {
    keepDamagedAside(read.notSettings);
    return;
  }
  // One bad value costs that key alone, never the progress stored beside it.
  if (!read.badKeys.empty())
    log::error("settings file " + printable(file_.string()) + ": " + describeKeys(read.badKeys) +
               (read.badKeys.size() == 1 ? " does" : " do") +
               " not hold a whole number that fits in 32 bits; left at the default, the other "
               "settings are kept");
  values_ = std::move(read.values);
}

void Settings::keepDamagedAside(const std::string& problem) {
  std::filesystem::path aside;
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file_, aside, ec);
  // Writing over a damaged file that could not be moved would lose it: keep this run in memory.
  memoryOnly_ = static_cast<bool>(ec);
  const std::string kept = memoryOnly_ ? "could not move it aside (" + ec.message() +
                                             "), so "
                                             "nothing is stored this run"
                                       : "kept as " + printable(aside.filename().string());
  log::error("settings file " + printable(file_.string()) + " is damaged: " + problem + "; " +
             kept + "; starting from defaults");
}

void Settings::store() {
  if (memoryOnly_) return;
  writes_->submit([s = Snapshot{file_, values_, known_, growing_}] { writeMerged(s); });
}

}  // namespace platform
