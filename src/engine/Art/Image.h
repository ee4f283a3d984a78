#pragma once
// A picture in memory: straight (not premultiplied) alpha, one 32-bit pixel
// per entry laid out as 0xAARRGGBB, rows top to bottom.

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace engine
