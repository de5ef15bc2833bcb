// The shipped main scene laid out on screens from a phone held upright to an ultra-wide window,
// and turned: no two elements overlap, none leaves the safe area, each text fits its box, the
// open menu's tiles are 48 dp or more and it shows enough rows of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/HintButton.hpp"
#include "game/levels/HintSolver.hpp"
#include "game/levels/LevelGrid.hpp"
#include "game/ui/ScreenLayout.hpp"
#include "platform/core/Screen.hpp"
#include "platform/render/Texture.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"
#include "tests/game/TestWorld.hpp"

namespace game::testing {
namespace {

struct Shape {
  const char* name;
  int width, height;
  float pixelsPerDp;
  platform::ScreenInsets insets;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name << " " << s.width << "x" << s.height; }

// Phones at their usual densities; the page's phone at 390x844 CSS pixels and device pixel ratio
// 3, with its notch and home bar, and turned.
const std::vector<Shape> kShapes{
    {"Phone720", 720, 1280, 2, {}},
    {"Phone720Turned", 1280, 720, 2, {}},
    {"Phone1080", 1080, 2340, 2.625f, {}},
    {"Phone1080Turned", 2340, 1080, 2.625f, {}},
    {"Tablet", 1080, 1920, 1.5f, {}},
    {"TabletTurned", 1920, 1080, 1.5f, {}},
    {"FourByThree", 2048, 1536, 2, {}},
    {"FourByThreeUpright", 1536, 2048, 2, {}},
    {"SixteenByNine", 1920, 1080, 1, {}},
    {"UltraWide", 2560, 1080, 1, {}},
    {"UltraWideUpright", 1080, 2560, 1, {}},
    {"TwentyOneByNine", 2520, 1080, 1, {}},
    {"NineByTwentyOne", 1080, 2520, 2.625f, {}},
    {"PagePortrait", 1170, 2532, 3, {0, 0, 141, 102}},
    {"PageLandscape", 2532, 1170, 3, {141, 141, 0, 63}},
};

struct Element {
  std::string name;
  platform::Rect box;
};

bool overlap(const platform::Rect& a, const platform::Rect& b) {
  constexpr float kTouch = 0.5f;  // shared edges are not overlaps
  return a.x + a.width > b.x + kTouch && b.x + b.width > a.x + kTouch && a.y + a.height > b.y + kTouch &&
         b.y + b.height > a.y + kTouch;
}

class ScreenLayoutAt : public ::testing::TestWithParam<Shape> {
 protected:
  static WorldOptions options() {
    WorldOptions o = phoneMenu({{"current", 40}, {"max", 79}}, MainScene::Built, 80);
    o.width = GetParam().width;
    o.height = GetParam().height;
    return o;
  }
  void SetUp() override {
    world.engine.screen().setPixelsPerDp(GetParam().pixelsPerDp);
    world.engine.screen().setSafeArea(GetParam().insets);
    world.seconds(2);
  }

  // Shown and drawn: active, and not laid out to nothing.
  const platform::UiRect* shownRect(const std::string& path) const {
    const platform::GameObject* object = world.main.find("Canvas/" + path);
    if (!object || !object->activeInHierarchy()) return nullptr;
    const auto* rect = object->getComponent<platform::UiRect>();
    return rect && !rect->empty() ? rect : nullptr;
  }
  void add(std::vector<Element>& out, const std::string& path) const {
    if (const platform::UiRect* rect = shownRect(path)) {
      out.push_back({path, rect->screenRect()});
      ExpectTextFits(path, *rect);
    }
  }
  // A text wider or taller than its box would spill onto its neighbours.
  void ExpectTextFits(const std::string& path, const platform::UiRect& rect) const {
    auto* text = rect.gameObject().getComponent<platform::UiText>();
    if (!text || text->text().empty()) return;
    const auto glyphs = text->texture(text->fontSize() * rect.canvasScale());
    ASSERT_NE(glyphs, nullptr) << path;
    const platform::Rect box = rect.screenRect();
    EXPECT_LE(glyphs->width(), box.width + 1) << path << " \"" << text->text() << "\"";
    EXPECT_LE(glyphs->height(), box.height + 1) << path << " \"" << text->text() << "\"";
  }
  void ExpectApartAndOnScreen(const std::vector<Element>& elements) const {
    const Shape& s = GetParam();
    const platform::Rect safe{s.insets.left, s.insets.bottom, s.width - s.insets.left - s.insets.right,
                              s.height - s.insets.top - s.insets.bottom};
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const platform::Rect& a = elements[i].box;
      EXPECT_TRUE(a.x >= safe.x - 0.5f && a.y >= safe.y - 0.5f && a.x + a.width <= safe.x + safe.width + 0.5f &&
                  a.y + a.height <= safe.y + safe.height + 0.5f)
          << elements[i].name << " leaves the safe area";
      for (std::size_t j = i + 1; j < elements.size(); ++j)
        EXPECT_FALSE(overlap(a, elements[j].box)) << elements[i].name << " overlaps " << elements[j].name;
    }
  }
  // The open menu's icons, each with its name under it.
  std::vector<std::string> icons() const {
    std::vector<std::string> out;
    for (const auto& icon : world.engine.findFirst<ScreenLayout>()->icons) out.push_back(icon->name());
    return out;
  }

