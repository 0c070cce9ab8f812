#include <gtest/gtest.h>

#include <cmath>

#include "harness/fraction_ink.h"
#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::clip;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

struct Pixel {
    int a, r, g, b;
};
Pixel px(const Bitmap& b, int x, int y) {
    const auto p = b.at(x, y);
    return {Bitmap::alpha(p), Bitmap::red(p), Bitmap::green(p), Bitmap::blue(p)};
}

// The box around every pixel with ink in the given area, or empty.
struct InkBox {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};
InkBox ink_box(const Bitmap& b, int x0, int y0, int x1, int y1) {
    InkBox box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Bitmap::alpha(b.at(x, y)) > 40) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    return box;
}

// How far apart two inked areas of the same size look, from 0 (the same) up.
double ink_difference(const Bitmap& a, int ax, int ay, const Bitmap& b, int bx, int by, int w, int h) {
    double diff = 0, ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int pa = Bitmap::alpha(a.at(ax + x, ay + y)), pb = Bitmap::alpha(b.at(bx + x, by + y));
            diff += std::abs(pa - pb);
            ink += pb;
        }
    return ink > 0 ? diff / ink : 1;
}

ItemDef text_item(std::string name, Rect box, std::string text) {
    ItemDef d = item(std::move(name), box, "ink");
    d.text_field = true;
    d.text = std::move(text);
    return d;
}

} // namespace

TEST(Drawing, ShownItemsInTheirCurrentLook) {
    MiniStage s;
    s.root_def->children.push_back(item("plain", {0, 0, 100, 100}));
    s.root_def->children.push_back(item("hidden", {100, 0, 100, 100}));
    s.root_def->children.back().visible = false;
    s.root_def->children.push_back(item("disabled", {200, 0, 100, 100}));
    ItemDef two = item("two", {300, 0, 100, 100}, "two");
    two.frames = 2;
    s.root_def->children.push_back(two);
    s.root_def->children.push_back(item("half", {400, 0, 100, 100}));
    s.root_def->children.push_back(item("zoomed", {500, 0, 100, 100}));
    s.root_def->children.push_back(item("stretched", {600, 0, 100, 100}));
    s.root_def->children.push_back(item("stretched_left", {700, 0, 100, 100}));
    s.root_def->children.back().stretch_from = StretchFrom::Right;
    s.root_def->children.push_back(item("meter", {800, 0, 100, 100}, "meter"));
    s.rt.looks.add("meter", Look{{Face{.shape = Shape::Rect, .fill = {0, 0, 1, 1}, .progress = 0.25,
                                       .track = {1, 0, 0, 1}, .fill_from = Side::Right}}});
    s.build();
    s.at("disabled")->set_pointer_enabled(false);
    s.at("two")->goto_and_stop(2);
    s.at("half")->set_alpha(0.5);
    s.at("zoomed")->set_scale(0.5);    // about the centre: 525..575
    s.at("stretched")->set_scale_x(0.5); // from the left edge: 600..650
    s.at("stretched_left")->set_scale_x(0.25); // towards the right edge: 775..800
    const Bitmap b = s.draw();

    EXPECT_EQ(px(b, 50, 50).r, 255);
    EXPECT_EQ(px(b, 150, 50).a, 0);
    EXPECT_EQ(px(b, 250, 50).r, 255);
    EXPECT_EQ(px(b, 350, 50).g, 255);
    EXPECT_EQ(px(b, 350, 50).r, 0);
    EXPECT_NEAR(px(b, 450, 50).a, 128, 2);
    EXPECT_EQ(px(b, 510, 50).a, 0);
    EXPECT_EQ(px(b, 530, 50).a, 255);
    EXPECT_EQ(px(b, 530, 20).a, 0);
    EXPECT_EQ(px(b, 640, 50).a, 255);
    EXPECT_EQ(px(b, 660, 50).a, 0);
    EXPECT_EQ(px(b, 770, 50).a, 0);
    EXPECT_EQ(px(b, 780, 50).a, 255);
    EXPECT_EQ(px(b, 795, 50).a, 255);
    // A meter a quarter full fills its right end and shows its track on the left.
    EXPECT_EQ(px(b, 870, 50).r, 255);
    EXPECT_EQ(px(b, 880, 50).b, 255);
    EXPECT_EQ(px(b, 880, 50).r, 0);
    EXPECT_EQ(px(b, 50, 300).a, 0); // nothing there
    EXPECT_EQ(px(b, 1279, 767).a, 0);
}

// An item flattened to nothing (as at the start of a zoom) must not stop the
// items after it from being drawn.
TEST(Drawing, FlattenedItemLeavesTheRestDrawn) {
    for (bool horizontal : {false, true}) {
        MiniStage s;
        s.root_def->children.push_back(item("flat", {0, 0, 100, 100}));
        s.root_def->children.push_back(item("after", {200, 0, 100, 100}, "blue"));
        s.build();
        if (horizontal)
            s.at("flat")->set_scale_x(0);
        else
            s.at("flat")->set_scale(0);
        const Bitmap b = s.draw();
        EXPECT_EQ(px(b, 50, 50).a, 0);
        EXPECT_EQ(px(b, 250, 50).b, 255);
    }
}

