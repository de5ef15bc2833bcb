/*
 * Checks both sides of a contract: a broken one ends a debug process with a message naming the
 * object or engine and what is missing, and a kept one lets the code go on. The first test skips
 * itself where contracts or death tests are not available.
 */
#include <gtest/gtest.h>

#include "platform/core/Contract.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

using namespace platform;

namespace {

struct Missing : EngineSystem {};

// Debug builds (the sanitizer build among them) stop at a broken contract, naming what is missing
// and where; release builds check nothing.
TEST(ContractDeathTest, BrokenContractStopsDebugBuildsNamingTheObjectAndWhatIsMissing) {
  if constexpr (!kContracts) GTEST_SKIP() << "contracts are off in this build";
#if !GTEST_HAS_DEATH_TEST
  GTEST_SKIP() << "no death tests here (WebAssembly has no processes to fork)";
#else
  // Threadsafe style runs the test again in a new process instead of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Engine engine;
  Scene& scene = engine.newScene("Level");
  GameObject& hook = scene.createObject("Hook", &scene.createObject("Level"));
  EXPECT_DEATH(expects(false, hook, "no Parts in the hook's prefab"),
               "contract broken: \"Level/Hook\": no Parts in the hook's prefab");
  // The pattern leaves room for whatever qualifies the type's name before Missing.
  EXPECT_DEATH(static_cast<void>(engine.system<Missing>()),
               "contract broken: engine: no .*Missing system");
#endif
}

TEST(Contract, KeptContractDoesNothing) {
  Engine engine;
  Scene& scene = engine.newScene("Level");
  expects(true, scene.createObject("Hook"), "nothing");
  engine.addSystem<Missing>();
  EXPECT_NE(&engine.system<Missing>(), nullptr);
}

}  // namespace
