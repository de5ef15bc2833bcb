#pragma once
// Callbacks that end with their owner. Whoever hands out a callback that calls back into it keeps
// the Connection; dropping the connection (or destroying its owner) cuts the callback, so a button
// or an SDK that outlives a component never calls into a dead one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Move-only. While it is connected, the callbacks made through it may run; once it is
// disconnected or destroyed, none of them ever runs again.
class Connection {
 public:
  Connection() = default;
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&&) noexcept = default;
  ~Connection() = default;

  bool connected() const { return link_ != nullptr; }
  void disconnect() { link_.reset(); }

  // `fn` for someone else to hold (an SDK's listener, a queue): it does nothing once this
  // connection has ended.
  template <class Fn>
  [[nodiscard]] auto guard(Fn fn) {
    if (!link_) link_ = std::make_shared<const bool>(true);
    return [alive = std::weak_ptr<const bool>(link_), fn = std::move(fn)](auto&&... args) {
      if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  template <class...>
  friend class Signal;
  // Only the connection owns the link; callbacks watch it.
  std::shared_ptr<const bool> link_;
};

// A list of callbacks that are called in the order they connected. A callback may disconnect
// itself or others, or connect more, while it runs; those connected during a call wait for the
// next one.
template <class... Args>
class Signal {
 public:
  [[nodiscard]] Connection connect(std::function<void(Args...)> fn) {
    prune();
    Connection connection;
    connection.link_ = std::make_shared<const bool>(true);
    slots_.push_back({connection.link_, std::move(fn)});
    return connection;
  }

  void emit(Args... args) {
    // A copy: a callback may change the list, and its own function must outlive its call.
    const std::vector<Slot> slots = slots_;
    for (const Slot& slot : slots)
      if (!slot.alive.expired() && slot.fn) slot.fn(args...);
    prune();
  }

  bool empty() const {
    for (const Slot& slot : slots_)
      if (!slot.alive.expired()) return false;
    return true;
  }

 private:
  struct Slot {
    std::weak_ptr<const bool> alive;
    std::function<void(Args...)> fn;
  };
  void prune() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.alive.expired(); });
  }

  std::vector<Slot> slots_;
};

}  // namespace platform
