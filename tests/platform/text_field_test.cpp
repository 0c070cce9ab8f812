// Editing in a text field (caret, keys, focus order) and what the painter
// shows of it: one scrolled line, the caret blinking by the loop's clock and
// the focus ring; and the marks of the mouse: hover look and hand cursor.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

constexpr Color kCaret{0, 1, 0, 1};
constexpr Color kRing{0, 0, 1, 1};

struct TwoFields : MiniStage {
    int changes = 0;
    TwoFields() {
        rt.looks.add("field", Look{{Face{.shape = Shape::Rect, .fill = {1, 1, 1, 1}, .ink = {0, 0, 0, 1},
                                         .font_size = 24, .align = TextAlign::Start, .padding = {10, 0, 10, 0},
                                         .single_line = true}}});
        rt.looks.set_caret(kCaret);
        rt.looks.set_focus(Highlight{.ring = kRing, .ring_width = 3, .gap = 2});
        for (const char* name : {"first", "second"}) {
            ItemDef f = item(name, {100, name[0] == 'f' ? 100.0 : 200.0, 300, 50}, "field");
            f.text_field = f.editable = true;
            root_def->children.push_back(f);
        }
        build();
        at("first")->wire(Event::Change, "count", [this](const EventInfo&) { ++changes; });
        tap("first");
    }
    Stage& stage() { return rt.stage; }
    std::string text(const char* name) { return at(name)->text(); }
};

int count_colour(const Bitmap& b, Color c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = b.at(x, y);
            if (Bitmap::red(p) == static_cast<int>(c.r * 255) && Bitmap::green(p) == static_cast<int>(c.g * 255) &&
                Bitmap::blue(p) == static_cast<int>(c.b * 255) && Bitmap::alpha(p) == 255)
                ++n;
        }
    return n;
}

// Pixels with ink in the area.
int inked(const Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Bitmap::alpha(b.at(x, y)) > 0;
    return n;
}

} // namespace

