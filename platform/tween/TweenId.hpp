#pragma once
#include <string>
#include <string_view>

#include "platform/core/Ref.hpp"

namespace platform {

// What a group of tweens is tagged with: an object (any pointer, usually a GameObject) or a text.
// An empty id tags nothing and matches nothing.
class TweenId {
 public:
  TweenId() = default;
  TweenId(const void* object) : object_(object) {}
  TweenId(const char* text) : text_(text) {}
  TweenId(std::string text) : text_(std::move(text)) {}
  TweenId(std::string_view text) : text_(text) {}
  template <class T>
  TweenId(const Ref<T>& object) : object_(object.get()) {}

  bool empty() const { return object_ == nullptr && text_.empty(); }
  bool operator==(const TweenId& o) const {
    return !empty() && object_ == o.object_ && text_ == o.text_;
  }

 private:
  const void* object_ = nullptr;
  std::string text_;
};

}  // namespace platform
