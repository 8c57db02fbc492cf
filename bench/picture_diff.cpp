// Compares two screenshots pixel by pixel: how many pixels differ, by how much at most, and how
// many differ by more than a tolerance in any channel, and where the first few are. Exits 1 when
// any differs by more than the tolerance.
//   vx_picture_diff A.png B.png [TOLERANCE]   (default 0: any difference counts)
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vx_picture_diff A.png B.png [TOLERANCE]\n");
    return 2;
  }
  const int tolerance = argc > 3 ? std::atoi(argv[3]) : 0;
  int width[2], height[2], channels[2];
  using Pixels = std::unique_ptr<unsigned char, decltype(&stbi_image_free)>;
  Pixels a(stbi_load(argv[1], &width[0], &height[0], &channels[0], 3), stbi_image_free);
  Pixels b(stbi_load(argv[2], &width[1], &height[1], &channels[1], 3), stbi_image_free);
  if (!a || !b || width[0] != width[1] || height[0] != height[1]) {
    std::fprintf(stderr, "vx_picture_diff: cannot read both pictures at one size\n");
    return 2;
  }
  const long pixels = static_cast<long>(width[0]) * height[0];
  long differing = 0, beyond = 0;
  int largest = 0;
  for (long i = 0; i < pixels; ++i) {
    int worst = 0;
    for (int c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(a.get()[i * 3 + c] - b.get()[i * 3 + c]));
    if (worst > 0 && ++differing <= 5)
      std::printf("differs at %ld, %ld by %d\n", i % width[0], i / width[0], worst);
    if (worst > tolerance) ++beyond;
    largest = std::max(largest, worst);
  }
  std::printf("%ld of %ld pixels differ, by at most %d; %ld by more than %d\n", differing, pixels,
              largest, beyond, tolerance);
  return beyond > 0 ? 1 : 0;
}
