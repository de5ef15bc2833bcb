/*
 * Serves hint requests from a cache of parsed JSON tables. The returned callable looks the level
 * up, has load fill the cache when there is no entry yet, and passes the state key to the table
 * found. One lock covers the lookup, the disk read and the answer, so requests run one at a time.
 */
#include "game/levels/HintTables.hpp"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "game/levels/HintTable.hpp"

namespace game {

namespace {
// Far above any level's table; a larger file is not one.
constexpr std::uintmax_t kLargestTable = 16u << 20;

struct Tables {
  std::filesystem::path folder;
  std::mutex mutex;
  // Per level: its table, or none when it could not be read.
  std::map<std::string, std::optional<HintTable>> read;
};

// On false, `table` may already be filled, as the level name is compared only after parsing.
bool load(const std::filesystem::path& file, const std::string& level, HintTable* table,
          std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargestTable) {
    *error = ec ? "cannot be read" : "too large";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    *error = "cannot be read";
    return false;
  }
  if (!HintTable::fromJson(text.str(), table, error)) return false;
  if (table->level != level) {
    *error = "made for level \"" + table->level + "\"";
    return false;
  }
  return true;
}
}  // namespace

HintSolver::Solve hintsFromTables(std::filesystem::path folder) {
  // A mutex cannot be copied, so copies of the callable share this state and keep it alive.
  auto tables = std::make_shared<Tables>();
  tables->folder = std::move(folder);
  return [tables](const HintRequest& request) {
    const std::lock_guard<std::mutex> lock(tables->mutex);
    auto it = tables->read.find(request.level);
    HintAnswer answer;
    if (it == tables->read.end()) {
      const std::filesystem::path file = tables->folder / (request.level + ".json");
      HintTable table;
      std::string error;
      if (load(file, request.level, &table, &error)) {
        it = tables->read.emplace(request.level, std::move(table)).first;
      } else {
        // The empty entry marks the failure: later asks find it and skip the disk.
        it = tables->read.emplace(request.level, std::nullopt).first;
        answer.error = "hint table " + file.string() + ": " + error;
      }
    }
    if (!it->second) return answer;
    return it->second->answer(request.key);
  };
}

}  // namespace game
