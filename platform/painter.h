#pragma once
// Draws the display tree into a bitmap with cairo and pango: only shown items,
// each in its current look (frame, opacity, scale), in the root's own
// coordinates at scale 1, clipped to the bitmap; pixels nothing covers stay
// transparent. Arabic text is shaped and laid out right to left.
#include <memory>

#include "platform/bitmap.h"
#include "platform/item.h"
#include "platform/look.h"

namespace plat {

class Painter {
public:
    explicit Painter(const LookBook& looks);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears `out` to 0 and draws `root` into it. `out` keeps its size.
    void paint(const Item& root, Bitmap& out);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace plat
