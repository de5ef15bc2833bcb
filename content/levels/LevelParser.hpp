#pragma once
// Reads level sources (content/levels/README.md describes the format).
#include <stdexcept>
#include <string>

#include "content/levels/LevelSource.hpp"

namespace content {

// "<file>:<line>: <what is wrong>", or "<file>: <what is wrong>" for the file as a whole.
class LevelSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

LevelSource parseLevel(const std::string& text, const std::string& file);
LevelSource readLevel(const std::string& path);

}  // namespace content
