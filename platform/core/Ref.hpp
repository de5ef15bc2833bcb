#pragma once
// A reference to an object or component owned elsewhere. It reads as gone once its target has
// been removed, so nothing outside a component's own subtree ever holds a dangling pointer.
#include <memory>

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  // The target, or nullptr when it is gone (or never set).
  T* get() const { return ptr_.expired() ? nullptr : ptr_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !ptr_.expired(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { ptr_.reset(); }

  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  std::weak_ptr<T> ptr_;
};

// A reference to whatever `p` is, from a shared-from-this target.
template <class T>
Ref<T> refTo(T* p) {
  if (!p) return {};
  return Ref<T>(std::static_pointer_cast<T>(p->shared_from_this()));
}

}  // namespace platform
