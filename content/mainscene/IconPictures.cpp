#include "content/mainscene/IconPictures.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "content/mainscene/MainScenePalette.hpp"
#include "platform/core/Log.hpp"

namespace content {

namespace {
// A shape is a test of a point in a unit square, (0, 0) bottom left, (1, 1) top right.
using Shape = std::function<bool(float x, float y)>;

bool box(float x, float y, float x0, float y0, float x1, float y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
bool disc(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
bool ring(float x, float y, float cx, float cy, float r, float width) {
  return disc(x, y, cx, cy, r) && !disc(x, y, cx, cy, r - width);
}
// Angle of (x, y) about the centre, in degrees from +x, counter-clockwise, 0..360.
float angleOf(float x, float y, float cx, float cy) {
  const float a = std::atan2(y - cy, x - cx) * 180 / std::numbers::pi_v<float>;
  return a < 0 ? a + 360 : a;
}
bool triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  const auto side = [&](float px, float py, float qx, float qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
  const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}
// Inside a polygon by the even-odd rule.
bool polygon(float x, float y, const std::vector<std::pair<float, float>>& points) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto [xi, yi] = points[i];
    const auto [xj, yj] = points[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

bool heart(float x, float y, float size) {
  const float u = (x - 0.5f) / size, v = (y - 0.45f) / size;
  const float w = u * u + v * v - 1;
  return w * w * w - u * u * v * v * v <= 0;
}
// The heart's rim is black under any tint, so the heart stands out from the paper by day as well
// as from the navy by night, and by its fill or its rim from every piece; a button's shape is
// drawn dark too, but keeps some of the button's colour.
constexpr float kRimInside = 0.34f;
constexpr std::uint8_t kRimGrey = 0;
constexpr std::uint8_t kShapeGrey = 40;
// Within `width` of the segment from (ax, ay) to (bx, by).
bool stroke(float x, float y, float ax, float ay, float bx, float by, float width) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return disc(x, y, ax + t * dx, ay + t * dy, width);
}
// A square from 0.06 to 0.94 with rounded corners.
bool roundedTile(float x, float y, float inset) {
  const float lo = 0.06f + inset, hi = 0.94f - inset, r = 0.16f;
  const float cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
  return box(x, y, lo, lo, hi, hi) && disc(x, y, cx, cy, r);
}

// A ring broken at the top right, its end an arrowhead turning anticlockwise.
bool restartArrow(float x, float y) {
  constexpr float kCentre = 0.5f, kRadius = 0.31f, kWidth = 0.09f, kEnd = 62;
  const float a = angleOf(x, y, kCentre, kCentre);
  const bool arc = ring(x, y, kCentre, kCentre, kRadius, kWidth) && !(a > kEnd - 2 && a < 112);
  const float rad = kEnd * std::numbers::pi_v<float> / 180;
  const float ux = std::cos(rad), uy = std::sin(rad);  // outwards at the end
  const float mx = kCentre + (kRadius - kWidth / 2) * ux, my = kCentre + (kRadius - kWidth / 2) * uy;
  const float head = 0.15f;
  return arc || triangle(x, y, mx + head * ux, my + head * uy, mx - head * ux, my - head * uy,
                         mx - 0.17f * uy, my + 0.17f * ux);
}

std::vector<std::pair<float, float>> starPoints() {
  std::vector<std::pair<float, float>> points;
  for (int i = 0; i < 10; ++i) {
    const float a = (90 + i * 36) * std::numbers::pi_v<float> / 180;
    const float r = i % 2 == 0 ? 0.42f : 0.18f;
    points.emplace_back(0.5f + r * std::cos(a), 0.47f + r * std::sin(a));
  }
  return points;
}

const std::map<std::string, Shape>& shapes() {
  static const auto star = starPoints();
  static const std::map<std::string, Shape> all{
      {"menu", [](float x, float y) {
         return box(x, y, 0.2f, 0.25f, 0.8f, 0.35f) || box(x, y, 0.2f, 0.45f, 0.8f, 0.55f) ||
                box(x, y, 0.2f, 0.65f, 0.8f, 0.75f);
       }},
      // A loudspeaker with two sound waves.
      {"sound", [](float x, float y) {
         const bool speaker = box(x, y, 0.16f, 0.38f, 0.3f, 0.62f) ||
                              polygon(x, y, {{0.28f, 0.38f}, {0.48f, 0.2f}, {0.48f, 0.8f}, {0.28f, 0.62f}});
         const float a = angleOf(x, y, 0.48f, 0.5f);
         const bool facing = a <= 50 || a >= 310;
         return speaker || (facing && (ring(x, y, 0.48f, 0.5f, 0.2f, 0.06f) || ring(x, y, 0.48f, 0.5f, 0.34f, 0.06f)));
       }},
      // A crescent moon.
      {"night", [](float x, float y) {
         return disc(x, y, 0.5f, 0.5f, 0.34f) && !disc(x, y, 0.64f, 0.62f, 0.28f);
       }},
      // A padlock.
      {"privacy", [](float x, float y) {
         const bool shackle = ring(x, y, 0.5f, 0.55f, 0.2f, 0.07f) && y >= 0.55f;
         const bool body = box(x, y, 0.24f, 0.18f, 0.76f, 0.55f);
         const bool keyhole = disc(x, y, 0.5f, 0.4f, 0.06f) || box(x, y, 0.475f, 0.26f, 0.525f, 0.4f);
         return shackle || (body && !keyhole);
       }},
      // A speech bubble with three dots.
      {"service", [](float x, float y) {
         const bool bubble = box(x, y, 0.14f, 0.34f, 0.86f, 0.8f) ||
                             triangle(x, y, 0.26f, 0.36f, 0.44f, 0.36f, 0.22f, 0.18f);
         const bool dots = disc(x, y, 0.32f, 0.57f, 0.06f) || disc(x, y, 0.5f, 0.57f, 0.06f) ||
                           disc(x, y, 0.68f, 0.57f, 0.06f);
         return bubble && !dots;
       }},
      // Four tiles: more games.
      {"more", [](float x, float y) {
         return box(x, y, 0.18f, 0.18f, 0.46f, 0.46f) || box(x, y, 0.54f, 0.18f, 0.82f, 0.46f) ||
                box(x, y, 0.18f, 0.54f, 0.46f, 0.82f) || box(x, y, 0.54f, 0.54f, 0.82f, 0.82f);
       }},
      {"rate", [](float x, float y) { return polygon(x, y, star); }},
      // Four corners pointing outwards.
      {"fullscreen", [](float x, float y) {
         const auto corner = [&](float cx, float cy, float sx, float sy) {
           return box(x, y, std::min(cx, cx + sx * 0.26f), std::min(cy, cy + sy * 0.08f), std::max(cx, cx + sx * 0.26f),
                      std::max(cy, cy + sy * 0.08f)) ||
                  box(x, y, std::min(cx, cx + sx * 0.08f), std::min(cy, cy + sy * 0.26f), std::max(cx, cx + sx * 0.08f),
                      std::max(cy, cy + sy * 0.26f));
         };
         return corner(0.16f, 0.16f, 1, 1) || corner(0.84f, 0.16f, -1, 1) || corner(0.16f, 0.84f, 1, -1) ||
                corner(0.84f, 0.84f, -1, -1);
       }},
      // The power sign: a broken ring and a bar through the gap.
      {"quit", [](float x, float y) {
         const float a = angleOf(x, y, 0.5f, 0.46f);
         const bool arc = ring(x, y, 0.5f, 0.46f, 0.32f, 0.08f) && !(a > 60 && a < 120);
         return arc || box(x, y, 0.455f, 0.45f, 0.545f, 0.86f);
       }},
      // An arrow pointing left (the right arrow shows it mirrored).
      {"arrow", [](float x, float y) {
         return triangle(x, y, 0.16f, 0.5f, 0.5f, 0.84f, 0.5f, 0.16f) || box(x, y, 0.44f, 0.4f, 0.84f, 0.6f);
       }},
      // A heart: a life of the lives row (drawn solid, not cut out).
      {"life", [](float x, float y) { return heart(x, y, 0.42f); }},
      {"restart", restartArrow},
      // A light bulb: a hint.
      {"hint", [](float x, float y) {
         const bool glass = disc(x, y, 0.5f, 0.58f, 0.22f) ||
                            polygon(x, y, {{0.38f, 0.47f}, {0.62f, 0.47f}, {0.58f, 0.34f}, {0.42f, 0.34f}});
         const bool base = box(x, y, 0.42f, 0.26f, 0.58f, 0.31f) || box(x, y, 0.44f, 0.18f, 0.56f, 0.23f);
         return glass || base;
       }},
      // A phone shaking: the vibration switch.
      {"vibration", [](float x, float y) {
         const bool phone = roundedTile((x - 0.5f) * 1.9f + 0.5f, (y - 0.5f) * 1.15f + 0.5f, 0) &&
                            !box(x, y, 0.42f, 0.3f, 0.58f, 0.68f);
         const bool marks = box(x, y, 0.25f, 0.36f, 0.29f, 0.64f) || box(x, y, 0.71f, 0.36f, 0.75f, 0.64f) ||
                            box(x, y, 0.16f, 0.42f, 0.2f, 0.58f) || box(x, y, 0.8f, 0.42f, 0.84f, 0.58f);
         return phone || marks;
       }},
      // An eye: the colour-blind palette.
      {"colorblind", [](float x, float y) {
         const auto almond = [x, y](float r) { return disc(x, y, 0.5f, 0.74f, r) && disc(x, y, 0.5f, 0.26f, r); };
         return (almond(0.42f) && !almond(0.36f)) || disc(x, y, 0.5f, 0.5f, 0.12f);
       }},
      // The level grid's tiles: an unlocked level (an outline), a finished one (filled, with a
      // tick cut out at the top right).
      {"tile-open", [](float x, float y) { return roundedTile(x, y, 0) && !roundedTile(x, y, 0.07f); }},
      {"tile-done", [](float x, float y) {
         const bool tick = stroke(x, y, 0.66f, 0.8f, 0.72f, 0.74f, 0.035f) ||
                           stroke(x, y, 0.72f, 0.74f, 0.84f, 0.87f, 0.035f);
         return roundedTile(x, y, 0) && !tick;
       }},
      // The hint's marker round the button to tap.
      {"ring", [](float x, float y) { return ring(x, y, 0.5f, 0.5f, 0.48f, 0.09f); }},
      // A screen with a play sign: the next level comes after an advert.
      {"advert", [](float x, float y) {
         const bool screen = box(x, y, 0.1f, 0.22f, 0.9f, 0.78f) && !box(x, y, 0.16f, 0.28f, 0.84f, 0.72f);
         return screen || triangle(x, y, 0.4f, 0.34f, 0.4f, 0.66f, 0.66f, 0.5f);
       }},
  };
  return all;
}

// Pictures drawn as they are; every other one is a round button with its shape drawn dark on it.
bool isSolid(const std::string& name) { return name == "life" || name == "ring" || name.starts_with("tile"); }

// 4 x 4 samples a pixel, for smooth edges. A solid picture may have an `inner` shape: outside it
// the picture is dark, a rim. A button is a whole disc, so nothing behind shows through it.
platform::Image paintShape(const Shape& shape, bool solid, const Shape& inner = {}) {
  const auto inside = [&shape, solid](float x, float y) { return solid ? shape(x, y) : disc(x, y, 0.5f, 0.5f, 0.5f); };
  constexpr int kSamples = 4;
  platform::Image image;
  image.width = image.height = IconPictures::kSize;
  image.rgba.resize(std::size_t(image.width) * image.height * 4);
  for (int py = 0; py < image.height; ++py) {
    for (int px = 0; px < image.width; ++px) {
      int hits = 0, drawn = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (px + (sx + 0.5f) / kSamples) / image.width, y = (py + (sy + 0.5f) / kSamples) / image.height;
          hits += inside(x, y);
          drawn += !solid && shape(x, y);
        }
      const std::size_t at = (std::size_t(py) * image.width + px) * 4;
      const bool rim = solid && inner && !inner((px + 0.5f) / image.width, (py + 0.5f) / image.height);
      const std::uint8_t grey =
          rim ? kRimGrey : static_cast<std::uint8_t>(255 - (255 - kShapeGrey) * drawn / (kSamples * kSamples));
      image.rgba[at] = image.rgba[at + 1] = image.rgba[at + 2] = grey;
      image.rgba[at + 3] = static_cast<std::uint8_t>(255 * hits / (kSamples * kSamples));
    }
  }
  return image;
}
}  // namespace

const std::vector<std::string>& IconPictures::names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> list;
    for (const auto& [name, shape] : shapes()) list.push_back(name);
    return list;
  }();
  return all;
}

