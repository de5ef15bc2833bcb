/*
 * Makes the solver function that loads a level's table on its first request, checks it against the
 * level and its scene file, and answers from memory afterwards. The folders, the lock and the
 * loaded tables sit in one shared object, which each copy of the function holds on to.
 */
#include "game/levels/HintTables.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "game/levels/HintTable.hpp"
#include "platform/core/Quote.hpp"
#include "platform/core/RegularFile.hpp"

namespace game {

namespace {
// Far above any level's table; a larger file is not one.
constexpr std::size_t kLargestTable = 16u << 20;
// 16u << 20 is 16,777,216, the limit given to readRegularFile.
constexpr std::size_t kLargestScene = 16u << 20;

struct Tables {
  std::filesystem::path folder;
  std::filesystem::path scenes;
  std::mutex mutex;
  // Per level: its table, or none when it could not be read.
  std::map<std::string, std::optional<HintTable>> read;
};

// A false return may leave *table filled in, since the level and scene checks come after parsing;
// the caller then drops it.
bool load(const std::filesystem::path& file, const std::string& level,
          const std::filesystem::path& scenes, HintTable* table, std::string* error) {
  const platform::RegularFileRead read = platform::readRegularFile(file, kLargestTable);
  if (!read.ok()) {
    *error = read.exists ? "cannot be read (" + read.problem() + ")" : "cannot be read";
    return false;
  }
  if (!HintTable::fromJson(read.text, table, error)) return false;
  if (table->level != level) {
    *error = "made for level " + platform::quote(table->level);
    return false;
  }
  // Without a scenes folder there is nothing to compare with, so the digest goes unchecked.
  if (scenes.empty()) return true;
  const std::filesystem::path sceneFile = scenes / (level + ".json");
  const platform::RegularFileRead scene = platform::readRegularFile(sceneFile, kLargestScene);
  if (!scene.ok()) {
    *error = "its level's scene " + sceneFile.string() + " cannot be read (" + scene.problem() + ")";
    return false;
  }
  if (const std::string digest = HintTable::digest(scene.text); digest != table->sceneDigest) {
    *error = "made from another version of " + sceneFile.string() + " (scene " +
             platform::quote(table->sceneDigest) + ", the file is " + digest + "); no hints for it";
    return false;
  }
  return true;
}
}  // namespace

HintSolver::Solve hintsFromTables(std::filesystem::path folder, std::filesystem::path scenes) {
  // Shared, not copied: a copy of the solver carried to another thread uses the same cache and
  // mutex, and the last copy frees them.
  auto tables = std::make_shared<Tables>();
  tables->folder = std::move(folder);
  tables->scenes = std::move(scenes);
  return [tables](const HintRequest& request) {
    // Held through the file reading too, so two first requests for a level cannot both load it;
    // the second waits and finds the entry.
    const std::lock_guard<std::mutex> lock(tables->mutex);
    auto it = tables->read.find(request.level);
    HintAnswer answer;
    if (it == tables->read.end()) {
      const std::filesystem::path file = tables->folder / (request.level + ".json");
      HintTable table;
      std::string error;
      if (load(file, request.level, tables->scenes, &table, &error)) {
        it = tables->read.emplace(request.level, std::move(table)).first;
      } else {
        // The empty entry remembers the failure: later requests find it, read no file and return
        // NoHint with no error text.
        it = tables->read.emplace(request.level, std::nullopt).first;
        answer.error = "hint table " + file.string() + ": " + error;
      }
    }
    if (!it->second) return answer;
    return it->second->answer(request.key, request.viewFreeButtons);
  };
}

}  // namespace game
