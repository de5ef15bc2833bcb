#pragma once
#include "platform/render/Image.hpp"

namespace platform {

// Reads the back buffer before the swap. A multisampled buffer is first resolved into a
// single-sample one: reading it directly gives edges without their antialiasing.
class FrameReader {
 public:
  FrameReader() = default;
  FrameReader(const FrameReader&) = delete;
  FrameReader& operator=(const FrameReader&) = delete;
  ~FrameReader();

  Image read(int width, int height, bool multisampled, bool gles);

 private:
  void resize(int width, int height, bool gles);
  unsigned framebuffer_ = 0, colour_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
