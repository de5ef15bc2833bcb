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
  // A picture file under the assets root ("ui/advert.png"); a missing file logs one error line
  // naming it and leaves the image a flat colour. An empty path clears the picture.
  void setPicturePath(const std::string& path);
  // The path the picture came from, kept for writing scenes back; empty for one set in code.
  const std::string& picturePath() const { return picturePath_; }

  void paint(Painter2D& painter, const UiRect& rect, const Color& tint) override;

 private:
  std::shared_ptr<Texture> picture_;
  std::string picturePath_;
};

}  // namespace platform
