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

TEST(IconPicturesTest, IconIsCutOutOfARoundButton) {
  const platform::Image rate = IconPictures::paint("rate");
  const auto alphaAt = [&rate](int x, int y) { return rate.rgba[(std::size_t(y) * rate.width + x) * 4 + 3]; };
  const int c = IconPictures::kSize / 2;
  EXPECT_EQ(alphaAt(0, 0), 0);                          // outside the disc
  EXPECT_EQ(alphaAt(c, c), 0);                          // inside the star
  EXPECT_EQ(alphaAt(c, IconPictures::kSize - 8), 255);  // the disc above the star
}

}  // namespace
}  // namespace content
