#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Image.hpp"

namespace content {

// The UI's pictures, drawn in code, white (the UI tints them): the buttons are whole discs with
// their icon drawn dark, so nothing behind shows through; the life is a solid heart. Each reads without a label, and no picture is made by hand.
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
  // The game's own icon for launchers and menus, `size` pixels square, in colour: a hook on the
  // night's navy. A maskable one fills the square and keeps the hook inside the middle 80 %
  // circle, which launchers may crop to any shape.
  static platform::Image paintAppIcon(int size, bool maskable);
};

}  // namespace content
