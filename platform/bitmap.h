#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace plat {

// Hands out memory that is already zero (calloc's fresh pages for a large
// block), so a new picture is clear without every pixel being written once
// here and once more when the painter clears it.
template <class T> struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    // Made without a value: the memory is zero already.
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U> bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

// A picture in premultiplied ARGB, one 32-bit word per pixel, rows top to
// bottom; a new one is all zero (clear).
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    static std::uint8_t alpha(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }
    static std::uint8_t red(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 16); }
    static std::uint8_t green(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 8); }
    static std::uint8_t blue(std::uint32_t p) { return static_cast<std::uint8_t>(p); }
};

// Pixels to draw into: premultiplied ARGB words, `stride` bytes from the start
// of one row to the next; a bitmap's own, or memory such as a window's
// framebuffer that someone else owns.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
    static PixelTarget of(Bitmap& b) { return {b.pixels.data(), b.width, b.height, b.width * 4}; }
};

} // namespace plat
