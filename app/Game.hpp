#pragma once
#include <cstdio>
#include <functional>

#include "app/AppOptions.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace app {

// Runs the program as the options ask: opens the window (or not), loads the start scene, plays
// the script, prints the trace to `traceOut`. Returns the process's exit code.
int runGame(const AppOptions& options, std::FILE* traceOut);

}  // namespace app
