#pragma once
// C++20 coroutines. The web build's C++ library (LLVM 14) still keeps them under
// std::experimental; its names are brought into std so the rest of the code is the same.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
