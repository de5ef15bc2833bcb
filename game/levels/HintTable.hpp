#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "game/levels/HintSolver.hpp"

namespace game {

// One level's hints, made by the solver's content tool from every state the player can reach
// and read by the game: per state key, the next move of a shortest way that costs no life.
class HintTable {
 public:
  struct Hint {
    // False: every way on from here costs a life.
    bool safeWayLeft = false;
    std::string button;
    // Both empty: tap from the view as it is.
    std::string viewFrom;
    std::string viewTo;
    // Moves to the end along that way, this one included.
    int steps = 0;
  };

  std::string level;
  // Of the level's scene file the table was made from (sceneDigest), to tell a stale table.
  std::string sceneDigest;

  void add(const std::string& key, const Hint& hint);
  const Hint* find(const std::string& key) const;
  std::size_t size() const { return hints_.size(); }
  // The state keys, in the order added.
  const std::vector<std::string>& keys() const { return order_; }

  // The answer for a live state. A view the solver never stood in (the player's own turn of
  // the view, or the camera re-aimed as hooks left) still has an answer from the same board:
  // first a tap the solver gave from another view whose button is in `viewFreeButtons` (its tap
  // does the same from every view), then a move with a view of its own (it does not depend on
  // where the view was). Where only other taps lead on from it (they may depend on the view: a
  // switcher seen from behind turns the other way), the view must be turned back.
  HintAnswer answer(const std::string& key, const std::vector<std::string>& viewFreeButtons = {}) const;

  std::string toJson() const;
  // False with a one-line `error` when `text` is not such a table.
  static bool fromJson(const std::string& text, HintTable* table, std::string* error);
  // A short digest of a file's bytes (64-bit FNV-1a, in hex).
  static std::string digest(const std::string& bytes);

 private:
  std::unordered_map<std::string, Hint> hints_;
  std::vector<std::string> order_;
  // Per board part: the keys with it, in the order added.
  std::unordered_map<std::string, std::vector<std::string>> byBoard_;
};

}  // namespace game
