#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// A picture in premultiplied ARGB, one 32-bit word per pixel, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    static std::uint8_t alpha(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }
    static std::uint8_t red(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
    static std::uint8_t green(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
    static std::uint8_t blue(std::uint32_t p) { return static_cast<std::uint8_t>(p); }
};

} // namespace plat