TEST(TextField, KeysEditAtTheCaret) {
    using K = EditKey;
    struct Case {
        const char* what;
        const char* typed;
        std::vector<K> keys;
        const char* more; // typed after the keys
        const char* text;
        std::size_t caret;
    };
    const Case cases[] = {
        {"typing goes in at the caret", "abc", {K::Home}, "x", "xabc", 1},
        {"backspace takes the code point before it", "abc", {K::Left, K::Backspace}, "", "ac", 1},
        {"delete takes the one after it", "abc", {K::Home, K::Delete}, "", "bc", 0},
        {"delete at the end changes nothing", "abc", {K::End, K::Delete}, "", "abc", 3},
        {"backspace at the start changes nothing", "abc", {K::Home, K::Backspace}, "", "abc", 0},
        {"the caret stops at both ends", "ab", {K::Right, K::Right, K::Home, K::Left}, "", "ab", 0},
        // In Arabic the left arrow moves on towards the text's end, the right one back.
        {"right to left", "\u0639\u0644\u064A", {K::Right, K::Backspace}, "", "\u0639\u064A", 1},
        {"right to left, left arrow", "\u0639\u0644\u064A", {K::Home, K::Left, K::Delete}, "", "\u0639\u064A", 1},
        {"a restriction still applies at the caret", "ab", {K::Left}, "1x2", "axb", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoFields s;
        s.at("first")->set_restriction("a-z\u0621-\u064A");
        s.stage().type_text(c.typed);
        for (K k : c.keys) s.stage().press_key(k);
        s.stage().type_text(c.more);
        EXPECT_EQ(s.text("first"), c.text);
        EXPECT_EQ(s.stage().caret(), c.caret);
    }
    // Only edits raise a change: two typings and one deletion.
    TwoFields s;
    s.stage().type_text("ab");
    s.stage().press_key(K::Left);
    s.stage().press_key(K::Delete);
    s.stage().press_key(K::Delete);
    s.stage().type_text("c");
    EXPECT_EQ(s.text("first"), "ac");
    EXPECT_EQ(s.changes, 3);
}

// In texts that mix Arabic and Latin letters, and that start with an Arabic
// mark, the key handling and the drawing agree on the text's direction: from
// the text's start the arrow pointing into the text moves the drawn caret that
// way, and the other one leaves it where it is.
TEST(TextField, ArrowsMoveTheDrawnCaretTheWayTheyPoint) {
    using K = EditKey;
    const char* const texts[] = {"\u064Eab", "\u0651\u064Bxy", "\u064E\u0639\u0644\u064A", "ab \u0639\u0644\u064A",
                                 "\u0639\u0644\u064A ab", "abc", "\u0639\u0644\u064A"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        TwoFields s;
        s.stage().type_text(text);
        s.stage().press_key(K::Home);
        // The middle of the caret's pixels in the first field, or -1.
        const auto caret_x = [&] {
            const Bitmap b = s.draw();
            double sum = 0;
            int n = 0;
            for (int y = 100; y < 150; ++y)
                for (int x = 100; x < 400; ++x)
                    if (count_colour(b, kCaret, x, y, x + 1, y + 1) == 1) {
                        sum += x;
                        ++n;
                    }
            return n ? sum / n : -1.0;
        };
        const double start = caret_x();
        ASSERT_GE(start, 0);
        const bool from_left = start < 250;
        s.stage().press_key(from_left ? K::Left : K::Right);
        EXPECT_EQ(s.stage().caret(), 0u);
        EXPECT_EQ(caret_x(), start);
        s.stage().press_key(from_left ? K::Right : K::Left);
        EXPECT_EQ(s.stage().caret(), 1u);
        const double one = caret_x();
        s.stage().press_key(from_left ? K::Right : K::Left);
        EXPECT_EQ(s.stage().caret(), 2u);
        const double two = caret_x();
        // A mark has no width of its own: a step over it may leave the caret in place.
        if (from_left) {
            EXPECT_LE(start, one);
            EXPECT_LT(start, two);
        } else {
            EXPECT_GE(start, one);
            EXPECT_GT(start, two);
        }
    }
}

TEST(TextField, TabMovesBetweenTheFieldsThatTakeInput) {
    TwoFields s;
    s.stage().type_text("\u0639\u0644\u064A");
    s.stage().press_key(EditKey::Tab);
    s.stage().type_text("\u0647\u062F\u0649");
    EXPECT_EQ(s.text("first"), "\u0639\u0644\u064A");
    EXPECT_EQ(s.text("second"), "\u0647\u062F\u0649");
    s.stage().press_key(EditKey::Tab); // round again
    EXPECT_EQ(s.stage().focused(), s.at("first"));
    EXPECT_EQ(s.stage().caret(), 3u); // a field entered by Tab takes typing at its end
    s.stage().press_key(EditKey::BackTab);
    EXPECT_EQ(s.stage().focused(), s.at("second"));
    // A hidden field is passed over.
    s.at("first")->hide();
    s.stage().press_key(EditKey::Tab);
    EXPECT_EQ(s.stage().focused(), s.at("second"));
    // With no field focused, Tab starts at the first that takes input.
    s.at("first")->show();
    s.tap_at(900, 700);
    ASSERT_EQ(s.stage().focused(), nullptr);
    s.stage().press_key(EditKey::Tab);
    EXPECT_EQ(s.stage().focused(), s.at("first"));
}

// The caret blinks by the loop's clock, shows again at once on every edit,
// and only the focused field has it and its ring.
TEST(TextField, CaretBlinksByTheGivenClockInTheFocusedFieldOnly) {
    TwoFields s;
    auto caret_in = [&](const Bitmap& b, int y) { return count_colour(b, kCaret, 100, y, 400, y + 50); };
    auto ring_around = [&](const Bitmap& b, int y) { return count_colour(b, kRing, 90, y - 8, 410, y + 58); };
    Bitmap b = s.draw();
    EXPECT_GT(caret_in(b, 100), 20); // an empty field shows the caret alone
    EXPECT_GT(ring_around(b, 100), 500);
    EXPECT_EQ(caret_in(b, 200), 0);
    EXPECT_EQ(ring_around(b, 200), 0);

    s.stage().type_text("abc");
    const std::uint64_t before = s.stage().revision();
    s.rt.loop.advance_ms(Stage::kBlinkHalfPeriod / 1000.0 + 50);
    EXPECT_GT(s.stage().revision(), before); // the blink asks for a redraw
    EXPECT_EQ(caret_in(s.draw(), 100), 0);
    s.rt.loop.advance_ms(Stage::kBlinkHalfPeriod / 1000.0);
    EXPECT_GT(caret_in(s.draw(), 100), 20);
    s.rt.loop.advance_ms(Stage::kBlinkHalfPeriod / 1000.0);
    s.stage().press_key(EditKey::Home);
    EXPECT_GT(caret_in(s.draw(), 100), 20);

    // A picture of the screen carries none of it.
    Painter painter(s.rt.looks);
    Bitmap picture(1280, 768);
    painter.paint(*s.root, picture, PaintOptions{.pointer_marks = false});
    EXPECT_EQ(caret_in(picture, 100), 0);
    EXPECT_EQ(ring_around(picture, 100), 0);
}

// A long text stays on one line inside its field's margins; the caret stays in
// view wherever it stands. Shown text too long for its box ends in an ellipsis.
TEST(TextField, LongTextScrollsToTheCaretInsideItsField) {
    TwoFields s;
    const std::string name = "\u0639\u0628\u062F \u0627\u0644\u0631\u062D\u0645\u0646 \u0645\u062D\u0645\u062F "
                             "\u0639\u0628\u062F \u0627\u0644\u0644\u0647 \u0625\u0628\u0631\u0627\u0647\u064A\u0645 "
                             "\u0627\u0644\u0647\u0627\u0634\u0645\u064A \u0627\u0644\u0642\u0631\u0634\u064A";
    s.stage().type_text(name);
    for (EditKey k : {EditKey::End, EditKey::Home}) {
        s.stage().press_key(k);
        const Bitmap b = s.draw();
        EXPECT_EQ(inked(b, 0, 60, 1280, 94), 0); // nothing above or below the field and its ring
        EXPECT_EQ(inked(b, 0, 156, 1280, 198), 0);
        EXPECT_EQ(inked(b, 0, 100, 88, 150), 0);
        EXPECT_GT(count_colour(b, kCaret, 100, 100, 400, 150), 20);
    }

    s.tap_at(900, 700); // no focus: the field shows its start, cut with an ellipsis
    PaintRecord record;
    Painter painter(s.rt.looks);
    Bitmap b(1280, 768);
    painter.paint(*s.root, b, PaintOptions{.record = &record});
    ASSERT_EQ(record.texts.size(), 1u);
    const TextRecord& t = record.texts[0];
    EXPECT_GE(t.ink.x, 110 - 1);
    EXPECT_LE(t.ink.x + t.ink.w, 390 + 1);
    EXPECT_LT(t.ink.h, 40); // one line
}

// A shown line with a smallest size is drawn smaller, as little as it needs,
// before it is cut; past that size it ends in an ellipsis inside its box.
TEST(TextField, ShownLineShrinksToItsSmallestSizeBeforeTheEllipsis) {
    const Face face{.shape = Shape::None, .ink = {0, 0, 0, 1}, .font_size = 30, .align = TextAlign::Start,
                    .single_line = true, .min_font_size = 20};
    struct Case {
        int words;
        double low, high; // the drawn size
        bool whole;       // drawn without an ellipsis
    } cases[] = {{3, 30, 30, true}, {5, 20.5, 29.5, true}, {30, 20, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        std::string text;
        for (int i = 0; i < c.words; ++i) text += i ? " word" : "word";
        MiniStage s;
        s.rt.looks.add("shown", Look{{face}});
        ItemDef shown = item("shown", {100, 100, 300, 50}, "shown");
        shown.text_field = true;
        shown.text = text;
        s.root_def->children.push_back(shown);
        s.build();
        Painter painter(s.rt.looks);
        PaintRecord record;
        Bitmap b(1280, 768);
        painter.paint(*s.root, b, PaintOptions{.record = &record});
        ASSERT_EQ(record.texts.size(), 1u);
        const TextRecord& t = record.texts[0];
        EXPECT_GE(t.font_size, c.low);
        EXPECT_LE(t.font_size, c.high);
        Face at_size = face;
        at_size.single_line = false;
        at_size.font_size = t.font_size;
        EXPECT_EQ(painter.measure(at_size, text, 4000, 200).width <= 300, c.whole);
        EXPECT_GE(t.ink.x, 100 - 1);
        EXPECT_LE(t.ink.x + t.ink.w, 400 + 1);
    }
}

// The painter's looks for the pointer: the button under the mouse gets its
// hover look, a pointer-disabled one its disabled faces, a confirmation its
// backdrop, and a dimmed button with a text floor keeps its words strong.
TEST(TextField, HoverDisabledBackdropAndDimmedWords) {
    MiniStage s;
    constexpr Color kHover{1, 0, 1, 1};
    s.rt.looks.set_hover(Highlight{.ring = kHover, .ring_width = 3, .gap = 2});
    Look button{{Face{.shape = Shape::Rect, .fill = {1, 0, 0, 1}}}};
    button.disabled = {Face{.shape = Shape::Rect, .fill = {0.5, 0.5, 0.5, 1}}};
    s.rt.looks.add("button", button);
    s.rt.looks.add("dimmed", Look{{Face{.shape = Shape::Rect, .fill = {1, 1, 1, 1}, .label = "Next",
                                        .ink = {0, 0, 0, 1}, .font_size = 40, .text_opacity_floor = 1}}});
    s.rt.looks.add("dialog", Look{{Face{.shape = Shape::Rect, .fill = {1, 1, 1, 1}, .backdrop = {0, 0, 0, 0.5}}}});
    s.root_def->children.push_back(item("bg", {0, 0, 1280, 768}, "blue"));
    s.root_def->children.push_back(item("tappable", {100, 100, 100, 100}, "button"));
    s.root_def->children.push_back(item("plain", {300, 100, 100, 100}, "button"));
    s.root_def->children.push_back(item("dimmed", {500, 100, 200, 100}, "dimmed"));
    ItemDef dialog = item("dialog", {800, 400, 200, 100}, "dialog");
    dialog.visible = false;
    s.root_def->children.push_back(dialog);
    s.build();
    s.at("tappable")->wire(Event::Tap, "go", [](const EventInfo&) {});
    s.at("dimmed")->set_alpha(0.4);

    auto ring = [&](const Bitmap& b, int x) { return count_colour(b, kHover, x - 8, 92, x + 108, 208); };
    s.rt.stage.pointer_move(150, 150);
    EXPECT_GT(ring(s.draw(), 100), 300);
    s.rt.stage.pointer_move(350, 150); // over an item that takes no taps
    EXPECT_EQ(ring(s.draw(), 100), 0);
    EXPECT_EQ(ring(s.draw(), 300), 0);

    auto red_at = [&](int x, int y) { return Bitmap::red(s.draw().at(x, y)); };
    s.at("tappable")->set_pointer_enabled(false);
    EXPECT_EQ(red_at(150, 150), 128);
    s.at("tappable")->set_pointer_enabled(true);
    EXPECT_EQ(red_at(150, 150), 255);

    // The words of the dimmed button are drawn in full black, its body dimmed.
    const Bitmap dim = s.draw();
    EXPECT_GT(count_colour(dim, {0, 0, 0, 1}, 500, 100, 700, 200), 50);
    EXPECT_LT(Bitmap::red(dim.at(505, 105)), 255);

    EXPECT_EQ(Bitmap::blue(s.draw().at(10, 10)), 255);
    s.at("dialog")->show();
    const Bitmap dimmed_screen = s.draw();
    EXPECT_NEAR(Bitmap::blue(dimmed_screen.at(10, 10)), 128, 2);
    EXPECT_EQ(Bitmap::red(dimmed_screen.at(900, 450)), 255); // the dialog itself is not dimmed
}

TEST(TextField, HandCursorWhereTapsAreTakenUnlessSetOtherwise) {
    MiniStage s;
    for (const char* n : {"taps", "set_off", "set_on", "nothing"}) s.root_def->children.push_back(item(n, {0, 0, 10, 10}));
    for (int i = 0; auto& d : s.root_def->children) d.box.x = 100.0 * i++;
    s.build();
    for (const char* n : {"taps", "set_off"}) s.at(n)->wire(Event::Tap, "go", [](const EventInfo&) {});
    s.at("set_off")->set_hand_cursor(false);
    s.at("set_on")->set_hand_cursor(true);
    EXPECT_TRUE(s.rt.stage.shows_hand_cursor(5, 5));
    EXPECT_FALSE(s.rt.stage.shows_hand_cursor(105, 5));
    EXPECT_TRUE(s.rt.stage.shows_hand_cursor(205, 5));
    EXPECT_FALSE(s.rt.stage.shows_hand_cursor(305, 5));
}

// The window redraws only what changed; the marks of the mouse and keyboard,
// badges that stand out of their item and a backdrop must be part of that.
TEST(TextField, WindowRepaintKeepsUpWithMarksBadgesAndBackdrops) {
    struct Scene : TwoFields {
        Scene() {
            rt.looks.set_hover(Highlight{.ring = {1, 0, 1, 1}, .ring_width = 3, .gap = 2, .wash = {1, 1, 1, 0.2}});
            Look button{{Face{.fill = {0.2, 0.3, 0.8, 1}, .label = "Go", .ink = {1, 1, 1, 1}}}};
            button.disabled = {Face{.fill = {0.6, 0.6, 0.6, 1}, .label = "Go"}};
            auto tag = std::make_shared<Face>(Face{.fill = {0, 0.5, 0, 1}, .label = "Tag", .ink = {1, 1, 1, 1}, .font_size = 16});
            button.faces[0].badges = {Badge{Side::Left, 10, -14, 60, 24, tag}};
            rt.looks.add("button", button);
            rt.looks.add("dialog", Look{{Face{.fill = {1, 1, 1, 1}, .backdrop = {0, 0, 0, 0.5}}}});
        }
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        bool small;
        std::function<void(Scene&)> then = {}; // a second change, after a repaint
    };
    const Case cases[] = {
        {"mouse onto the button", [](Scene& s) { s.rt.stage.pointer_move(650, 450); }, true},
        {"mouse off it", [](Scene& s) {
             s.rt.stage.pointer_move(650, 450);
             s.rt.stage.pointer_leave();
         }, true},
        {"focus to the other field", [](Scene& s) { s.rt.stage.press_key(EditKey::Tab); }, true},
        {"typing", [](Scene& s) { s.rt.stage.type_text("abc"); }, true},
        {"caret blinks off", [](Scene& s) { s.rt.loop.advance_ms(600); }, true},
        {"button switched off", [](Scene& s) { s.at("dimmed_button")->set_pointer_enabled(false); }, true},
        {"dialog shown", [](Scene& s) { s.at("dialog")->show(); }, false},
        {"dialog shown and hidden", [](Scene& s) { s.at("dialog")->show(); }, false,
         [](Scene& s) { s.at("dialog")->hide(); }},
        {"hovered button switched off", [](Scene& s) { s.rt.stage.pointer_move(650, 450); }, true,
         [](Scene& s) { s.at("dimmed_button")->set_pointer_enabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        ItemDef b = item("dimmed_button", {600, 420, 100, 60}, "button");
        ItemDef d = item("dialog", {900, 600, 200, 100}, "dialog");
        d.visible = false;
        // The scene's extra items, added to a fresh tree.
        s.root_def->children.push_back(b);
        s.root_def->children.push_back(d);
        s.build();
        s.at("dimmed_button")->wire(Event::Tap, "go", [](const EventInfo&) {});
        s.tap("first");
        Painter window(s.rt.looks);
        Bitmap shown(1280, 768);
        window.repaint(s.rt.stage, shown);
        c.change(s);
        auto boxes = window.repaint(s.rt.stage, shown);
        if (c.then) {
            c.then(s);
            boxes = window.repaint(s.rt.stage, shown);
        }
        Bitmap full(1280, 768);
        Painter(s.rt.looks).paint(*s.root, full);
        long long redrawn = 0;
        for (const PixelBox& x : boxes) redrawn += static_cast<long long>(x.w) * x.h;
        EXPECT_FALSE(boxes.empty());
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1280; ++x)
                if (shown.at(x, y) != full.at(x, y)) {
                    ADD_FAILURE() << "differs at " << x << "," << y;
                    y = 768;
                    break;
                }
        if (c.small) { EXPECT_LT(redrawn, 1280 * 768 / 4); }
    }
}
