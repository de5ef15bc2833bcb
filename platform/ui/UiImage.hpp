#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.hpp"
#include "platform/ui/UiGraphic.hpp"

namespace platform {

// A flat colour, or a picture tinted by the colour, filling its UiRect.
class UiImage : public UiGraphic {
 public:
  const std::shared_ptr<Texture>& picture() const { return picture_; }
  void setPicture(std::shared_ptr<Texture> picture);
  // A picture file under the asset root ("ui/advert.png"); a missing file logs one error line
  // naming it and leaves the image a flat colour.
  void setPicturePath(const std::string& path);

  void paint(Painter2D& painter, const UiRect& rect, const Color& tint) override;

 private:
  std::shared_ptr<Texture> picture_;
};

}  // namespace platform
