#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Image.hpp"

namespace content {

// The menu's pictures, drawn in code: a white disc with the icon cut out (the UI tints the disc,
// and the cut-out shows the background of the current mode), so each icon reads without a label
// and no picture is made by hand.
class IconPictures {
 public:
  static constexpr int kSize = 128;

  // File names under assets/ui/, one per picture.
  static const std::vector<std::string>& names();
  // One picture, rows from the bottom up; an unknown name paints nothing (0 x 0).
  static platform::Image paint(const std::string& name);
  // Paints every picture into `uiFolder` (assets/ui); false with one error line on failure.
  static bool writeAll(const std::filesystem::path& uiFolder);
  // The path scenes use for a picture: "ui/<name>.png".
  static std::string path(const std::string& name);
};

}  // namespace content
