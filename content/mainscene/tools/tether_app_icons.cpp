// Paints the game's icon for launchers, the page's manifest and the desktop's menus:
//   tether_app_icons <folder> <size>[m]...
// writes <folder>/icon-<size>.png for each size, or <folder>/icon-maskable-<size>.png for <size>m.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/mainscene/IconPictures.hpp"

// Checks and paints the sizes one at a time, so a bad size ends the run with the icons before it
// already written. Exits with 2 for bad arguments, 1 when the folder or a picture fails, 0
// otherwise.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tether_app_icons <folder> <size>[m]...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Tests ec, not the call's result, which is false for a folder that already exists.
  if (ec) {
    std::cerr << folder.string() << ": cannot make the folder: " << ec.message() << "\n";
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool maskable = arg.ends_with('m');
    const std::string digits = maskable ? arg.substr(0, arg.size() - 1) : arg;
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // The end check refuses trailing characters: 192m arrives as 192 and passes, 192px stops at
    // the p, and a lone m leaves nothing to parse.
    if (error != std::errc() || end != digits.data() + digits.size() || size < 16 || size > 1024) {
      std::cerr << "tether_app_icons: bad size " << arg << " (16 to 1024, with m for a maskable icon)\n";
      return 2;
    }
    const std::string name = (maskable ? "icon-maskable-" : "icon-") + digits + ".png";
    if (!content::IconPictures::paintAppIcon(size, maskable).savePng((folder / name).string())) return 1;
  }
  return 0;
}
