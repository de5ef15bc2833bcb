#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Ref.hpp"

namespace platform {

class Component;
class GameObject;

// What a group of tweens is tagged with: an object or component, or a text. An object is named
// by its own lifetime, not its address: an id of a destroyed object never matches a later object
// made at the same address. An empty id tags nothing and matches nothing.
class TweenId {
 public:
  TweenId() = default;
  TweenId(const GameObject* object);
  TweenId(const Component* component);
  TweenId(const char* text) : text_(text) {}
  TweenId(std::string text) : text_(std::move(text)) {}
  TweenId(std::string_view text) : text_(text) {}
  template <class T>
  TweenId(const Ref<T>& object) : object_(object.weak()) {}

  bool empty() const { return text_.empty() && sameObject({}); }
  bool operator==(const TweenId& o) const { return !empty() && sameObject(o.object_) && text_ == o.text_; }

 private:
  bool sameObject(const std::weak_ptr<const void>& other) const {
    return !object_.owner_before(other) && !other.owner_before(object_);
  }

  std::weak_ptr<const void> object_;
  std::string text_;
};

}  // namespace platform
