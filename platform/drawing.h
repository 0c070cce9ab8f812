#pragma once
// A picture made of strokes, circles, arcs and labels, as plain data, for
// artwork that a single shape cannot show (a clock face, a ruler, a triangle
// with its sides named). Its marks are laid out in its own units, y down; it
// is drawn scaled to fit its item's box, centred, keeping its proportions.
#include <string>
#include <vector>

#include "platform/look.h"

namespace plat {

struct Point {
    double x = 0, y = 0;
};

struct Mark {
    enum class Kind { Path, Circle, Arc, Label };
    Kind kind = Kind::Path;
    // Path: its vertices. Circle, Arc: the centre. Label: the centre of the text.
    std::vector<Point> points;
    bool closed = false; // Path: back to its first vertex
    double radius = 0;   // Circle, Arc
    // Arc: from `start` to `end` degrees, counter-clockwise as seen on screen,
    // 0 pointing right (the way a protractor reads).
    double start = 0, end = 0;
    Color stroke{0, 0, 0, 1};
    double width = 2; // 0 draws no outline
    Color fill{0, 0, 0, 0};
    std::string text; // Label
    double font_size = 18;
    bool bold = false;
};

struct Drawing {
    double width = 100, height = 100; // the space the marks are laid out in
    std::vector<Mark> marks;
};

} // namespace plat
