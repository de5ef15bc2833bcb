#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the frame loop.
//
//   Routine Hook::agreeOnTime() {
//     co_await EndOfFrame{};
//     ...
//   }
//   startRoutine(agreeOnTime());
#include "platform/core/Coroutine.hpp"
#include <cstdint>
#include <exception>
#include <memory>

namespace platform {

class Engine;
class Component;

using RoutineId = std::uint64_t;

// What a suspended routine is waiting for.
enum class Wait { None, NextFrame, EndOfFrame, PhysicsStep, Operation };

// Something that finishes on a later frame, such as a scene load.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  bool isDone() const { return done_; }
  void finish() { done_ = true; }

 private:
  bool done_ = false;
};
using Operation = std::shared_ptr<AsyncOperation>;

class Routine {
 public:
  struct promise_type {
    Engine* engine = nullptr;
    RoutineId id = 0;
    Wait wait = Wait::None;
    Operation operation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine frame over to the engine.
  [[nodiscard]] Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
// Holds a plain pointer: GCC 12 destroys a co_await operand that owns a shared_ptr twice, which
// frees the operation under the routine. The promise takes a counted reference instead.
struct WaitAwaiter {
  Wait kind;
  AsyncOperation* operation;
  bool await_ready() const noexcept { return kind == Wait::Operation && operation->isDone(); }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().operation = operation ? operation->shared_from_this() : nullptr;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume in step 4 of the next frame.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const noexcept { return {Wait::NextFrame, nullptr}; }
};
// Resume after drawing, at the end of this frame.
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const noexcept { return {Wait::EndOfFrame, nullptr}; }
};
// Resume at the end of the next physics step.
struct NextPhysicsStep {
  detail::WaitAwaiter operator co_await() const noexcept { return {Wait::PhysicsStep, nullptr}; }
};
// Resume in step 4 of the first frame on which the operation is done.
struct WaitFor {
  explicit WaitFor(const Operation& op) : operation(op.get()) {}
  AsyncOperation* operation;
  detail::WaitAwaiter operator co_await() const noexcept { return {Wait::Operation, operation}; }
};

}  // namespace platform
