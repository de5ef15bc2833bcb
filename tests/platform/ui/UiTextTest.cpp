/*
 * Checks when text is rendered to a texture, and how that texture is coloured, placed and tied to
 * a font. The fixture holds one text in a 400x200 rectangle, and most tests change a property,
 * paint, and look at the resulting quad or its texture. Missing fonts are followed through
 * captured log lines, where the count shows how often the failure was reported.
 */
#include <gmock/gmock.h>

#include "UiFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/UiText.hpp"

namespace platform::testing {
namespace {

class UiTextTest : public UiFixture {
 protected:
  UiTextTest() : text(rect("Level", {.size = {400, 200}}).gameObject().addComponent<UiText>()) {
    text.setText("12");
  }
  // Paints and returns the first quad's texture, or null when nothing was drawn, so callers check
  // for null before they look inside.
  std::shared_ptr<Texture> drawnTexture() {
    const auto quads = paint();
    return quads.empty() ? nullptr : quads[0].texture;
  }

  UiText& text;
};

TEST_F(UiTextTest, GlyphsAreRenderedAgainOnlyWhenTheTextChanges) {
  // Textures are compared by pointer. Holding the first one keeps it alive, so a new texture
  // cannot turn up at the same address and pass for the old one.
  const std::shared_ptr<Texture> first = drawnTexture();
  ASSERT_TRUE(first);
  EXPECT_GT(first->width(), 0);
  text.setAlpha(0.5f);
  text.setColor({1, 0, 0, 0.25f});
  // Setting the same string again must not count as a change, and neither must colour or alpha,
  // which are applied to the quad.
  text.setText("12");
  frame();
  EXPECT_EQ(drawnTexture(), first);
  text.setText("13");
  const std::shared_ptr<Texture> second = drawnTexture();
  EXPECT_NE(second, first);
  EXPECT_EQ(drawnTexture(), second);
}

TEST_F(UiTextTest, ANewCanvasScaleRendersAtTheNewPixelSize) {
  const std::shared_ptr<Texture> phone = drawnTexture();
  engine.screen().setSize(1280, 720);  // scale 0.375
  const std::shared_ptr<Texture> desktop = drawnTexture();
  ASSERT_TRUE(phone && desktop);
  // The scale falls from 1 to 0.375, so the glyph texture must be less than half as high. The
  // looser bound leaves room for rounding to whole pixels.
  EXPECT_LT(desktop->height(), phone->height() / 2);
}

TEST_F(UiTextTest, TheColourTintsWhiteGlyphs) {
  text.setColor({0.2f, 0.4f, 0.6f, 0.5f});
  const auto quads = paint();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // A fully transparent text gives no quad at all, rather than an invisible one.
  text.setAlpha(0);
  EXPECT_TRUE(paint().empty());
}

TEST_F(UiTextTest, AlignmentPlacesTheGlyphsInTheRect) {
  struct Case {
    TextAlignment alignment;
    float xShare, yShare;  // of the free room, from the bottom left
  };
  const Case cases[] = {
      {TextAlignment::kTopLeft, 0, 1},   {TextAlignment::kCenter, 0.5f, 0.5f},
      {TextAlignment::kRight, 1, 0.5f},  {TextAlignment::kBottom, 0.5f, 0},
      {TextAlignment::kBottomRight, 1, 0},
  };
  // This is the 400x200 rectangle centred on 1080x1920. The free room is what the glyph quad
  // leaves over: a quad 100 wide aligned right would start at 340 + (400 - 100) * 1 = 640.
  const Rect room{340, 860, 400, 200};
  for (const Case& c : cases) {
    text.setAlignment(c.alignment);
    const Painter2D::Quad q = paint().at(0);
    EXPECT_NEAR(q.rect.x, room.x + (room.width - q.rect.width) * c.xShare, 1e-3f) << int(c.alignment);
    EXPECT_NEAR(q.rect.y, room.y + (room.height - q.rect.height) * c.yShare, 1e-3f) << int(c.alignment);
  }
}

TEST_F(UiTextTest, AMissingFontLogsOneLineAndDrawsNothing) {
  log::setQuiet(true);
  log::Capture capture;
  text.setFontPath("/nowhere/NoSuchFont.ttf");
  // A second text asks for the same path, and several frames pass, yet the failure is to be logged
  // once and not per text or per frame.
  rect("Other").gameObject().addComponent<UiText>().setFontPath("/nowhere/NoSuchFont.ttf");
  canvasObject.find("Other")->getComponent<UiText>()->setText("x");
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(paint().empty());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_THAT(capture.lines()[0], ::testing::HasSubstr("/nowhere/NoSuchFont.ttf"));
  log::setQuiet(false);
}

TEST_F(UiTextTest, EachEngineOpensItsOwnFonts) {
  log::setQuiet(true);
  log::Capture capture;
  text.setFontPath("/nowhere/NoSuchFont.ttf");
  // Asking for the texture directly makes this engine try the font and log its failure before the
  // second engine does.
  EXPECT_EQ(text.texture(32), nullptr);
  Engine other;
  Scene& otherScene = other.newScene("Other");
  UiText& elsewhere = otherScene.createObject("Text").addComponent<UiText>();
  elsewhere.setFontPath("/nowhere/NoSuchFont.ttf");
  elsewhere.setText("12");
  other.finishScene(otherScene);
  EXPECT_EQ(elsewhere.texture(32), nullptr);
  // One line comes from each engine. A font cache shared between them would remember the first
  // failure and leave just one.
  EXPECT_EQ(capture.lines().size(), 2u) << "the second engine knew of the first's missing font";
  EXPECT_NE(&FontLibrary::of(engine), &FontLibrary::of(other));
  log::setQuiet(false);
}

TEST_F(UiTextTest, TheCjkFontHasGlyphsTheDefaultLacks) {
  text.setText("客服");
  text.setFontPath(UiText::kCjkFont);
  const std::shared_ptr<Texture> cjk = drawnTexture();
  ASSERT_TRUE(cjk);
  const auto& px = cjk->pixels();
  // Some pixel is inked.
  bool inked = false;
  // Pixels take four bytes, so indexes 3, 7, 11 and so on read the alpha. A texture alone would
  // not be enough, as it could be blank.
  for (std::size_t i = 3; i < px.size(); i += 4) inked = inked || px[i] > 128;
  EXPECT_TRUE(inked);
}

}  // namespace
}  // namespace platform::testing
