#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/mainscene/IconPictures.hpp"
#include "platform/render/Texture.hpp"

namespace content {
namespace {

const std::filesystem::path kUiFolder = std::filesystem::path(TETHER_SOURCE_DIR) / "assets" / "ui";

// The shipped pictures are the drawing's output. After changing a drawing, write them again:
//   TETHER_WRITE_PICTURES=1 build/tests/content_tests --gtest_filter='IconPictures*'
TEST(IconPicturesTest, ShippedPicturesMatchTheirDrawing) {
  if (std::getenv("TETHER_WRITE_PICTURES")) {
    ASSERT_TRUE(IconPictures::writeAll(kUiFolder));
  }
  for (const std::string& name : IconPictures::names()) {
    const platform::Image drawn = IconPictures::paint(name);
    const auto shipped = platform::Texture::load((kUiFolder / (name + ".png")).string());
    ASSERT_TRUE(shipped) << name;
    ASSERT_EQ(shipped->width(), drawn.width) << name;
    ASSERT_EQ(shipped->height(), drawn.height) << name;
    // The file's rows run from the top, the drawing's from the bottom.
    const std::size_t row = std::size_t(drawn.width) * 4;
    bool same = true;
    for (int y = 0; y < drawn.height && same; ++y)
      same = std::equal(drawn.rgba.begin() + std::ptrdiff_t(y * row), drawn.rgba.begin() + std::ptrdiff_t((y + 1) * row),
                        shipped->pixels().begin() + std::ptrdiff_t((drawn.height - 1 - y) * row));
    EXPECT_TRUE(same) << name << ".png differs from its drawing";
  }
}

// Nothing behind a button shows through it: the shape is drawn dark on a whole disc.
TEST(IconPicturesTest, IconIsDrawnDarkOnASolidRoundButton) {
  const platform::Image rate = IconPictures::paint("rate");
  const auto at = [&rate](int x, int y, int channel) { return rate.rgba[(std::size_t(y) * rate.width + x) * 4 + channel]; };
  const int c = IconPictures::kSize / 2;
  EXPECT_EQ(at(0, 0, 3), 0);                            // outside the disc
  EXPECT_EQ(at(c, c, 3), 255);                          // inside the star, opaque
  EXPECT_LT(at(c, c, 0), 64);                           // and dark
  EXPECT_EQ(at(c, IconPictures::kSize - 8, 3), 255);    // the disc above the star
  EXPECT_EQ(at(c, IconPictures::kSize - 8, 0), 255);    // in the button's full colour
}

}  // namespace
}  // namespace content
