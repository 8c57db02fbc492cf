// Reading back the default framebuffer, for screenshots and for checking pixels in tests.
#pragma once

#include <string>

#include "frontend/screen/texture_gen.h"

namespace vx::desktop {

// The bottom-left `width` x `height` pixels, rows flipped so the top row comes first.
screen::Image readFramebuffer(int width, int height);
// Writes RGB (the framebuffer's alpha is not meaningful on screen).
bool writePng(const std::string& path, const screen::Image& image, std::string* error);
bool saveScreenshot(const std::string& path, int width, int height, std::string* error);

}  // namespace vx::desktop
