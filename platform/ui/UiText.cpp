/*
 * Draws a string as one textured quad inside a UI rectangle. The setters store a value and report
 * it through noteUiChange(). When paint() runs, it multiplies the font size by the canvas scale,
 * gets the glyph texture for that pixel size from texture(), and places it at its own pixel size,
 * so the text is never stretched to the rect.
 */
#include "platform/ui/UiText.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontLibrary.hpp"
#include "platform/ui/ScreenQuad.hpp"
#include "platform/ui/UiChanges.hpp"
#include "platform/ui/UiRect.hpp"

namespace platform {
namespace {

// Where a box of `size` sits along one side of `room`: 0 start, 1 middle, 2 end.
float place(int slot, float room, float size) { return (room - size) * float(slot) / 2; }

}  // namespace

void UiText::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  textureCurrent_ = false;
  noteUiChange(*this);
}

// The texture stays marked current here, because texture() compares the rounded pixel size itself.
void UiText::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  noteUiChange(*this);
}

void UiText::setAlignment(TextAlignment a) {
  alignment_ = a;
  noteUiChange(*this);
}

void UiText::setFontPath(std::string path) {
  if (path == fontPath_) return;
  fontPath_ = std::move(path);
  textureCurrent_ = false;
  noteUiChange(*this);
}

std::shared_ptr<Texture> UiText::texture(float pixelSize) {
  const int size = std::max(1, int(std::lround(pixelSize)));
  if (textureCurrent_ && size == renderedSize_) return texture_;
  // Marked before rendering, so a null result is cached too and a failed render is not repeated on
  // every paint.
  textureCurrent_ = true;
  renderedSize_ = size;
  texture_ = text_.empty() ? nullptr : FontLibrary::of(engine()).render(fontPath_, size, text_);
  return texture_;
}

void UiText::paint(Painter2D& painter, const UiRect& rect, const Color& tint) {
  const std::optional<Color> c = drawColor(tint);
  if (!c) return;
  std::shared_ptr<Texture> glyphs = texture(fontSize_ * rect.canvasScale());
  if (!glyphs) return;
  const Rect& room = rect.localPixelRect();
  const auto w = float(glyphs->width()), h = float(glyphs->height());
  // The enumerators run row by row, three to a row: kRight is 5, so column 2 and row 1 from the
  // top. Vertical slots count from the bottom, hence 2 - rowFromTop puts the top row at the far
  // end.
  const int column = int(alignment_) % 3;
  const int rowFromTop = int(alignment_) / 3;
  Painter2D::Quad q = screenQuad(
      rect.localToScreen(),
      {place(column, room.width, w), place(2 - rowFromTop, room.height, h), w, h});
  q.color = *c;
  q.texture = std::move(glyphs);
  painter.draw(std::move(q));
}

}  // namespace platform
