#pragma once
// How each kind of designer-set field is read from and written to JSON. Reading returns an
// assignment to run once every object of the scene exists, so that references can resolve.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/render/Rect.hpp"
#include "platform/scene/FieldContext.hpp"

namespace platform {

template <class V>
using Assign = std::function<void(V&)>;

template <class V, class = void>
struct FieldCodec;  // no codec: this kind of field cannot be registered

namespace detail {
[[noreturn]] void expected(const char* what, const Json& j);
float readNumber(const Json& j);
// An array of `min` to `max` numbers.
std::vector<float> readNumbers(const Json& j, std::size_t min, std::size_t max, const char* what);
// Floats written as the shortest text that reads back the same.
Json number(float v);
Json numbers(std::initializer_list<float> values);

template <class V>
Assign<V> assignValue(V v) {
  return [v = std::move(v)](V& out) { out = v; };
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static Assign<bool> read(const Json& j, ReadContext&) {
    if (!j.is_boolean()) detail::expected("true or false", j);
    return detail::assignValue(j.get<bool>());
  }
  static Json write(bool v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<int> {
  static Assign<int> read(const Json& j, ReadContext&);
  static Json write(int v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<float> {
  static Assign<float> read(const Json& j, ReadContext&) {
    return detail::assignValue(detail::readNumber(j));
  }
  static Json write(float v, WriteContext&) { return detail::number(v); }
};

template <>
struct FieldCodec<std::string> {
  static Assign<std::string> read(const Json& j, ReadContext&) {
    if (!j.is_string()) detail::expected("string", j);
    return detail::assignValue(j.get<std::string>());
  }
  static Json write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static Assign<Vec2> read(const Json& j, ReadContext& ctx);
  static Json write(const Vec2& v, WriteContext&) { return detail::numbers({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static Assign<Vec3> read(const Json& j, ReadContext& ctx);
  static Json write(const Vec3& v, WriteContext&) {
    return detail::numbers({v.x, v.y, v.z});
  }
};

// [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static Assign<Rect> read(const Json& j, ReadContext& ctx);
  static Json write(const Rect& r, WriteContext&) {
    return detail::numbers({r.x, r.y, r.width, r.height});
  }
};

// Euler degrees [x, y, z] or a quaternion [x, y, z, w]; written as degrees.
template <>
struct FieldCodec<Quat> {
  static Assign<Quat> read(const Json& j, ReadContext& ctx);
  static Json write(const Quat& q, WriteContext&);
};

// [r, g, b, a] in 0..255 (a may be left out).
template <>
struct FieldCodec<Color32> {
  static Assign<Color32> read(const Json& j, ReadContext& ctx);
  static Json write(const Color32& c, WriteContext&) { return {c.r, c.g, c.b, c.a}; }
};

// [r, g, b, a] in 0..1 (a may be left out).
template <>
struct FieldCodec<Color> {
  static Assign<Color> read(const Json& j, ReadContext& ctx);
  static Json write(const Color& c, WriteContext&) {
    return detail::numbers({c.r, c.g, c.b, c.a});
  }
};

// Enums without a name table read and write as their integer value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Assign<E> read(const Json& j, ReadContext& ctx) {
    Assign<int> i = FieldCodec<int>::read(j, ctx);
    return [i](E& out) {
      int v = 0;
      i(v);
      out = static_cast<E>(v);
    };
  }
  static Json write(E v, WriteContext&) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<Ref<GameObject>> {
  static Assign<Ref<GameObject>> read(const Json& j, ReadContext& ctx) {
    const int token = ctx.reference(j, nullptr, {});
    return [token, &ctx](Ref<GameObject>& out) { out = refTo(ctx.object(token)); };
  }
  static Json write(const Ref<GameObject>& r, WriteContext& ctx) { return ctx.reference(r.get()); }
};

// A reference to an object, read as the component of type T on it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static Assign<Ref<T>> read(const Json& j, ReadContext& ctx) {
    const int token = ctx.reference(j, &typeid(T), [](const Component& c) {
      return dynamic_cast<const T*>(&c) != nullptr;
    });
    return [token, &ctx](Ref<T>& out) {
      GameObject* o = ctx.object(token);
      out = o ? refTo(o->getComponent<T>()) : Ref<T>();
    };
  }
  static Json write(const Ref<T>& r, WriteContext& ctx) {
    return ctx.reference(r ? &r->gameObject() : nullptr);
  }
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static Assign<std::shared_ptr<Mesh>> read(const Json& j, ReadContext& ctx) {
    return detail::assignValue(ctx.mesh(j));
  }
  static Json write(const std::shared_ptr<Mesh>& m, WriteContext& ctx) {
    return m ? ctx.mesh(*m) : Json();
  }
};

// A resource path such as "Materials/InGameMaterial_Fade", resolved by the material resolver.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
  static Assign<std::shared_ptr<Material>> read(const Json& j, ReadContext& ctx) {
    if (j.is_null()) return detail::assignValue(std::shared_ptr<Material>());
    if (!j.is_string()) detail::expected("material path", j);
    const int token = ctx.material(j.get<std::string>());
    return [token, &ctx](std::shared_ptr<Material>& out) { out = ctx.materialAt(token); };
  }
  static Json write(const std::shared_ptr<Material>& m, WriteContext& ctx) {
    return m ? Json(ctx.material(*m)) : Json();
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static Assign<std::vector<V>> read(const Json& j, ReadContext& ctx) {
    if (!j.is_array()) detail::expected("array", j);
    std::vector<Assign<V>> items;
    items.reserve(j.size());
    for (const Json& e : j) items.push_back(FieldCodec<V>::read(e, ctx));
    return [items = std::move(items)](std::vector<V>& out) {
      out.clear();
      out.reserve(items.size());
      for (const auto& item : items) {
        V v{};  // through a local: std::vector<bool> has no element references
        item(v);
        out.push_back(std::move(v));
      }
    };
  }
  static Json write(const std::vector<V>& v, WriteContext& ctx) {
    Json out = Json::array();
    for (const V& e : v) out.push_back(FieldCodec<V>::write(e, ctx));
    return out;
  }
};

}  // namespace platform