// A translucent clip is blended as a whole: its overlapping children do not
// show through each other, and children outside its own box still draw.
TEST(Drawing, TranslucentClipBlendsAsAWhole) {
    MiniStage s;
    auto d = std::make_shared<ClipDef>();
    d->children.push_back(item("under", {0, 0, 100, 100}));
    d->children.push_back(item("over", {50, 0, 100, 100}, "blue"));
    d->children.push_back(item("outside", {300, 0, 50, 50}));
    s.root_def->children.push_back(clip("group", {100, 100, 100, 100}, d, ""));
    s.build();
    s.at("group")->set_alpha(0.5);
    const Bitmap b = s.draw();
    const Pixel overlap = px(b, 175, 150);
    EXPECT_NEAR(overlap.a, 128, 2);
    EXPECT_NEAR(overlap.b, 128, 2);
    EXPECT_EQ(overlap.r, 0);
    EXPECT_NEAR(px(b, 125, 150).r, 128, 2);
    EXPECT_NEAR(px(b, 425, 125).a, 128, 2);
}

// Arabic text lays out right to left: "start" is the right edge; Latin text
// starts at the left.
TEST(Drawing, ArabicStartsAtTheRightLatinAtTheLeft) {
    MiniStage s;
    s.root_def->children.push_back(text_item("ar", {100, 100, 600, 60}, "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645"));
    s.root_def->children.push_back(text_item("en", {100, 200, 600, 60}, "Hello"));
    s.build();
    const Bitmap b = s.draw();
    const InkBox ar = ink_box(b, 100, 100, 700, 160), en = ink_box(b, 100, 200, 700, 260);
    ASSERT_FALSE(ar.empty());
    ASSERT_FALSE(en.empty());
    EXPECT_GT(ar.x0, 400);
    EXPECT_GT(ar.x1, 680);
    EXPECT_LT(en.x0, 110);
    EXPECT_LT(en.x1, 300);
}

// A clock inside Arabic text keeps its digits in reading order: its picture
// matches the clock drawn on its own, and not the clock reversed.
TEST(Drawing, ClockStaysLeftToRightInsideArabic) {
    MiniStage s;
    s.root_def->children.push_back(text_item("mixed", {100, 100, 600, 80}, "\u0627\u0644\u0648\u0642\u062A 29:59"));
    s.root_def->children.push_back(text_item("clock", {100, 300, 600, 80}, "29:59"));
    s.root_def->children.push_back(text_item("reversed", {100, 500, 600, 80}, "95:92"));
    s.build();
    const Bitmap b = s.draw();
    const InkBox clock = ink_box(b, 100, 300, 700, 380);
    const InkBox reversed = ink_box(b, 100, 500, 700, 580);
    ASSERT_FALSE(clock.empty());
    const int w = clock.x1 - clock.x0, h = clock.y1 - clock.y0;
    // In a right-to-left line the clock is the leftmost ink.
    const InkBox mixed_all = ink_box(b, 100, 100, 700, 180);
    ASSERT_FALSE(mixed_all.empty());
    const InkBox digits = ink_box(b, mixed_all.x0, 100, mixed_all.x0 + w, 180);
    const double same = ink_difference(b, digits.x0, digits.y0, b, clock.x0, clock.y0, w, h);
    const double other = ink_difference(b, reversed.x0, reversed.y0, b, clock.x0, clock.y0, w, h);
    EXPECT_LT(same, 0.25);
    EXPECT_GT(other, 0.5); // the check tells the two orders apart
    EXPECT_GT(mixed_all.x1, 650); // and the Arabic word stands at the right edge
}

// A fraction typed as "3/4" is drawn with its numerator raised over its
// denominator; a slash with blanks beside it, or inside a longer number, is
// left as typed, its figures level. The whole part of a mixed number stands
// close to its fraction, nearer than a figure's width.
TEST(Drawing, FractionsStandAsNumeratorOverDenominator) {
    using testing_support::ink_columns;
    using testing_support::ink_runs;
    using testing_support::raise_of_left_over_right;
    struct Case {
        const char* text;
        bool fraction;
    } cases[] = {{"3/4", true}, {"12/100", true}, {"3 / 14", false}, {"1/2/3", false}, {"0.5/2", false}, {"34", false}};
    MiniStage s;
    s.rt.looks.add("paper", Look{{Face{.shape = Shape::Rect, .fill = {1, 1, 1, 1}}}});
    s.root_def->children.push_back(item("paper", {0, 0, 1280, 768}, "paper"));
    int y = 20;
    for (const Case& c : cases) {
        s.root_def->children.push_back(text_item(c.text, {100, double(y), 600, 80}, c.text));
        y += 90;
    }
    s.root_def->children.push_back(text_item("mixed", {100, double(y), 600, 80}, "2\u202F1/4"));
    s.build();
    const Bitmap b = s.draw();
    y = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto ink = ink_columns(b, {100, double(y), 600, 80});
        const auto runs = ink_runs(ink);
        ASSERT_FALSE(runs.empty());
        const double raise = raise_of_left_over_right(ink, runs.front().first, runs.back().second);
        if (c.fraction)
            EXPECT_GT(raise, 0.12);
        else
            EXPECT_LT(std::abs(raise), 0.06);
        y += 90;
    }
    const auto ink = ink_columns(b, {100, double(y), 600, 80});
    const auto runs = ink_runs(ink);
    ASSERT_GE(runs.size(), 2u);
    const int whole = runs[0].second - runs[0].first + 1;
    EXPECT_LT(runs[1].first - runs[0].second - 1, whole) << "the whole part stands far from its fraction";
    EXPECT_GT(raise_of_left_over_right(ink, runs[1].first, runs.back().second), 0.12);
}
