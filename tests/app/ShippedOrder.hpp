#pragma once
// The shipped level list, so tests name levels rather than positions that move as levels are added.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/levels/LevelOrder.hpp"

namespace app::testing {

inline std::vector<std::string> shippedOrder() {
  return content::readLevelOrder(std::string(TETHER_SOURCE_DIR) + "/content/levels/ORDER");
}

inline int shippedPosition(const std::string& level) {
  const auto order = shippedOrder();
  const auto at = std::find(order.begin(), order.end(), level);
  if (at == order.end()) throw std::invalid_argument("no shipped level " + level);
  return static_cast<int>(at - order.begin());
}

}  // namespace app::testing
