/*
 * Checks how long a listener stays connected to a Signal. A Connection owns its listener's place:
 * destroying, disconnecting or overwriting it ends the calls, and moving it hands the place on.
 * Lists of heard words show who was called and in what order, also when listeners change the
 * signal during a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Signal.hpp"

using namespace platform;

namespace {

TEST(Signal, CallsInConnectionOrderUntilEachConnectionEnds) {
  Signal<int> signal;
  std::vector<std::string> heard;
  Connection a = signal.connect([&](int v) { heard.push_back("a" + std::to_string(v)); });
  // Held in an optional so that the test can destroy it before the end of the scope.
  std::optional<Connection> b =
      signal.connect([&](int v) { heard.push_back("b" + std::to_string(v)); });
  Connection c = signal.connect([&](int v) { heard.push_back("c" + std::to_string(v)); });
  signal.emit(1);
  b.reset();       // destroyed
  c.disconnect();  // by hand
  signal.emit(2);
  Connection moved = std::move(a);
  signal.emit(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "c1", "a2", "a3"}));
  EXPECT_FALSE(a.connected());  // NOLINT(bugprone-use-after-move): a moved-from connection is empty
  EXPECT_TRUE(moved.connected());
  // Assigning over a live connection ends it, which leaves the signal with no listeners.
  moved = Connection();
  EXPECT_TRUE(signal.empty());
}

TEST(Signal, ListenerThatDisconnectsItselfFinishesItsCallAndIsNotCalledAgain) {
  Signal<> signal;
  std::vector<std::string> heard;
  // Declared before connecting, because the callback captures it by reference and uses it to cut
  // itself off.
  Connection self;
  // What the callback holds must live through the call that cuts it.
  self = signal.connect([&, name = std::make_shared<std::string>("self")] {
    self.disconnect();
    heard.push_back(*name);
  });
  Connection later;
  Connection other = signal.connect([&] {
    heard.push_back("other");
    // The check connects the extra listener once; without it, each later call would replace the
    // connection.
    if (!later.connected()) later = signal.connect([&] { heard.push_back("later"); });
  });
  signal.emit();
  signal.emit();
  // One connected during a call waits for the next call.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "other", "other", "later"}));
}

// The signal dies first here, so disconnecting afterwards must not reach into it.
TEST(Signal, ConnectionOutlivingItsSignalEndsQuietly) {
  Connection connection;
  {
    Signal<> signal;
    connection = signal.connect([] {});
  }
  connection.disconnect();
  EXPECT_FALSE(connection.connected());
}

TEST(Connection, GuardedCallbackDoesNothingOnceTheConnectionHasGone) {
  int calls = 0;
  std::function<void(const std::string&)> held;
  {
    // Tied to no signal: guard() works from the life of the Connection object alone.
    Connection owner;
    held = owner.guard([&](const std::string&) { ++calls; });
    held("while connected");
    EXPECT_EQ(calls, 1);
  }
  held("after the owner has gone");
  EXPECT_EQ(calls, 1);
}

}  // namespace
