#pragma once
#include <vector>

namespace content {

// One move of the player: optionally put the orbit camera on a view (an index into the level's
// views, kKeepView for none), then tap a button (an index into the level's buttons).
struct Action {
  static constexpr int kKeepView = -1;
  int view = kKeepView;
  int button = 0;

  bool operator==(const Action&) const = default;
};

using ActionList = std::vector<Action>;

}  // namespace content
