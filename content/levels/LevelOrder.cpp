/*
 * Reads the order file line by line into a list of distinct scene names. The first bad line throws
 * a LevelSourceError, so a caller gets the whole list or nothing.
 */
#include "content/levels/LevelOrder.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/levels/LevelParser.hpp"

namespace content {

std::vector<std::string> readLevelOrder(const std::string& orderFile) {
  std::ifstream in(orderFile);
  if (!in) throw LevelSourceError(orderFile + ": cannot be read");
  std::vector<std::string> names;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, extra;
    if (!(words >> name)) continue;
    const auto where = orderFile + ":" + std::to_string(number) + ": ";
    if (words >> extra) throw LevelSourceError(where + "one level name a line, got \"" + extra + "\" too");
    // The cast matters: std::isalnum is undefined for a negative char.
    if (!std::all_of(name.begin(), name.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        }))
      throw LevelSourceError(where + "\"" + name + "\" is not a usable scene name");
    if (std::count(names.begin(), names.end(), name))
      throw LevelSourceError(where + "\"" + name + "\" is listed twice");
    names.push_back(name);
  }
  // A file of blank lines and comments ends up here.
  if (names.empty()) throw LevelSourceError(orderFile + ": lists no level");
  return names;
}

}  // namespace content
