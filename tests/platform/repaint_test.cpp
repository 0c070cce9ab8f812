// The window's painter: it redraws only what changed, and its bitmap always
// equals a full drawing of the same moment; shaped texts stay within a budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/drawing.h"
#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::clip;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

ItemDef text_item(std::string name, Rect box, std::string text, std::string look = "ink") {
    ItemDef d = item(std::move(name), box, std::move(look));
    d.text_field = true;
    d.text = std::move(text);
    return d;
}

// The first pixel where two bitmaps differ, as "x,y", or empty when equal.
std::string first_difference(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return "size";
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

long long pixels_in(const std::vector<PixelBox>& boxes) {
    long long n = 0;
    for (const PixelBox& b : boxes) n += static_cast<long long>(b.w) * b.h;
    return n;
}

// A scene with the kinds of items whose changes leave pixels behind: a text, a
// clip with children, a translucent group, a stroked panel, a bar.
struct Scene : MiniStage {
    Scene() {
        rt.looks.add("panel", Look{{Face{.fill = {1, 1, 1, 1}, .stroke = {0, 0, 0.5, 1}, .stroke_width = 6, .radius = 12}}});
        rt.looks.add("bar", Look{{Face{.fill = {0.2, 0.6, 0.3, 1}, .radius = 5}}});
        auto figure = std::make_shared<Drawing>();
        figure->marks.push_back(Mark{.kind = Mark::Kind::Circle, .points = {{50, 50}}, .radius = 40, .width = 3});
        figure->marks.push_back(Mark{.kind = Mark::Kind::Path, .points = {{0, 100}, {50, 0}, {100, 100}}, .closed = true, .width = 5});
        figure->marks.push_back(Mark{.kind = Mark::Kind::Label, .points = {{50, 104}}, .text = "A long label", .font_size = 14});
        rt.looks.add("figure", Look{{Face{.shape = Shape::None, .drawing = figure}}});
        root_def->children.push_back(item("back", {0, 0, 1280, 768}, "blue"));
        root_def->children.push_back(text_item("label", {100, 40, 400, 60}, "\u0627\u0644\u0648\u0642\u062A 29:59"));
        auto group = std::make_shared<ClipDef>();
        group->children.push_back(item("under", {0, 0, 120, 120}));
        group->children.push_back(item("over", {60, 40, 120, 120}, "panel"));
        group->children.push_back(text_item("caption", {0, 130, 200, 40}, "Caption"));
        root_def->children.push_back(clip("group", {600, 200, 200, 200}, group, ""));
        root_def->children.push_back(item("figure", {150, 120, 333, 271}, "figure"));
        root_def->children.push_back(item("panel", {200, 400, 300, 160}, "panel"));
        root_def->children.push_back(item("bar", {700, 600, 380, 24}, "bar"));
        root_def->children.push_back(item("rtl_bar", {700, 640, 380, 24}, "bar"));
        root_def->children.back().stretch_from = StretchFrom::Right;
        build();
    }
};

} // namespace

TEST(Repaint, EqualsAFullDrawingAfterEachKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"text grows", [](Scene& s) { s.at("label")->set_text("\u0627\u0644\u0648\u0642\u062A \u0627\u0644\u0645\u062A\u0628\u0642\u064A 9:05 Wide"); }},
        {"text shrinks", [](Scene& s) { s.at("label")->set_text("1"); }},
        {"moved far", [](Scene& s) { s.at("panel")->set_x(900); }},
        {"moved by a fraction", [](Scene& s) { s.at("panel")->set_y(400.3); }},
        {"parent moved", [](Scene& s) { s.at("group")->set_x(100); }},
        {"child moved out of its parent", [](Scene& s) { s.at("group/over")->set_x(400); }},
        {"hidden", [](Scene& s) { s.at("panel")->hide(); }},
        {"moved over part of a figure", [](Scene& s) { s.at("panel")->set_y(300.5); }},
        {"group made translucent", [](Scene& s) { s.at("group")->set_alpha(0.5); }},
        {"child of a translucent group moved", [](Scene& s) {
             s.at("group")->set_alpha(0.5);
             s.at("group/under")->set_y(20);
         }},
        {"zoomed", [](Scene& s) { s.at("group")->set_scale(0.37); }},
        {"bar stretched", [](Scene& s) { s.at("bar")->set_scale_x(0.61); }},
        {"bar stretched towards its right end", [](Scene& s) { s.at("rtl_bar")->set_scale_x(0.61); }},
        {"child text of a hidden parent", [](Scene& s) {
             s.at("group")->hide();
             s.at("group/caption")->set_text("Other");
         }},
        {"moved and moved back", [](Scene& s) {
             s.at("panel")->set_x(0);
             s.at("panel")->set_x(200);
         }},
    };
    for (double scale : {1.0, 1.40625}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            Scene s;
            const int w = static_cast<int>(1280 * scale), h = static_cast<int>(768 * scale);
            Painter window(s.rt.looks);
            Bitmap shown(w, h);
            window.repaint(s.rt.stage, shown, scale);
            // Twice: a second change of the same item starts from the first.
            for (int round = 0; round < 2; ++round) {
                c.change(s);
                const auto boxes = window.repaint(s.rt.stage, shown, scale);
                Bitmap full(w, h);
                Painter(s.rt.looks).paint(*s.root, full, scale);
                EXPECT_EQ(first_difference(shown, full), "") << "round " << round;
                if (round == 0 && std::string(c.what) != "moved and moved back") {
                    EXPECT_LT(pixels_in(boxes), static_cast<long long>(w) * h / 2) << "redrew most of the screen";
                }
            }
        }
    }
}

