/*
 * Validates JSON field values and converts them, throwing FieldError for the wrong kind, count or
 * range. All checks happen while reading; the assignment returned only copies a finished value, so
 * it cannot report bad input later. The vector, rectangle, rotation and colour readers share
 * readNumbers, whose count check is what makes their fixed indexes valid.
 */
#include "platform/scene/FieldCodec.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/FloatText.hpp"

namespace platform {

namespace detail {

void expected(const char* what, const Json& j) {
  throw FieldError(std::string("expected ") + what + ", got " + jsonKind(j));
}

namespace {
// A number too large for a float would be read as infinity.
float finite(const Json& j) {
  const double d = j.get<double>();
  // The test is made on the double, before narrowing: 1e39 fits a double but not a float. Writing
  // it negated also rejects NaN, for which every such comparison is false.
  if (!(std::abs(d) <= std::numeric_limits<float>::max()))
    throw FieldError("expected a finite number, got " + j.dump());
  return static_cast<float>(d);
}
}  // namespace

float readNumber(const Json& j) {
  if (!j.is_number()) expected("number", j);
  return finite(j);
}

std::vector<float> readNumbers(const Json& j, std::size_t min, std::size_t max, const char* what) {
  // An array of the wrong length is reported by its count, anything else by its kind.
  if (!j.is_array() || j.size() < min || j.size() > max) {
    if (j.is_array())
      throw FieldError(std::string("expected ") + what + ", got " + std::to_string(j.size()) +
                       " numbers");
    expected(what, j);
  }
  std::vector<float> out;
  for (const Json& e : j) {
    if (!e.is_number()) expected(what, j);
    out.push_back(finite(e));
  }
  return out;
}

Json number(float v) {
  // Whole values as integers ("2", not "2.0"); others as the shortest text that reads back as
  // the same float: 0.1f is written 0.1, not 0.100000001.
  if (std::trunc(v) == v && std::abs(v) < 1e7f) return static_cast<std::int64_t>(v);
  // Going through the text gives the double nearest to 0.1; widening the float directly would
  // carry its rounding error into the file.
  return std::stod(shortestText(v));
}

Json numbers(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values) out.push_back(number(v));
  return out;
}

namespace {
// Rejects -1, 256 and 12.5 alike, so the cast below cannot change the value. The whole JSON value
// is passed only for the error message.
std::uint8_t channel(float v, const Json& j) {
  if (v < 0 || v > 255 || v != std::floor(v)) expected("[r, g, b, a] of whole numbers 0 to 255", j);
  return static_cast<std::uint8_t>(v);
}
}  // namespace

}  // namespace detail

Assign<int> FieldCodec<int>::read(const Json& j, ReadContext&) {
  if (!j.is_number_integer()) detail::expected("whole number", j);
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned and signed values are compared in their own 64-bit type, since narrowing first could
  // wrap a large number into range. 3000000000 is over 2147483647 and fails; -2147483648 equals
  // -kMax - 1 and passes.
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(kMax)
                                           : j.get<std::int64_t>() >= -std::int64_t(kMax) - 1 &&
                                                 j.get<std::int64_t>() <= kMax;
  if (!fits) throw FieldError("expected a whole number that fits in 32 bits, got " + j.dump());
  return detail::assignValue(j.get<int>());
}

Assign<Vec2> FieldCodec<Vec2>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 2, 2, "[x, y]");
  return detail::assignValue(Vec2(n[0], n[1]));
}

Assign<Vec3> FieldCodec<Vec3>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 3, 3, "[x, y, z]");
  return detail::assignValue(Vec3(n[0], n[1], n[2]));
}

Assign<Rect> FieldCodec<Rect>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 4, 4, "[x, y, width, height]");
  return detail::assignValue(Rect{n[0], n[1], n[2], n[3]});
}

Assign<Quat> FieldCodec<Quat>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 3, 4, "Euler degrees [x, y, z] or quaternion [x, y, z, w]");
  if (n.size() == 3) return detail::assignValue(eulerToQuat(Vec3(n[0], n[1], n[2])));
  // The constructor takes w first while the file has it last, so [0, 0, 0, 1] becomes the
  // identity.
  const Quat q(n[3], n[0], n[1], n[2]);
  // A length near zero gives no rotation to normalize, so it is refused; other lengths are scaled
  // to 1, and [0, 0, 0, 2] is also the identity.
  if (glm::length(q) < kNormalizeEpsilon) throw FieldError("quaternion of length 0");
  return detail::assignValue(glm::normalize(q));
}

Json FieldCodec<Quat>::write(const Quat& q, WriteContext&) {
  // Readable degrees on a 0.0001 grid: reading and writing again gives the same text.
  auto degrees = [](float a) {
    float r = std::round(a * 1e4f) / 1e4f;
    // Rounding can reach a full turn: 359.99997 becomes 360 on the grid and is written as 0.
    if (r >= 360.f) r -= 360.f;
    return r == 0.f ? 0.f : r;  // no "-0"
  };
  const Vec3 e = quatToEuler(q);
  return detail::numbers({degrees(e.x), degrees(e.y), degrees(e.z)});
}

Assign<Color32> FieldCodec<Color32>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 3, 4, "[r, g, b, a] of whole numbers 0 to 255");
  // Alpha starts fully opaque and is replaced only when a fourth number is present, so [255, 128,
  // 0] reads as alpha 255.
  Color32 c{detail::channel(n[0], j), detail::channel(n[1], j), detail::channel(n[2], j), 255};
  if (n.size() == 4) c.a = detail::channel(n[3], j);
  return detail::assignValue(c);
}

Assign<Color> FieldCodec<Color>::read(const Json& j, ReadContext&) {
  const auto n = detail::readNumbers(j, 3, 4, "[r, g, b, a] of numbers 0 to 1");
  // Missing alpha means opaque here too, as 1 on this scale.
  return detail::assignValue(Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.f});
}

}  // namespace platform
