#pragma once
// Component types that scene files can name, with the fields designers set on them.
//
//   registry.add<Hook>("Hook")
//       .field("retractSpeed", &Hook::retractSpeed)
//       .field("mode", &Hook::mode, {{"Pull", Hook::Mode::Pull}, {"Hold", Hook::Mode::Hold}})
//       .property("color", &Hook::color, &Hook::setColor);
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Quote.hpp"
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
  // What to run on a component of this type made from a scene file, after all fields are set.
  void afterLoad(Component& c) const;
  void addAfterLoad(std::function<void(Component&)> finish);

 private:
  std::string name_;
  std::type_index type_;
  std::function<Component&(GameObject&)> make_;
  std::shared_ptr<const Component> prototype_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::vector<std::function<void(Component&)>> afterLoad_;
};

namespace detail {
// How a field reaches its value on a component: a public member, or a getter and a setter
// (components that track their changes keep values behind setters).
template <class T, class V>
struct FieldAccess {
  std::function<V(const T&)> get;
  std::function<void(T&, V)> set;
};

template <class T, class V, class C>
FieldAccess<T, V> memberAccess(V C::*member) {
  return {[member](const T& c) { return c.*member; },
          [member](T& c, V v) { c.*member = std::move(v); }};
}

// What a getter gives, as a plain value type.
template <class T, class Getter>
using GetterValue = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

template <class T, class Getter, class Setter>
FieldAccess<T, GetterValue<T, Getter>> accessorAccess(Getter getter, Setter setter) {
  using V = GetterValue<T, Getter>;
  static_assert(std::is_invocable_v<Setter, T&, V>, "the setter must take what the getter gives");
  return {[getter](const T& c) -> V { return std::invoke(getter, c); },
          [setter](T& c, V v) { std::invoke(setter, c, std::move(v)); }};
}

// A value of any kind that has a FieldCodec.
template <class T, class V>
class CodecField : public FieldInfo {
 public:
  CodecField(std::string name, FieldAccess<T, V> access)
      : FieldInfo(std::move(name)), access_(std::move(access)) {}
  std::function<void(Component&)> read(const Json& j, ReadContext& ctx) const override {
    Assign<V> assign = FieldCodec<V>::read(j, ctx);
    return [assign, set = access_.set](Component& c) {
      V v{};
      assign(v);
      set(static_cast<T&>(c), std::move(v));
    };
  }
  Json write(const Component& c, WriteContext& ctx) const override {
    return FieldCodec<V>::write(access_.get(static_cast<const T&>(c)), ctx);
  }

 private:
  FieldAccess<T, V> access_;
};

// An enum written by name; its integer value is accepted too.
template <class T, class E>
class NamedEnumField : public FieldInfo {
 public:
  NamedEnumField(std::string name, FieldAccess<T, E> access,
                 std::vector<std::pair<std::string, E>> names)
      : FieldInfo(std::move(name)), access_(std::move(access)), names_(std::move(names)) {}
  std::function<void(Component&)> read(const Json& j, ReadContext& ctx) const override {
    E value{};
    if (j.is_string()) {
      value = byName(j.get<std::string>());
    } else {
      FieldCodec<E>::read(j, ctx)(value);
    }
    return [value, set = access_.set](Component& c) { set(static_cast<T&>(c), value); };
  }
  Json write(const Component& c, WriteContext& ctx) const override {
    const E v = access_.get(static_cast<const T&>(c));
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
    throw FieldError("unknown value " + quote(s) + " (one of " + known + ")");
  }
  FieldAccess<T, E> access_;
  std::vector<std::pair<std::string, E>> names_;
};
}  // namespace detail

// Returned by ComponentRegistry::add to declare the type's fields in a chain.
template <class T>
class ComponentType {
 public:
  template <class E>
  using EnumNames = std::initializer_list<std::pair<const char*, E>>;

  explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

  // A public data member.
  template <class V, class C>
  ComponentType& field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the component");
    return add(std::move(name), detail::memberAccess<T>(member));
  }
  template <class E, class C>
  ComponentType& field(std::string name, E C::*member, EnumNames<std::type_identity_t<E>> names) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the component");
    return add(std::move(name), detail::memberAccess<T>(member), names);
  }

  // A value behind a getter and a setter: member functions of T or of a base, or anything
  // callable as getter(const T&) and setter(T&, value).
  template <class Getter, class Setter>
  ComponentType& property(std::string name, Getter getter, Setter setter) {
    return add(std::move(name), detail::accessorAccess<T>(getter, setter));
  }
  template <class Getter, class Setter>
  ComponentType& property(std::string name, Getter getter, Setter setter,
                          EnumNames<detail::GetterValue<T, Getter>> names) {
    return add(std::move(name), detail::accessorAccess<T>(getter, setter), names);
  }

  // Runs on each component of this type that a scene file made, once every field of every
  // component in the file is set (to fill in what depends on other components).
  ComponentType& afterLoad(std::function<void(T&)> finish) {
    info_.addAfterLoad([finish = std::move(finish)](Component& c) { finish(static_cast<T&>(c)); });
    return *this;
  }

 private:
  template <class V>
  ComponentType& add(std::string name, detail::FieldAccess<T, V> access) {
    info_.addField(std::make_unique<detail::CodecField<T, V>>(std::move(name), std::move(access)));
    return *this;
  }
  template <class E>
  ComponentType& add(std::string name, detail::FieldAccess<T, E> access, EnumNames<E> names) {
    static_assert(std::is_enum_v<E>, "names are for enum fields");
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    info_.addField(std::make_unique<detail::NamedEnumField<T, E>>(
        std::move(name), std::move(access), std::move(table)));
    return *this;
  }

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
  // Every registered type, in the order they were added.
  const std::vector<std::unique_ptr<ComponentTypeInfo>>& types() const { return types_; }

 private:
  ComponentTypeInfo& insert(std::unique_ptr<ComponentTypeInfo> info);
  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
};

}  // namespace platform
