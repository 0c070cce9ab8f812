/*
 * Turns the outlines of drawn items into a short list of whole-pixel boxes to repaint. An outline
 * goes through its cairo matrix into a padded Area in bitmap pixels, which can be kept in a
 * PaintTrace and read back at a later repaint. Areas are then rounded out and clamped to the
 * bitmap as PixelBoxes, and the list of boxes is merged in place.
 */
#include "platform/damage_areas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plat {

void Area::add(const Area& o) {
    if (o.empty()) return;
    // Without this an empty area's zero corners would stretch the union to the bitmap's origin.
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

Area transformed(const cairo_matrix_t& m, double x0, double y0, double x1, double y1) {
    Area a;
    bool first = true;
    // All four corners are mapped, since under rotation or skew any of them can be the extreme
    // one.
    for (double x : {x0, x1})
        for (double y : {y0, y1}) {
            double dx = x, dy = y;
            cairo_matrix_transform_point(&m, &dx, &dy);
            if (first) {
                a = {dx, dy, dx, dy};
                first = false;
            }
            a.x0 = std::min(a.x0, dx);
            a.y0 = std::min(a.y0, dy);
            a.x1 = std::max(a.x1, dx);
            a.y1 = std::max(a.y1, dy);
        }
    a.x0 -= kAreaMargin;
    a.y0 -= kAreaMargin;
    a.x1 += kAreaMargin;
    a.y1 += kAreaMargin;
    return a;
}

Area trace_area(const PaintTrace& t) { return {t.x0, t.y0, t.x1, t.y1}; }

bool same_matrix(const cairo_matrix_t& m, const double t[6]) {
    return m.xx == t[0] && m.yx == t[1] && m.xy == t[2] && m.yy == t[3] && m.x0 == t[4] && m.y0 == t[5];
}

void record(PaintTrace& t, const cairo_matrix_t* m, const Area& a) {
    t.valid = true;
    // With a null matrix the old t.matrix stays, so it describes the current state only while
    // drawn is true.
    t.drawn = m != nullptr;
    if (m) {
        const double v[6] = {m->xx, m->yx, m->xy, m->yy, m->x0, m->y0};
        std::copy(v, v + 6, t.matrix);
    }
    t.x0 = a.x0;
    t.y0 = a.y0;
    t.x1 = a.x1;
    t.y1 = a.y1;
}

PixelBox to_box(const Area& a, int width, int height) {
    // Rounds outwards: 10.2 to 12.1 becomes x 10, width 3. An area wholly outside ends with zero
    // width or height.
    const int x0 = std::clamp(static_cast<int>(std::floor(a.x0)), 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(a.y0)), 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(a.x1)), 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(a.y1)), 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long box_area(const PixelBox& b) { return static_cast<long long>(b.w) * b.h; }

PixelBox box_union(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void merge_boxes(std::vector<PixelBox>& boxes) {
    constexpr std::size_t kMaxBoxes = 8;
    constexpr long long kSlack = 64 * 64;
    // Each merge restarts the scan, because the grown box may now suit one already passed over.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                const PixelBox u = box_union(boxes[i], boxes[j]);
                // Two 10x10 boxes at x 0 and 100 in one row merge: 1100 <= 200 + 4096.
                if (box_area(u) <= box_area(boxes[i]) + box_area(boxes[j]) + kSlack) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    if (boxes.size() > kMaxBoxes) {
        PixelBox all = boxes.front();
        for (const PixelBox& b : boxes) all = box_union(all, b);
        boxes.assign(1, all);
    }
}

} // namespace plat
