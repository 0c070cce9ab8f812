#include <gtest/gtest.h>

#include "artwork/figures.h"
#include "artwork/palette.h"
#include "tests/platform/mini_stage.h"

namespace {

using platform_tests::item;
using platform_tests::MiniStage;

// Draws the figure of `spec` alone into a box of the given size at the origin.
plat::Bitmap draw_figure(const char* spec, double w, double h) {
    MiniStage s;
    plat::Face face;
    face.shape = plat::Shape::None;
    face.drawing = artwork::figure_drawing(spec);
    EXPECT_TRUE(face.drawing) << spec;
    s.rt.looks.add("figure", plat::Look{{face}});
    s.root_def->children.push_back(item("figure", {0, 0, w, h}, "figure"));
    s.build();
    return s.draw();
}

bool dark(const plat::Bitmap& b, double x, double y) {
    const auto p = b.at(static_cast<int>(x), static_cast<int>(y));
    return plat::Bitmap::alpha(p) > 200 && plat::Bitmap::red(p) < 80 && plat::Bitmap::green(p) < 80;
}

bool orange(const plat::Bitmap& b, double x, double y) {
    const auto p = b.at(static_cast<int>(x), static_cast<int>(y));
    return plat::Bitmap::alpha(p) > 200 && plat::Bitmap::red(p) > 200 && plat::Bitmap::green(p) > 120 &&
           plat::Bitmap::green(p) < 190 && plat::Bitmap::blue(p) < 60;
}

int inked(const plat::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += plat::Bitmap::alpha(b.at(x, y)) > 100;
    return n;
}

} // namespace

TEST(Figures, KnownKindsWithFittingArgumentsOnly) {
    for (const char* good : {"rect 6 4", "square 5", "triangle 3 4 5", "angle 90", "angle 180", "polygon 6", "clock 3 45",
                             "clock 12 0", "ruler 7", "ruler 2 8.5", "scale 5 3.5", "  clock   10 30  "})
        EXPECT_TRUE(artwork::figure_drawing(good)) << good;
    for (const char* bad : {"", "hexagon 6", "rect 6", "rect 6 4 2", "rect 6 x", "rect -6 4", "square 0",
                            "triangle 1 2 5", "triangle 3 4", "angle 0", "angle 200", "polygon 2", "polygon 6.5",
                            "clock 3 60", "clock 3.5 0", "clock 24 0", "ruler 5 3", "ruler 2 8.3", "ruler 1 2 3", "scale 5 6",
                            "scale 0 0", "clock 3 45abc"})
        EXPECT_FALSE(artwork::figure_drawing(bad)) << '"' << bad << '"';
}

// The clock's face is laid out in a 300 by 300 space, its centre in the
// middle; drawn in a box of that size, one unit is one pixel.
TEST(Figures, ClockHandsPointAtTheTime) {
    constexpr double c = 150;
    const plat::Bitmap half_past_three = draw_figure("clock 3 30", 300, 300);
    EXPECT_TRUE(dark(half_past_three, c, c + 70));  // the minute hand, straight down
    EXPECT_FALSE(dark(half_past_three, c, c - 70)); // nothing straight up
    // The hour hand half way from 3 to 4, on the right.
    EXPECT_TRUE(dark(half_past_three, c + 45 * 0.966, c + 45 * 0.259));
    EXPECT_FALSE(dark(half_past_three, c - 45 * 0.966, c + 45 * 0.259));

    const plat::Bitmap quarter_to_ten = draw_figure("clock 9 45", 300, 300);
    EXPECT_TRUE(dark(quarter_to_ten, c - 70, c));  // minutes at 9
    EXPECT_FALSE(dark(quarter_to_ten, c + 70, c));
    EXPECT_TRUE(dark(quarter_to_ten, c - 45 * 0.924, c - 45 * 0.383)); // hours three quarters of the way to 10
    EXPECT_FALSE(dark(quarter_to_ten, c + 45 * 0.924, c - 45 * 0.383));
}

// The ruler is 36 units a centimetre from 20 units in, the pencil lying on
// the band 42 to 68 units from the top: drawn at its own size it spans from
// mark `from` to mark `to`.
TEST(Figures, PencilSpansItsMarksOnTheRuler) {
    const plat::Bitmap b = draw_figure("ruler 2 8.5", 400, 164);
    auto x = [](double cm) { return 20 + cm * 36; };
    for (double cm : {2.1, 5.0, 8.0}) EXPECT_TRUE(orange(b, x(cm), 55)) << cm;
    for (double cm : {1.8, 8.7, 9.5}) EXPECT_FALSE(orange(b, x(cm), 55)) << cm;
    // The scale itself: a centimetre mark at 5, none half way to 6 at full height.
    EXPECT_TRUE(dark(b, x(5), 100));
    EXPECT_FALSE(dark(b, x(5.25), 100));
}

// An acute angle opens up to the right of its point, an obtuse one back over it.
TEST(Figures, AngleOpensTheWayItsMeasureSays) {
    const plat::Bitmap acute = draw_figure("angle 40", 300, 300);
    const plat::Bitmap obtuse = draw_figure("angle 130", 300, 300);
    EXPECT_EQ(inked(acute, 0, 0, 60, 120), 0);
    EXPECT_GT(inked(acute, 180, 0, 300, 150), 100);
    EXPECT_GT(inked(obtuse, 0, 0, 60, 150), 100);
}
