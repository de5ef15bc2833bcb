#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The menu's pictures, drawn in code as white shapes on transparency (the UI tints them), so
// each icon reads without a label and no picture file is made by hand.
class IconPictures {
 public:
  static constexpr int kSize = 128;

  // File names under assets/ui/, one per picture.
  static const std::vector<std::string>& names();
  // Paints every picture into `uiFolder` (assets/ui); false with one error line on failure.
  static bool writeAll(const std::filesystem::path& uiFolder);
  // The path scenes use for a picture: "ui/<name>.png".
  static std::string path(const std::string& name);
};

}  // namespace content
