#pragma once
// The areas of bitmap pixels a repaint must redraw: where an item was drawn
// and is drawn now, in the bitmap's pixels, gathered into a few boxes.
#include <cairo.h>

#include <vector>

#include "platform/item.h"
#include "platform/painter.h"

namespace plat {

// An area of bitmap pixels; empty while x1 <= x0 or y1 <= y0.
struct Area {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(const Area& o);
    bool meets(const PixelBox& b) const { return !empty() && x0 < b.x + b.w && x1 > b.x && y0 < b.y + b.h && y1 > b.y; }
};

// Antialiasing, landing text on whole pixels and filtering a zoomed picture
// each reach at most this far past the exact outline.
constexpr double kAreaMargin = 2;

Area transformed(const cairo_matrix_t& m, double x0, double y0, double x1, double y1);

// Where an item was drawn at the last repaint, and noting down where it is drawn
// now (`m` null: not drawn).
Area trace_area(const PaintTrace& t);
bool same_matrix(const cairo_matrix_t& m, const double t[6]);
void record(PaintTrace& t, const cairo_matrix_t* m, const Area& a);

// The whole pixels an area touches, within a bitmap of width by height.
PixelBox to_box(const Area& a, int width, int height);
long long box_area(const PixelBox& b);
PixelBox box_union(const PixelBox& a, const PixelBox& b);

// Few boxes, little overdraw: boxes that overlap, or whose union is hardly
// larger than the two, become one; past a handful all become one.
void merge_boxes(std::vector<PixelBox>& boxes);

} // namespace plat
