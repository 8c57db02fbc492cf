// Framebuffer read-back and PNG writing through stb_image_write.
#include "frontend/desktop/gl/screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

namespace vx::desktop {

screen::Image readFramebuffer(int width, int height) {
  // The empty image makes writePng() report the error, with no GL call made here.
  if (width <= 0 || height <= 0) return {};
  screen::Image upsideDown(width, height);
  // The default framebuffer stays bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Packs the rows without gaps. With an alignment of 8, an odd width would pad each row by 4
  // bytes and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
  screen::Image image(width, height);
  const auto row = static_cast<std::size_t>(width) * 4;
  // GL returns the bottom row first: at height 3, row 0 is copied from row 2.
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                upsideDown.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
  }
  return image;
}

bool writePng(const std::string& path, const screen::Image& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0) {
    if (error) *error = "nothing to write: the image is empty";
    return false;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(image.width * image.height) * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    rgb[i * 3] = image.rgba[i * 4];
    rgb[i * 3 + 1] = image.rgba[i * 4 + 1];
    rgb[i * 3 + 2] = image.rgba[i * 4 + 2];
  }
  // The last argument is the bytes from one row to the next; a result of 0 means failure.
  if (!stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

bool saveScreenshot(const std::string& path, int width, int height, std::string* error) {
  // Only an error raised by the read itself should fail the screenshot.
  while (glGetError() != GL_NO_ERROR) {
  }
  const screen::Image image = readFramebuffer(width, height);
  // Checked before writing, so a failed read leaves a file already at that path alone.
  if (glGetError() != GL_NO_ERROR) {
    if (error) *error = "reading the framebuffer failed";
    return false;
  }
  return writePng(path, image, error);
}

}  // namespace vx::desktop
