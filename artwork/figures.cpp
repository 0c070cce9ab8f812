/*
 * Turns a short text such as "triangle 3 4 5" into a drawing made of paths, circles, arcs and
 * labels. One figure_drawing overload splits the line into a kind and its arguments; the other
 * parses the numbers and picks a builder. Each builder checks its values first and returns null
 * for a figure it will not draw, so callers must expect null. Plane shapes are built around a
 * handy origin and then moved and sized by fit(), while the clock, ruler and scale set their own
 * size.
 */
#include "artwork/figures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "artwork/palette.h"

namespace artwork {

namespace {

using plat::Drawing;
using plat::Mark;
using plat::Point;
namespace p = palette;

constexpr plat::Color kShapeFill{0.86, 0.92, 0.99, 1};
constexpr plat::Color kFace{1, 1, 1, 1};
constexpr plat::Color kRulerWood{1, 0.93, 0.70, 1};
constexpr plat::Color kNeedle = p::kWrong;
constexpr double kLabelSize = 22;
constexpr plat::Color kNone{0, 0, 0, 0};
// The leading space is part of the suffix, so it can be joined directly to the number as it was
// typed.
constexpr const char* kCentimetre = " سم";

// Accepts a string only if the whole of it is a number: "5" and "2.5" pass, while "5cm", " 5" and
// "" do not. from_chars also reads "inf" and "nan", which the isfinite test turns away, and it
// ignores the locale, so the decimal sign is a point.
std::optional<double> number(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// All or nothing: a wrong count or one bad argument gives nullopt. A caller that gets a value may
// therefore index both the numbers and the original texts up to `count`.
std::optional<std::vector<double>> numbers(const std::vector<std::string>& args, std::size_t count) {
    if (args.size() != count) return std::nullopt;
    std::vector<double> out;
    for (const std::string& a : args) {
        auto v = number(a);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// Checked before a value is cast to int. Applied to a doubled value it tests for half steps: 2.5 *
// 2 = 5 passes, 2.3 * 2 = 4.6 does not.
bool whole(double v) { return std::floor(v) == v; }

double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A point at `length` from `c`, `degrees` clockwise from straight up (a clock's way).
Point clockwise(Point c, double degrees, double length) {
    // y grows downwards, hence the minus before the cosine. From (150, 150) with length 100, 0
    // degrees gives (150, 50) and 90 degrees gives (250, 150).
    return {c.x + length * std::sin(rad(degrees)), c.y - length * std::cos(rad(degrees))};
}

Mark path(std::vector<Point> points, plat::Color stroke, double width, bool closed = false, plat::Color fill = kNone) {
    Mark m;
    m.kind = Mark::Kind::Path;
    m.points = std::move(points);
    m.stroke = stroke;
    m.width = width;
    m.closed = closed;
    m.fill = fill;
    return m;
}

Mark circle(Point c, double r, plat::Color stroke, double width, plat::Color fill = kNone) {
    Mark m;
    m.kind = Mark::Kind::Circle;
    m.points = {c};
    m.radius = r;
    m.stroke = stroke;
    m.width = width;
    m.fill = fill;
    return m;
}

Mark label(Point c, std::string text, double size = kLabelSize, plat::Color ink = p::kInk, bool bold = false) {
    Mark m;
    m.kind = Mark::Kind::Label;
    m.points = {c};
    m.text = std::move(text);
    m.font_size = size;
    m.stroke = ink;
    m.bold = bold;
    return m;
}

// Moves the marks so that they, with a margin, fill the drawing's space. Labels
// count with a generous guess at their size, as their width is known only once
// shaped.
void fit(Drawing& d, double margin) {
    // The limits start inside out so that the first point replaces them all. If there are no marks
    // they stay that way, and the test after the loop returns without touching the size.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto add = [&](double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    };
    for (const Mark& m : d.marks) {
        for (const Point& pt : m.points) {
            double rx = m.width / 2, ry = m.width / 2;
            // Circles and arcs store just their centre, so the radius has to be added. An arc is
            // counted as a full circle, even where part of it is not drawn.
            if (m.kind == Mark::Kind::Circle || m.kind == Mark::Kind::Arc) rx = ry = m.radius + m.width / 2;
            if (m.kind == Mark::Kind::Label) {
                // size() counts bytes, and an Arabic letter takes two in UTF-8, so half of it
                // stands for the letters. "5 سم" has 6 bytes: 6 / 2 + 1 = 4, and 0.32 * 22 * 4
                // gives about 28 to each side of the centre.
                rx = 0.32 * m.font_size * static_cast<double>(m.text.size() / 2 + 1);
                ry = 0.8 * m.font_size;
            }
            add(pt.x - rx, pt.y - ry);
            add(pt.x + rx, pt.y + ry);
        }
    }
    if (x1 < x0) return;
    for (Mark& m : d.marks)
        for (Point& pt : m.points) {
            // Puts the leftmost edge at `margin`: with x0 = -30 and a margin of 8, each point
            // moves right by 38. Nothing is scaled, so radii and font sizes remain valid.
            pt.x += margin - x0;
            pt.y += margin - y0;
        }
    d.width = x1 - x0 + 2 * margin;
    d.height = y1 - y0 + 2 * margin;
}

// A side's label, set off from the side's middle away from the shape's centre.
Mark side_label(Point a, Point b, Point centre, const std::string& text) {
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // This is the side turned by a quarter, which may point into the shape. The dot product with
    // the line from the centre to the middle tells, and a negative one flips it. For a rectangle's
    // right side, taken downwards, it starts as (-1, 0) and becomes (1, 0).
    double nx = -(b.y - a.y), ny = b.x - a.x;
    const double len = std::hypot(nx, ny);
    if (len > 0) {
        nx /= len;
        ny /= len;
    }
    if (nx * (mid.x - centre.x) + ny * (mid.y - centre.y) < 0) {
        nx = -nx;
        ny = -ny;
    }
    // Text is wider than tall: a side label clears a steep side by more.
    const double off = 26 + 20 * std::abs(nx);
    // The distance is 26 for a level side, where nx is 0, and 46 for an upright one, where it is
    // 1.
    return label({mid.x + nx * off, mid.y + ny * off}, text);
}

// A short stroke across the middle of a side, the mark of equal sides.
Mark side_tick(Point a, Point b) {
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    double nx = -(b.y - a.y), ny = b.x - a.x;
    // The ends must differ, as the direction is divided by this length. The tick reaches 9 to each
    // side of the middle.
    const double len = std::hypot(nx, ny);
    nx = nx / len * 9;
    ny = ny / len * 9;
    return path({{mid.x - nx, mid.y - ny}, {mid.x + nx, mid.y + ny}}, p::kInk, 3);
}

// The small square that marks a right angle at `v` between the directions to `a` and `b`.
Mark right_angle_mark(Point v, Point a, Point b, double size) {
    // Shortens the direction from v to `size`; `to` must not coincide with v.
    auto unit = [&](Point to) {
        const double dx = to.x - v.x, dy = to.y - v.y, len = std::hypot(dx, dy);
        return Point{dx / len * size, dy / len * size};
    };
    const Point u = unit(a), w = unit(b);
    // Three corners of the small square are enough, since the fourth is v itself and the figure's
    // own sides close it.
    return path({{v.x + u.x, v.y + u.y}, {v.x + u.x + w.x, v.y + u.y + w.y}, {v.x + w.x, v.y + w.y}}, p::kInk, 2.5);
}

std::shared_ptr<const Drawing> rectangle(double length, double width, const std::string& length_text,
                                         const std::string& width_text, bool square) {
    // The sign tests come first because the ratio divides by the shorter side. Shapes longer than
    // 8 to 1 are refused as too thin: 40 by 5 is drawn, 41 by 5 is not.
    if (length <= 0 || width <= 0 || std::max(length, width) / std::min(length, width) > 8) return nullptr;
    // Scales the longer side to a fixed length, so the drawing shows proportions and not true
    // size. 10 by 5 gives s = 22 and a shape of 220 by 110.
    const double s = (square ? 180 : 220) / std::max(length, width);
    const double w = length * s, h = width * s;
    // Clockwise from the top left. The labels below rely on this order: 3 to 2 is the bottom side
    // and 1 to 2 the right one.
    const std::vector<Point> corners{{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Point centre{w / 2, h / 2};
    auto d = std::make_shared<Drawing>();
    d->marks.push_back(path(corners, p::kPrimary, 4, true, kShapeFill));
    d->marks.push_back(side_label(corners[3], corners[2], centre, length_text + kCentimetre));
    if (square) {
        // Ticks on all four sides say that they are equal, so one label is enough. The modulo
        // joins the last corner to the first.
        for (std::size_t i = 0; i < 4; ++i) d->marks.push_back(side_tick(corners[i], corners[(i + 1) % 4]));
    } else {
        d->marks.push_back(side_label(corners[1], corners[2], centre, width_text + kCentimetre));
    }
    // Runs last, because the labels lie outside the corners and must count towards the size.
    fit(*d, 8);
    return d;
}

std::shared_ptr<const Drawing> triangle(const std::vector<double>& v, const std::vector<std::string>& text) {
    const double a = v[0], b = v[1], c = v[2]; // a from the right end of the base, b from the left
    // Two sides must together be longer than the third. A flat triangle such as 1 2 3 is refused
    // too, as the scale below divides by the height.
    if (a <= 0 || b <= 0 || c <= 0 || a + b <= c || a + c <= b || b + c <= a) return nullptr;
    // The law of cosines gives the top's distance from the base's left end. Sides 3 4 5 give x =
    // (16 + 25 - 9) / 10 = 3.2 and y = 2.4. With an obtuse angle at the base, x falls below 0 or
    // beyond c, so the width below is measured from the outermost points.
    const double x = (b * b + c * c - a * a) / (2 * c);
    // max() stops a tiny negative from rounding from reaching the square root.
    const double y = std::sqrt(std::max(0.0, b * b - x * x));
    // The tighter limit wins: for 3 4 5 the width allows 240 / 5 = 48 and the height 190 / 2.4 =
    // 79, so s is 48.
    const double s = std::min(240 / (std::max(c, x) - std::min(0.0, x)), 190 / y);
    const Point l{0, y * s}, r{c * s, y * s}, top{x * s, 0};
    const Point centre{(l.x + r.x + top.x) / 3, (l.y + r.y + top.y) / 3};
    auto d = std::make_shared<Drawing>();
    d->marks.push_back(path({l, r, top}, p::kPrimary, 4, true, kShapeFill));
    d->marks.push_back(side_label(r, top, centre, text[0] + kCentimetre));
    d->marks.push_back(side_label(l, top, centre, text[1] + kCentimetre));
    d->marks.push_back(side_label(l, r, centre, text[2] + kCentimetre));
    // Exact whole sides that meet Pythagoras' rule make a right angle; mark it.
    auto right = [](double p1, double p2, double hyp) { return p1 * p1 + p2 * p2 == hyp * hyp; };
    // The mark goes where the two shorter sides meet: the top if c is the longest, the left end if
    // a is, the right end if b is. Sides 3 4 5 mark the top.
    if (right(a, b, c)) d->marks.push_back(right_angle_mark(top, l, r, 14));
    if (right(b, c, a)) d->marks.push_back(right_angle_mark(l, r, top, 14));
    if (right(a, c, b)) d->marks.push_back(right_angle_mark(r, l, top, 14));
    fit(*d, 8);
    return d;
}

std::shared_ptr<const Drawing> angle(double degrees) {
    if (degrees <= 0 || degrees > 180) return nullptr;
    constexpr double kRay = 200;
    const Point v{0, 0};
    const Point a{kRay, 0};
    // The second ray opens upwards from the one to the right, so the sine is negated. 60 degrees
    // puts its end near (100, -173).
    const Point b{kRay * std::cos(rad(degrees)), -kRay * std::sin(rad(degrees))};
    auto d = std::make_shared<Drawing>();
    // A right angle gets the square mark in place of the arc.
    if (degrees == 90) {
        d->marks.push_back(right_angle_mark(v, a, b, 30));
    } else {
        Mark arc;
        arc.kind = Mark::Kind::Arc;
        arc.points = {v};
        arc.radius = 40;
        arc.start = 0;
        arc.end = degrees;
        arc.stroke = p::kAccent;
        arc.width = 4;
        d->marks.push_back(arc);
    }
    d->marks.push_back(path({a, v, b}, p::kPrimary, 5));
    d->marks.push_back(circle(v, 5, p::kInk, 0, p::kInk));
    fit(*d, 10);
    return d;
}

std::shared_ptr<const Drawing> polygon(double sides) {
    // Whole is tested before the cast, so 4.5 is refused and not cut to 4.
    if (!whole(sides) || sides < 3 || sides > 12) return nullptr;
    const int n = static_cast<int>(sides);
    const Point c{0, 0};
    std::vector<Point> corners;
    // The first corner points straight up and the rest follow clockwise at equal steps, so four
    // sides stand on a corner like a diamond. 360.0 keeps the division from being cut to an
    // integer: seven sides step by about 51.4 degrees.
    for (int i = 0; i < n; ++i) corners.push_back(clockwise(c, 360.0 * i / n, 120));
    auto d = std::make_shared<Drawing>();
    d->marks.push_back(path(corners, p::kPrimary, 4, true, kShapeFill));
    for (const Point& pt : corners) d->marks.push_back(circle(pt, 5, p::kInk, 0, p::kInk));
    fit(*d, 8);
    return d;
}

std::shared_ptr<const Drawing> clock(double hour, double minute) {
    if (!whole(hour) || !whole(minute) || hour < 0 || hour > 23 || minute < 0 || minute > 59) return nullptr;
    const Point c{150, 150};
    constexpr double kRim = 136;
    auto d = std::make_shared<Drawing>();
    d->width = d->height = 300;
    d->marks.push_back(circle(c, kRim, p::kPrimary, 6, kFace));
    // One stroke a minute, 6 degrees apart; each fifth is longer and thicker.
    for (int i = 0; i < 60; ++i) {
        const bool hour_mark = i % 5 == 0;
        d->marks.push_back(path({clockwise(c, i * 6.0, kRim - (hour_mark ? 16 : 8)), clockwise(c, i * 6.0, kRim - 3)},
                                p::kInk, hour_mark ? 3.5 : 1.5));
    }
    for (int n = 1; n <= 12; ++n) d->marks.push_back(label(clockwise(c, n * 30.0, kRim - 36), std::to_string(n), 24, p::kInk, true));
    // The hour hand moves on with the minutes, and hours past noon wrap round. 15:30 gives 3 + 0.5
    // = 3.5, so it stands at 105 degrees while the minute hand is at 180.
    const double h = std::fmod(hour, 12.0) + minute / 60.0;
    d->marks.push_back(path({c, clockwise(c, h * 30.0, 64)}, p::kInk, 9));
    d->marks.push_back(path({c, clockwise(c, minute * 6.0, 100)}, p::kInk, 5));
    d->marks.push_back(circle(c, 8, p::kInk, 0, p::kAccent));
    return d;
}

std::shared_ptr<const Drawing> ruler(double from, double to) {
    // Ends must lie on the ruler's half-centimetre marks, from 0 to 20, with `to` beyond `from`.
    if (from < 0 || to <= from || to > 20 || !whole(from * 2) || !whole(to * 2)) return nullptr;
    // At least 10 cm, and at least one centimetre past the pencil: an end at 7 gives 10, an end at
    // 12.5 gives 13 + 1 = 14.
    const int length = std::max(10, static_cast<int>(std::ceil(to)) + 1);
    constexpr double kCm = 36, kLeft = 20, kRulerTop = 90, kRulerHeight = 64;
    auto x = [&](double cm) { return kLeft + cm * kCm; };
    auto d = std::make_shared<Drawing>();
    d->width = x(length) + kLeft;
    d->height = kRulerTop + kRulerHeight + 10;
    d->marks.push_back(path({{x(0) - 12, kRulerTop}, {x(length) + 12, kRulerTop}, {x(length) + 12, kRulerTop + kRulerHeight},
                             {x(0) - 12, kRulerTop + kRulerHeight}},
                            {0.70, 0.55, 0.25, 1}, 2, true, kRulerWood));
    // Counts half centimetres as integers, so the choice between long and short marks is exact.
    for (int half = 0; half <= 2 * length; ++half) {
        const double cm = half / 2.0;
        const bool at_cm = half % 2 == 0;
        d->marks.push_back(path({{x(cm), kRulerTop}, {x(cm), kRulerTop + (at_cm ? 20 : 11)}}, p::kInk, at_cm ? 2.5 : 1.5));
        if (at_cm) d->marks.push_back(label({x(cm), kRulerTop + 40}, std::to_string(half / 2), 20));
    }
    // The pencil lies just above the ruler, its tip at `to`; thin lines carry
    // both of its ends down onto the scale.
    constexpr double kPencilTop = 42, kPencilBottom = 68, kTip = 22;
    const double mid = (kPencilTop + kPencilBottom) / 2;
    d->marks.push_back(path({{x(from), kPencilTop}, {x(to) - kTip, kPencilTop}, {x(to), mid}, {x(to) - kTip, kPencilBottom},
                             {x(from), kPencilBottom}},
                            {0.55, 0.35, 0.0, 1}, 2, true, p::kAccent));
    // The line at the tip starts halfway up the pencil, where its point is, and the other at the
    // pencil's lower edge.
    for (double end : {from, to})
        d->marks.push_back(path({{x(end), end == to ? mid : kPencilBottom}, {x(end), kRulerTop}}, p::kMutedInk, 1.5));
    return d;
}

std::shared_ptr<const Drawing> dial_scale(double max, double value) {
    // `max` must be whole because it sets the number of marks; `value` may fall between them.
    if (!whole(max) || max < 1 || max > 20 || value < 0 || value > max) return nullptr;
    const Point c{150, 160};
    constexpr double kRim = 125, kSweep = 270;
    // Spreads 0 to max over 270 degrees, from -135 to 135. On a scale to 10, 5 points straight up
    // and 2.5 stands at -67.5. The quarter left free at the bottom holds the unit, clear of
    // numbers and needle.
    auto at = [&](double v) { return -kSweep / 2 + kSweep * v / max; }; // degrees clockwise from up
    auto d = std::make_shared<Drawing>();
    d->width = 300;
    d->height = 310;
    d->marks.push_back(path({{40, 150}, {260, 150}, {280, 300}, {20, 300}}, p::kMutedInk, 3, true, {0.85, 0.87, 0.90, 1}));
    d->marks.push_back(circle(c, kRim + 8, p::kPrimary, 6, kFace));
    const int halves = static_cast<int>(max) * 2;
    for (int i = 0; i <= halves; ++i) {
        const bool whole_mark = i % 2 == 0;
        d->marks.push_back(path({clockwise(c, at(i / 2.0), kRim - (whole_mark ? 20 : 11)), clockwise(c, at(i / 2.0), kRim - 2)},
                                p::kInk, whole_mark ? 3.5 : 2));
        if (whole_mark) d->marks.push_back(label(clockwise(c, at(i / 2.0), kRim - 42), std::to_string(i / 2), 22, p::kInk, true));
    }
    d->marks.push_back(label({c.x, c.y + 60}, "كغ", 22, p::kMutedInk, true));
    d->marks.push_back(path({c, clockwise(c, at(value), kRim - 14)}, kNeedle, 5));
    d->marks.push_back(circle(c, 9, kNeedle, 0, kNeedle));
    return d;
}

} // namespace

// An unknown kind, a wrong number of arguments, unreadable numbers and values a builder refuses
// all end in null. args is indexed only after n() has confirmed the count.
std::shared_ptr<const plat::Drawing> figure_drawing(std::string_view kind, const std::vector<std::string>& args) {
    auto n = [&](std::size_t count) { return numbers(args, count); };
    if (kind == "rect") {
        if (auto v = n(2)) return rectangle((*v)[0], (*v)[1], args[0], args[1], false);
    } else if (kind == "square") {
        // One value serves as both sides, and `true` selects the equal-side ticks. The label uses
        // the argument as typed, so "5.0" is not rewritten.
        if (auto v = n(1)) return rectangle((*v)[0], (*v)[0], args[0], args[0], true);
    } else if (kind == "triangle") {
        if (auto v = n(3)) return triangle(*v, args);
    } else if (kind == "angle") {
        if (auto v = n(1)) return angle((*v)[0]);
    } else if (kind == "polygon") {
        if (auto v = n(1)) return polygon((*v)[0]);
    } else if (kind == "clock") {
        if (auto v = n(2)) return clock((*v)[0], (*v)[1]);
    } else if (kind == "ruler") {
        // A lone number measures from 0 and two give both ends. The counts exclude each other, so
        // at most one of these tests succeeds.
        if (auto v = n(1)) return ruler(0, (*v)[0]);
        if (auto v = n(2)) return ruler((*v)[0], (*v)[1]);
    } else if (kind == "scale") {
        if (auto v = n(2)) return dial_scale((*v)[0], (*v)[1]);
    }
    return nullptr;
}

// Splits at spaces only; runs of them count as one, and a tab stays part of its word. An empty or
// blank line gives null.
std::shared_ptr<const plat::Drawing> figure_drawing(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        // Spaces at the end of the line leave i equal to start, and this test drops the empty
        // word.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    if (words.empty()) return nullptr;
    // A copy, since the erase below shifts the arguments down over the first word.
    const std::string kind = words.front();
    words.erase(words.begin());
    return figure_drawing(kind, words);
}

} // namespace artwork
