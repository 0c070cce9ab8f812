#pragma once
// Reads how a number was drawn from the pixels alone: where its dark ink lies,
// column by column. A fraction drawn as a child's book draws it has its
// numerator raised over its denominator, so the ink at its left stands higher
// than the ink at its right; figures written side by side ("3/4" as typed)
// share one line and stand level.
#include <algorithm>
#include <vector>

#include "platform/bitmap.h"
#include "platform/item.h"

namespace testing_support {

// How dark a pixel is, from 0 (white) to 1 (black), as the window shows it.
inline double darkness(std::uint32_t p) {
    return 1 - (0.2126 * plat::Bitmap::red(p) + 0.7152 * plat::Bitmap::green(p) + 0.0722 * plat::Bitmap::blue(p)) / 255.0;
}

struct InkColumns {
    int x0 = 0;                   // the first column of the box
    std::vector<double> weight;   // per column: how much ink
    std::vector<double> centre_y; // per column: the ink's mean row, where there is ink
    int top = 1 << 30, bottom = -1;
};

// The dark ink (text) in a box of a picture, whose fill is light.
inline InkColumns ink_columns(const plat::Bitmap& b, plat::Rect box) {
    InkColumns c;
    const int x0 = std::max(0, static_cast<int>(box.x)), x1 = std::min(b.width, static_cast<int>(box.x + box.w));
    const int y0 = std::max(0, static_cast<int>(box.y)), y1 = std::min(b.height, static_cast<int>(box.y + box.h));
    c.x0 = x0;
    for (int x = x0; x < x1; ++x) {
        double w = 0, wy = 0;
        for (int y = y0; y < y1; ++y) {
            const double ink = std::max(0.0, darkness(b.at(x, y)) - 0.5);
            if (ink <= 0) continue;
            w += ink;
            wy += ink * y;
            c.top = std::min(c.top, y);
            c.bottom = std::max(c.bottom, y);
        }
        c.weight.push_back(w);
        c.centre_y.push_back(w > 0 ? wy / w : 0);
    }
    return c;
}

// Runs of columns with ink, left to right, as [first, last] column indexes.
inline std::vector<std::pair<int, int>> ink_runs(const InkColumns& c) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < static_cast<int>(c.weight.size()); ++i) {
        if (c.weight[static_cast<std::size_t>(i)] <= 0) continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.push_back({i, i});
    }
    return runs;
}

// How much higher the ink of the first third of the columns [from, to] stands
// than that of the last third, as a share of the whole ink's height: about 0
// for figures on one line, clearly above 0 for a numerator over a denominator.
inline double raise_of_left_over_right(const InkColumns& c, int from, int to) {
    const int third = std::max(1, (to - from + 1) / 3);
    auto mean_row = [&](int a, int b) {
        double w = 0, wy = 0;
        for (int i = a; i <= b; ++i) {
            const auto k = static_cast<std::size_t>(i);
            w += c.weight[k];
            wy += c.weight[k] * c.centre_y[k];
        }
        return w > 0 ? wy / w : 0;
    };
    const double height = std::max(1, c.bottom - c.top + 1);
    return (mean_row(to - third + 1, to) - mean_row(from, from + third - 1)) / height;
}

} // namespace testing_support