  TestWorld world{options()};
};

TEST_P(ScreenLayoutAt, TopBarAndTheLongestHintMessagesNeverOverlap) {
  for (const HintAnswer::Kind longest : {HintAnswer::Kind::NoSafeWay, HintAnswer::Kind::OtherView}) {
    world.engine.system<HintSolver>().use([longest](const HintRequest&) {
      HintAnswer answer;
      answer.kind = longest;
      return answer;
    });
    world.tapUi("Hint");
    world.frame();
    std::vector<Element> elements;
    for (const char* path : {"Menu", "Hint", "Restart", "Level Label", "Lifes", "Hint Message"}) {
      add(elements, path);
      EXPECT_TRUE(shownRect(path)) << path << " not shown";
    }
    ExpectTextFits("Hint Message/Text", *shownRect("Hint Message/Text"));
    ExpectApartAndOnScreen(elements);
  }
  // The game's own longest line, in the same place.
  world.engine.findFirst<HintButton>()->Tell("Level 80 did not load: retry, or go on in the menu");
  ExpectTextFits("Hint Message/Text", *shownRect("Hint Message/Text"));
}

TEST_P(ScreenLayoutAt, OpenMenuIsAPageOfLabelledIconsAndA48DpGridClearOfTheArrows) {
  world.tapUi("Menu");
  world.frame();
  std::vector<Element> elements;
  for (const std::string& icon : icons()) {
    add(elements, icon);
    add(elements, icon + "/Label");
  }
  for (const char* path : {"Left", "Right", "Level Grid"}) {
    add(elements, path);
    EXPECT_TRUE(shownRect(path)) << path << " not shown";
  }
  EXPECT_FALSE(shownRect("More Games")) << "no link is set";
  EXPECT_FALSE(shownRect("Rate")) << "no link is set";
  ExpectApartAndOnScreen(elements);

  // Every tile shown is inside the grid (the played one swells a little), clear of the arrows and icons.
  const LevelGrid& grid = *world.engine.findFirst<LevelGrid>();
  const bool upright = GetParam().height > GetParam().width;
  EXPECT_GE(grid.VisibleRows(), upright ? 6 : 4);
  int tiles = 0;
  for (int n = 1; n <= 80; ++n) {
    const std::string path = "Level Grid/Tile " + std::to_string(n);
    const platform::UiRect* tile = shownRect(path);
    if (!tile) continue;
    ++tiles;
    const platform::Rect box = tile->screenRect();
    EXPECT_GE(std::min(box.width, box.height), 48 * GetParam().pixelsPerDp - 0.5f) << path;
    ExpectTextFits(path + "/Number", *shownRect(path + "/Number"));
    for (const Element& other : elements) {
      if (other.name == "Level Grid") continue;
      EXPECT_FALSE(overlap(box, other.box)) << path << " overlaps " << other.name;
    }
  }
  EXPECT_GE(tiles, grid.VisibleRows() * 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutAt, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& s) { return std::string(s.param.name); });

}  // namespace
}  // namespace game::testing
