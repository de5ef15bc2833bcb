/*
 * Draws a rect as one quad, textured when a picture is set, and keeps the picture's path in step
 * with the picture.
 */
#include "platform/ui/UiImage.hpp"

#include "platform/core/Assets.hpp"
#include "platform/ui/ScreenQuad.hpp"
#include "platform/ui/UiChanges.hpp"
#include "platform/ui/UiRect.hpp"

namespace platform {

void UiImage::setPicture(std::shared_ptr<Texture> picture) {
  picture_ = std::move(picture);
  picturePath_.clear();
  noteUiChange(*this);
}

void UiImage::setPicturePath(const std::string& path) {
  setPicture(path.empty() ? nullptr : Texture::load((assetsRoot() / path).string()));
  // Stored last, because setPicture() clears the path.
  picturePath_ = path;
}

void UiImage::paint(Painter2D& painter, const UiRect& rect, const Color& tint) {
  const std::optional<Color> c = drawColor(tint);
  if (!c) return;
  // The rect starts at (0, 0) because localToScreen() already includes its offset in the parent.
  Painter2D::Quad q = screenQuad(rect.localToScreen(),
                                 {0, 0, rect.localPixelRect().width, rect.localPixelRect().height});
  q.color = *c;
  q.texture = picture_;
  painter.draw(std::move(q));
}

}  // namespace platform
