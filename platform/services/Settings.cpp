#include "platform/services/Settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/Quote.hpp"
#include "platform/services/AtomicFile.hpp"

namespace platform {

namespace {

// nlohmann's messages start with an exception tag the player's log has no use for.
std::string withoutTag(const std::string& message) {
  const auto end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

bool fitsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

struct FileRead {
  bool exists = false;
  std::string text;
  std::string unreadable;  // why it could not be read
  std::string damaged;     // why it is not a settings file, before its text is looked at
};

// Reads the file through one descriptor, so that what is checked is what is read. Opening does
// not wait (a named pipe in its place would block the start otherwise).
FileRead readFile(const std::filesystem::path& file) {
  const std::string kTooLarge = "larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes";
  FileRead r;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) r.unreadable = std::strerror(errno);
    return r;
  }
  r.exists = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    r.unreadable = std::strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    r.unreadable = std::strerror(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    r.damaged = "not a regular file";
  } else if (static_cast<std::size_t>(info.st_size) > Settings::kMaxFileBytes) {
    r.damaged = kTooLarge;
  } else {
    // Read past the limit only by one chunk: a file that grew since fstat is caught too.
    char chunk[4096];
    while (r.text.size() <= Settings::kMaxFileBytes) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) r.unreadable = std::strerror(errno);
      if (n <= 0) break;
      r.text.append(chunk, static_cast<std::size_t>(n));
    }
    if (r.unreadable.empty() && r.text.size() > Settings::kMaxFileBytes) r.damaged = kTooLarge;
  }
  ::close(fd);
  return r;
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder) : file_(folder / "settings.json") {
  std::error_code ignored;  // a folder that cannot be made is reported by the first write
  std::filesystem::create_directories(folder, ignored);
  load();
}

int Settings::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool Settings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::set(const std::string& key, int value) {
  values_[key] = value;
  store();
  if (listener_) listener_(key, value);
}

void Settings::load() {
  const FileRead r = readFile(file_);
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

  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(r.text);
  } catch (const nlohmann::json::exception& e) {
    keepDamagedAside(printable(withoutTag(e.what())));
    return;
  }
  if (!doc.is_object()) {
    keepDamagedAside("not a JSON object");
    return;
  }
  std::map<std::string, int, std::less<>> read;
  for (const auto& [key, value] : doc.items()) {
    if (!fitsInt(value)) {
      keepDamagedAside("value of " + quote(key) + " is not a whole number that fits in 32 bits");
      return;
    }
    read[key] = value.get<int>();
  }
  values_ = std::move(read);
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

void Settings::store() const {
  if (memoryOnly_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  const std::string problem = writeFileAtomically(file_, doc.dump(2) + "\n");
  if (!problem.empty()) log::error("settings not stored: " + problem);
}

}  // namespace platform
