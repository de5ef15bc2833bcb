// The hint table reader on any bytes: it never crashes or throws, and a table it takes answers
// every one of its states and writes itself out as a table that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/levels/HintTable.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  game::HintTable table;
  std::string error;
  if (!game::HintTable::fromJson(input, &table, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  const std::string written = table.toJson();
  game::HintTable again;
  if (!game::HintTable::fromJson(written, &again, &error) || again.toJson() != written) std::abort();
  // Each state's own key, and the same board from a view it was never seen from.
  for (const std::string& key : table.keys()) {
    table.answer(key);
    table.answer(key + "|");
  }
  return 0;
}
