#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.hpp"
#include "platform/ui/UiGraphic.hpp"

namespace platform {

enum class TextAlignment { kTopLeft, kTop, kTopRight, kLeft, kCenter, kRight, kBottomLeft, kBottom, kBottomRight };

// One line (or several, split at '\n') of text placed in its UiRect by the alignment. The glyphs
// are rendered once into a texture, white, and tinted by the colour when drawn, so colour and
// alpha changes cost nothing; the texture is rendered again only when the text, font, font size
// or canvas scale changes. A font that cannot be opened logs one error line and the text draws
// nothing.
class UiText : public UiGraphic {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Has Chinese, Japanese and Korean glyphs (dialogs in those languages).
  static constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Reference units (the canvas scale turns them into pixels).
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a);
  const std::string& fontPath() const { return fontPath_; }
  void setFontPath(std::string path);

  // The rendered glyphs for `pixelSize`; nullptr while the text is empty or the font is missing.
  std::shared_ptr<Texture> texture(float pixelSize);

  void paint(Painter2D& painter, const UiRect& rect, const Color& tint) override;

 private:
  std::string text_;
  float fontSize_ = 40;
  TextAlignment alignment_ = TextAlignment::kCenter;
  std::string fontPath_ = kDefaultFont;
  std::shared_ptr<Texture> texture_;
  bool textureCurrent_ = false;  // texture_ matches text_, fontPath_ and renderedSize_
  int renderedSize_ = 0;
};

}  // namespace platform
