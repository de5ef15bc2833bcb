/*
 * Keeps a level's hints by state key and answers a live state from them, by the exact key first
 * and then from hints that share its board part. add keeps a map for lookup, a list for the order
 * and an index by board in step, so each key in the list or the index is also in the map. toJson
 * and fromJson write and read one shape, and fromJson fills its table through add as well.
 */
#include "game/levels/HintTable.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "game/levels/LevelStateKey.hpp"
#include "platform/core/Fnv1a.hpp"

namespace game {

namespace {
HintAnswer answerFor(const HintTable::Hint& hint) {
  HintAnswer answer;
  if (!hint.safeWayLeft) {
    answer.kind = HintAnswer::Kind::NoSafeWay;
    return answer;
  }
  // An empty viewFrom alone makes the answer a tap; viewTo plays no part in the choice.
  answer.kind = hint.viewFrom.empty() ? HintAnswer::Kind::Tap : HintAnswer::Kind::View;
  answer.button = hint.button;
  answer.viewFrom = hint.viewFrom;
  answer.viewTo = hint.viewTo;
  return answer;
}
}  // namespace

void HintTable::add(const std::string& key, const Hint& hint) {
  // emplace leaves an existing entry as it is, so the first hint for a key wins, and returning
  // here keeps a repeated key from being listed twice in order_ and byBoard_.
  if (!hints_.emplace(key, hint).second) return;
  order_.push_back(key);
  byBoard_[LevelStateKey::boardOf(key)].push_back(key);
}

const HintTable::Hint* HintTable::find(const std::string& key) const {
  const auto it = hints_.find(key);
  return it == hints_.end() ? nullptr : &it->second;
}

HintAnswer HintTable::answer(const std::string& key,
                             const std::vector<std::string>& viewFreeButtons) const {
  if (const Hint* hint = find(key)) return answerFor(*hint);
  const auto sameBoard = byBoard_.find(LevelStateKey::boardOf(key));
  // A board the table has never met gives the default answer, whose kind is NoHint.
  if (sameBoard == byBoard_.end()) return {};
  // Only strictly fewer steps replace what was found, so a tie goes to the hint added first: of 5,
  // 3 and 3 steps the second is taken. Hints with no safe way left are passed over, as they have
  // no move to offer.
  const auto best = [&](auto fits) {
    const Hint* found = nullptr;
    for (const std::string& other : sameBoard->second) {
      const Hint& hint = hints_.at(other);
      if (hint.safeWayLeft && fits(hint) && (!found || hint.steps < found->steps)) found = &hint;
    }
    return found;
  };
  const Hint* tap = best([&viewFreeButtons](const Hint& hint) {
    return hint.viewFrom.empty() && std::find(viewFreeButtons.begin(), viewFreeButtons.end(),
                                              hint.button) != viewFreeButtons.end();
  });
  // A tap that fits is taken even when a move with its own view would need fewer steps.
  if (tap) return answerFor(*tap);
  if (const Hint* view = best([](const Hint& hint) { return !hint.viewFrom.empty(); }))
    return answerFor(*view);
  // Also reached when no hint of this board has a safe way left, since best skips those.
  HintAnswer answer;
  answer.kind = HintAnswer::Kind::OtherView;
  return answer;
}

std::string HintTable::toJson() const {
  nlohmann::ordered_json states = nlohmann::ordered_json::array();
  for (const std::string& key : order_) {
    const Hint& hint = hints_.at(key);
    nlohmann::ordered_json state = {{"key", key}};
    if (hint.safeWayLeft) {
      state["button"] = hint.button;
      // Two strings in braces become a JSON array of two, the form fromJson asks of "view".
      if (!hint.viewFrom.empty()) state["view"] = {hint.viewFrom, hint.viewTo};
      state["steps"] = hint.steps;
    } else {
      state["noSafeWay"] = true;
    }
    states.push_back(std::move(state));
  }
  const nlohmann::ordered_json json = {
      {"level", level}, {"scene", sceneDigest}, {"states", states}};
  return json.dump(1) + "\n";
}

bool HintTable::fromJson(const std::string& text, HintTable* table, std::string* error) {
  // The last argument turns exceptions off: text that is not JSON comes back as a discarded value,
  // tested below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  const auto fail = [error](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  if (json.is_discarded()) return fail("not JSON");
  // contains goes before each [] because a const JSON object must not be indexed with a key it
  // lacks.
  if (!json.is_object() || !json.contains("level") || !json["level"].is_string() ||
      !json.contains("scene") || !json["scene"].is_string() || !json.contains("states") ||
      !json["states"].is_array())
    return fail("not a hint table (needs \"level\", \"scene\" and \"states\")");
  // Filled apart from *table, so a bad state halfway through leaves the caller's table as it was.
  HintTable read;
  read.level = json["level"].get<std::string>();
  read.sceneDigest = json["scene"].get<std::string>();
  for (std::size_t i = 0; i < json["states"].size(); ++i) {
    const nlohmann::json& state = json["states"][i];
    const std::string where = "state " + std::to_string(i) + ": ";
    if (!state.is_object() || !state.contains("key") || !state["key"].is_string())
      return fail(where + "no \"key\"");
    Hint hint;
    const auto noSafeWay = state.find("noSafeWay");
    if (noSafeWay != state.end() && !noSafeWay->is_boolean())
      return fail(where + "\"noSafeWay\" is not true or false");
    // "noSafeWay": false counts the same as leaving it out. When it is true, button, steps and
    // view are not read and the hint keeps its defaults.
    if (noSafeWay == state.end() || !noSafeWay->get<bool>()) {
      if (!state.contains("button") || !state["button"].is_string() || !state.contains("steps") ||
          !state["steps"].is_number_integer())
        return fail(where + "needs \"button\" and \"steps\", or \"noSafeWay\"");
      hint.safeWayLeft = true;
      hint.button = state["button"].get<std::string>();
      hint.steps = state["steps"].get<int>();
      if (state.contains("view")) {
        const nlohmann::json& view = state["view"];
        if (!view.is_array() || view.size() != 2 || !view[0].is_string() || !view[1].is_string())
          return fail(where + "\"view\" needs two antenna paths");
        hint.viewFrom = view[0].get<std::string>();
        hint.viewTo = view[1].get<std::string>();
      }
    }
    read.add(state["key"].get<std::string>(), hint);
  }
  *table = std::move(read);
  return true;
}

std::string HintTable::digest(const std::string& bytes) { return platform::fnv1aHex(bytes); }

}  // namespace game
