#include <cstdio>

#include "platform/core/Engine.hpp"

int main() {
  platform::Engine engine;
  for (int i = 0; i < 3; ++i) engine.runFrame(1.f / 60.f);
  std::printf("ran %llu frames\n", static_cast<unsigned long long>(engine.time().frameCount));
  return 0;
}
