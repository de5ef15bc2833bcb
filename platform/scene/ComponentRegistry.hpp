#pragma once
// Component types that scene files can name, with the fields designers set on them.
//
//   registry.add<Hook>("Hook")
//       .field("retractSpeed", &Hook::retractSpeed)
//       .field("mode", &Hook::mode, {{"Pull", Hook::Mode::Pull}, {"Hold", Hook::Mode::Hold}});
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/FieldCodec.hpp"

namespace platform {

class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : name_(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& name() const { return name_; }
  // Checks `j` now (throws FieldError); the returned assignment runs once all objects exist.
  virtual std::function<void(Component&)> read(const Json& j, ReadContext& ctx) const = 0;
  virtual Json write(const Component& c, WriteContext& ctx) const = 0;

 private:
  std::string name_;
};

class ComponentTypeInfo {
 public:
  ComponentTypeInfo(std::string name, std::type_index type,
                    std::function<Component&(GameObject&)> make,
                    std::shared_ptr<const Component> prototype)
      : name_(std::move(name)), type_(type), make_(std::move(make)),
        prototype_(std::move(prototype)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  // Adds a new component of this type to `obj` (creation follows the object's scene).
  Component& make(GameObject& obj) const { return make_(obj); }
  // A default instance, to ask "is this type a T?" before any object exists.
  const Component& prototype() const { return *prototype_; }
  const FieldInfo* field(std::string_view name) const;
  const std::vector<std::unique_ptr<FieldInfo>>& fields() const { return fields_; }
  void addField(std::unique_ptr<FieldInfo> f);

 private:
  std::string name_;
  std::type_index type_;
  std::function<Component&(GameObject&)> make_;
  std::shared_ptr<const Component> prototype_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
};

namespace detail {
template <class T, class V, class C>
class MemberField : public FieldInfo {
 public:
  MemberField(std::string name, V C::*member) : FieldInfo(std::move(name)), member_(member) {}
  std::function<void(Component&)> read(const Json& j, ReadContext& ctx) const override {
    Assign<V> assign = FieldCodec<V>::read(j, ctx);
    return [assign, m = member_](Component& c) { assign(static_cast<T&>(c).*m); };
  }
  Json write(const Component& c, WriteContext& ctx) const override {
    return FieldCodec<V>::write(static_cast<const T&>(c).*member_, ctx);
  }

 private:
  V C::*member_;
};

// An enum written by name; its integer value is accepted too.
template <class T, class E, class C>
class NamedEnumField : public FieldInfo {
 public:
  NamedEnumField(std::string name, E C::*member, std::vector<std::pair<std::string, E>> names)
      : FieldInfo(std::move(name)), member_(member), names_(std::move(names)) {}
  std::function<void(Component&)> read(const Json& j, ReadContext& ctx) const override {
    E value{};
    if (j.is_string()) {
      value = byName(j.get<std::string>());
    } else {
      FieldCodec<E>::read(j, ctx)(value);
    }
    return [value, m = member_](Component& c) { static_cast<T&>(c).*m = value; };
  }
  Json write(const Component& c, WriteContext& ctx) const override {
    const E v = static_cast<const T&>(c).*member_;
    for (const auto& [n, e] : names_)
      if (e == v) return n;
    return FieldCodec<E>::write(v, ctx);
  }

 private:
  E byName(const std::string& s) const {
    std::string known;
    for (const auto& [n, e] : names_) {
      if (n == s) return e;
      known += (known.empty() ? "" : ", ") + n;
    }
    throw FieldError("unknown value \"" + s + "\" (one of " + known + ")");
  }
  E C::*member_;
  std::vector<std::pair<std::string, E>> names_;
};
}  // namespace detail

// Returned by ComponentRegistry::add to declare the type's fields in a chain.
template <class T>
class ComponentType {
 public:
  explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

  template <class V, class C>
  ComponentType& field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the component");
    info_.addField(std::make_unique<detail::MemberField<T, V, C>>(std::move(name), member));
    return *this;
  }
  template <class E, class C>
  ComponentType& field(std::string name, E C::*member,
                       std::initializer_list<std::pair<const char*, E>> names) {
    static_assert(std::is_enum_v<E> && std::is_base_of_v<C, T>);
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    info_.addField(std::make_unique<detail::NamedEnumField<T, E, C>>(std::move(name), member,
                                                                      std::move(table)));
    return *this;
  }

 private:
  ComponentTypeInfo& info_;
};

class ComponentRegistry {
 public:
  // Declares a component type under the name scene files use for it. A name or type given
  // twice is a programming error (std::logic_error).
  template <class T>
  ComponentType<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
    auto make = [](GameObject& obj) -> Component& { return obj.addComponent<T>(); };
    return ComponentType<T>(insert(std::make_unique<ComponentTypeInfo>(
        std::move(name), std::type_index(typeid(T)), make, std::make_shared<const T>())));
  }

  const ComponentTypeInfo* find(std::string_view name) const;
  const ComponentTypeInfo* find(std::type_index type) const;
  // The registered type of this exact component, or nullptr.
  const ComponentTypeInfo* typeOf(const Component& c) const;

 private:
  ComponentTypeInfo& insert(std::unique_ptr<ComponentTypeInfo> info);
  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
};

}  // namespace platform
