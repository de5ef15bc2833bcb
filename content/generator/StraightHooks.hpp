#pragma once
// Generated levels for benchmarks and solver tests: many straight hooks, each on its own starter.
#include <string>

#include "content/levels/LevelSource.hpp"

namespace content {

// The source text of `count` straight hooks in rows, neighbours touching end to tip as in the
// shipped levels; any order of taps finishes it. Named "Straight<count>".
std::string straightHooksSource(int count);
LevelSource straightHooks(int count);

}  // namespace content