// The countdown bar shrinks by a tiny step each frame: until its end crosses
// half a pixel, nothing is redrawn; an item changed back to how it was drawn
// is nothing to redraw either.
TEST(Repaint, ChangesThatMoveNoPixelRedrawNothing) {
    Scene s;
    Painter window(s.rt.looks);
    Bitmap shown(1280, 768);
    window.repaint(s.rt.stage, shown);
    for (const char* which : {"bar", "rtl_bar"}) {
        SCOPED_TRACE(which);
        Item& bar = *s.at(which);
        int redrawn_frames = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            bar.set_scale_x(1 - frame * 41.0 / 1800000);
            if (!window.repaint(s.rt.stage, shown).empty()) ++redrawn_frames;
        }
        // 200 steps move the end by 1.7 pixels: it lands on a new pixel twice.
        EXPECT_EQ(redrawn_frames, 2);
    }
    Bitmap full(1280, 768);
    Painter(s.rt.looks).paint(*s.root, full);
    EXPECT_EQ(first_difference(shown, full), "");

    s.at("panel")->set_x(10);
    s.at("panel")->set_x(200);
    EXPECT_TRUE(window.repaint(s.rt.stage, shown).empty());
    EXPECT_TRUE(window.repaint(s.rt.stage, shown).empty()) << "nothing changed";
}

TEST(Repaint, ANewSizeOrScaleDrawsEverything) {
    Scene s;
    Painter window(s.rt.looks);
    Bitmap shown(1280, 768);
    window.repaint(s.rt.stage, shown);
    Bitmap larger(1800, 1080);
    const auto boxes = window.repaint(s.rt.stage, larger, 1.40625);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(pixels_in(boxes), 1800LL * 1080);
    Bitmap full(1800, 1080);
    Painter(s.rt.looks).paint(*s.root, full, 1.40625);
    EXPECT_EQ(first_difference(larger, full), "");
}

// A countdown changes its text every second for half an hour while the other
// screen's texts wait: the pictures stay within a few megabytes, and the other
// screen comes back without shaping a single text again.
TEST(TextCache, ClockValuesNeitherGrowItNorPushOutTheScreensTexts) {
    MiniStage s;
    auto screen = [](int n) {
        auto d = std::make_shared<ClipDef>();
        for (int k = 0; k < 30; ++k)
            d->children.push_back(text_item("t" + std::to_string(k), {20.0 + 400 * (k % 3), 20.0 + 70 * (k / 3), 380, 60},
                                            "\u0627\u0644\u0634\u0627\u0634\u0629 " + std::to_string(n) + " \u0627\u0644\u0646\u0635 " +
                                                std::to_string(k)));
        return d;
    };
    s.root_def->children.push_back(clip("home", {0, 0, 1280, 768}, screen(1), ""));
    s.root_def->children.push_back(clip("exam", {0, 0, 1280, 768}, screen(2), ""));
    s.root_def->children.back().visible = false;
    s.root_def->children.push_back(text_item("clock", {900, 700, 300, 60}, "30:00"));
    s.build();
    Painter painter(s.rt.looks);
    Bitmap b(1280, 768);
    painter.paint(*s.root, b);
    s.at("home")->hide();
    s.at("exam")->show();
    painter.paint(*s.root, b);
    const std::size_t screens_rendered = painter.text_cache().renders;
    std::size_t bytes_after_five_minutes = 0;
    for (int second = 1; second <= 1800; ++second) {
        s.at("clock")->set_text(std::to_string(29 - second / 60) + ":" + std::to_string(59 - second % 60));
        painter.paint(*s.root, b);
        painter.paint(*s.root, b); // the same value shows for many frames
        EXPECT_LE(painter.text_cache().bytes, 4u << 20);
        if (second == 300) bytes_after_five_minutes = painter.text_cache().bytes;
    }
    EXPECT_EQ(painter.text_cache().renders, screens_rendered + 1800);
    EXPECT_LE(painter.text_cache().bytes, bytes_after_five_minutes + (64u << 10));
    s.at("exam")->hide();
    s.at("home")->show();
    painter.paint(*s.root, b);
    EXPECT_EQ(painter.text_cache().renders, screens_rendered + 1800);
}