bool IconPictures::writeAll(const std::filesystem::path& uiFolder) {
  std::error_code ec;
  std::filesystem::create_directories(uiFolder, ec);
  if (ec) {
    platform::log::error(uiFolder.string() + ": cannot make the folder: " + ec.message());
    return false;
  }
  for (const std::string& name : names())
    if (!paint(name).savePng((uiFolder / (name + ".png")).string())) return false;
  return true;
}

platform::Image IconPictures::paint(const std::string& name) {
  const auto it = shapes().find(name);
  if (it == shapes().end()) return {};
  if (name == "life") return paintShape(it->second, true, [](float x, float y) { return heart(x, y, kRimInside); });
  return paintShape(it->second, isSolid(name));
}

std::string IconPictures::path(const std::string& name) { return "ui/" + name + ".png"; }

platform::Image IconPictures::paintAppIcon(int size, bool maskable) {
  // A hook as the sculpture shows it: three elements of a chain, the barb bent to the right at
  // its tip and the end plate across its back. Thick parts, so that 16 pixels still read.
  const auto plate = [](float x, float y) { return box(x, y, 0.29f, 0.17f, 0.65f, 0.25f); };
  const auto chain = [](float x, float y) {
    const bool seam = box(x, y, 0, 0.44f, 1, 0.46f) || box(x, y, 0, 0.63f, 1, 0.65f);
    return (box(x, y, 0.39f, 0.26f, 0.55f, 0.83f) && !seam) || box(x, y, 0.56f, 0.67f, 0.71f, 0.83f);
  };
  const auto backing = [maskable](float x, float y) { return maskable || roundedTile(x, y, -0.04f); };
  const float scale = maskable ? 0.8f : 1;
  const platform::Color night = MainScenePalette::kNight;
  const platform::Color hook = platform::Color::from(MainScenePalette::kElement);
  const platform::Color end = platform::Color::from({172, 180, 192, 255});
  constexpr int kSamples = 4;
  platform::Image image;
  image.width = image.height = size;
  image.rgba.resize(std::size_t(size) * size * 4);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (px + (sx + 0.5f) / kSamples) / size, y = (py + (sy + 0.5f) / kSamples) / size;
          if (!backing(x, y)) continue;
          const float hx = 0.5f + (x - 0.5f) / scale, hy = 0.5f + (y - 0.5f) / scale;
          const platform::Color c = chain(hx, hy) ? hook : plate(hx, hy) ? end : night;
          r += c.r, g += c.g, b += c.b, a += 1;
        }
      const std::size_t at = (std::size_t(py) * size + px) * 4;
      const float n = kSamples * kSamples;
      // Colours are kept as covered (not premultiplied): an edge pixel keeps the backing's colour.
      const float covered = std::max(a, 1.f);
      image.rgba[at] = static_cast<std::uint8_t>(std::lround(255 * r / covered));
      image.rgba[at + 1] = static_cast<std::uint8_t>(std::lround(255 * g / covered));
      image.rgba[at + 2] = static_cast<std::uint8_t>(std::lround(255 * b / covered));
      image.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(255 * a / n));
    }
  }
  return image;
}

}  // namespace content