// On a screen larger than the scene, text is drawn at the screen's own
// resolution: a glyph's stem is 1.40625 times as wide as at the scene's size
// and its edges stay one pixel sharp, where a stretched picture would blur
// each edge over two or more.
TEST(ScaledDrawing, TextEdgesAreSharpAtTheScreensResolution) {
    MiniStage s;
    s.rt.looks.add("big", Look{{Face{.shape = Shape::None, .ink = {0, 0, 0, 1}, .font_size = 80}}});
    s.root_def->children.push_back(text_item("stem", {100, 100, 200, 120}, "I", "big"));
    s.build();
    struct Stem {
        int left = -1, right = -1; // first and last pixel with ink in the row
        int soft = 0;              // pixels neither empty nor full across both edges
    };
    auto stem = [&](double scale) {
        Bitmap b(static_cast<int>(1280 * scale), static_cast<int>(768 * scale));
        Painter(s.rt.looks).paint(*s.root, b, scale);
        const int y = static_cast<int>(160 * scale);
        Stem out;
        for (int x = 0; x < b.width; ++x) {
            const int a = Bitmap::alpha(b.at(x, y));
            if (a > 8 && out.left < 0) out.left = x;
            if (a > 8) out.right = x;
            if (a > 8 && a < 247) ++out.soft;
        }
        return out;
    };
    const Stem scene = stem(1), screen = stem(1.40625);
    ASSERT_GE(scene.left, 0);
    ASSERT_GE(screen.left, 0);
    EXPECT_LE(screen.soft, 2);
    EXPECT_NEAR(screen.right - screen.left + 1, (scene.right - scene.left + 1) * 1.40625, 1.5);
    // Both land the text on whole pixels of their own grid.
    EXPECT_NEAR((screen.left + screen.right) / 2.0, (scene.left + scene.right) / 2.0 * 1.40625, 2.5);
}

// A translucent item is blended through a group as large as what it draws: a
// label running past the item's box, a thick stroke and a child outside it all
// keep every pixel they have when opaque.
TEST(TranslucentGroups, HoldAllTheyDraw) {
    MiniStage s;
    s.rt.looks.add("label", Look{{Face{.fill = {1, 1, 1, 1}, .stroke = {0, 0, 0, 1}, .stroke_width = 12, .radius = 4,
                                       .label = "A label far too long for its small box", .ink = {0, 0, 0, 1}, .font_size = 30}}});
    auto d = std::make_shared<ClipDef>();
    d->children.push_back(item("outside", {-150, 0, 40, 40}));
    s.root_def->children.push_back(clip("button", {400, 300, 120, 24}, d, "label"));
    s.build();
    auto inked = [&](double alpha) {
        s.at("button")->set_alpha(alpha);
        Bitmap b(1280, 768);
        Painter(s.rt.looks).paint(*s.root, b);
        std::vector<bool> ink(b.pixels.size());
        for (std::size_t i = 0; i < b.pixels.size(); ++i) ink[i] = Bitmap::alpha(b.pixels[i]) > 0;
        return ink;
    };
    EXPECT_EQ(inked(0.5), inked(1));
}

// Drawing into a window's framebuffer: the viewport is a part of a wider
// buffer, rows a stride apart. What lies outside the viewport (the bars) is
// never written; inside, every change lands as in a bitmap of its own.
TEST(Repaint, IntoPartOfAWiderBuffer) {
    Scene s;
    constexpr int kBuffer = 1400, kLeft = 60, kTop = 3;
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kBuffer) * 780, 0xff123456u);
    const PixelTarget viewport{buffer.data() + kTop * kBuffer + kLeft, 1280, 768, kBuffer * 4};
    Painter window(s.rt.looks);
    window.repaint(s.rt.stage, viewport);
    s.at("panel")->set_x(900);
    s.at("label")->set_text("1");
    window.repaint(s.rt.stage, viewport);
    Bitmap full(1280, 768);
    Painter(s.rt.looks).paint(*s.root, full);
    int outside_changed = 0, inside_wrong = 0;
    for (int y = 0; y < 780; ++y)
        for (int x = 0; x < kBuffer; ++x) {
            const std::uint32_t p = buffer[static_cast<std::size_t>(y) * kBuffer + static_cast<std::size_t>(x)];
            const bool inside = x >= kLeft && x < kLeft + 1280 && y >= kTop && y < kTop + 768;
            if (!inside && p != 0xff123456u) ++outside_changed;
            if (inside && p != full.at(x - kLeft, y - kTop)) ++inside_wrong;
        }
    EXPECT_EQ(outside_changed, 0);
    EXPECT_EQ(inside_wrong, 0);
}
