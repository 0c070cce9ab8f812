#include <gtest/gtest.h>

#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::clip;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

// Two buttons side by side, a dialog panel over the right one, and a hint with
// hit=false over the left one.
struct Buttons : MiniStage {
    std::vector<std::string> log;
    Buttons() {
        root_def->children.push_back(item("left", {100, 100, 100, 100}));
        root_def->children.push_back(item("right", {300, 100, 100, 100}));
        auto dialog = std::make_shared<ClipDef>();
        dialog->children.push_back(item("ok", {20, 20, 60, 40}));
        root_def->children.push_back(clip("dialog", {250, 50, 200, 200}, dialog));
        root_def->children.back().visible = false;
        ItemDef hint = item("hint", {90, 90, 120, 120});
        hint.hit = false;
        root_def->children.push_back(hint);
        build();
        for (const char* n : {"left", "right", "dialog/ok"})
            at(n)->wire(Event::Tap, "log", [this, n](const EventInfo&) { log.push_back(n); });
    }
};

} // namespace

TEST(Input, TapNeedsPressAndReleaseOnTheSameItem) {
    Buttons s;
    double lx, ly, rx, ry;
    s.at("left")->centre_in_root(lx, ly);
    s.at("right")->centre_in_root(rx, ry);
    s.rt.stage.pointer_down(lx, ly);
    s.rt.stage.pointer_up(rx, ry);
    s.rt.stage.pointer_up(rx, ry); // a release without a press
    EXPECT_TRUE(s.log.empty());
    EXPECT_TRUE(s.tap("left")); // through the hint, which lets the pointer pass
    EXPECT_EQ(s.log, (std::vector<std::string>{"left"}));
}

TEST(Input, ShownDialogTakesTheTapsOnItsArea) {
    Buttons s;
    s.at("dialog")->show();
    EXPECT_FALSE(s.tap("right")); // lands on the panel, which has no handler
    EXPECT_TRUE(s.tap("dialog/ok"));
    s.at("dialog")->hide();
    EXPECT_FALSE(s.tap_at(270 + 50, 70 + 20)); // where ok was: the right button is not there
    EXPECT_TRUE(s.tap("right"));
    EXPECT_EQ(s.log, (std::vector<std::string>{"dialog/ok", "right"}));
}

// Each event is hit-tested against the tree as the events before it left it:
// a handler that opens the dialog makes the next tap land on the dialog.
TEST(Input, HitTestingFollowsEarlierHandlers) {
    Buttons s;
    s.at("left")->wire(Event::Tap, "open", [&](const EventInfo&) { s.at("dialog")->show(); });
    s.tap("left");
    s.tap("right");
    EXPECT_EQ(s.log, (std::vector<std::string>{"left"}));
}

// Hidden, disabled and flattened items, or ones under such a parent, let the
// tap through to whatever lies beneath.
TEST(Input, PointerStatesThatRefuseTaps) {
    struct Case {
        const char* what;
        std::function<void(Item&)> set;
    };
    const Case cases[] = {
        {"hidden", [](Item& i) { i.hide(); }},
        {"pointer disabled", [](Item& i) { i.set_pointer_enabled(false); }},
        {"scale 0", [](Item& i) { i.set_scale(0); }},
        {"horizontal scale 0", [](Item& i) { i.set_scale_x(0); }},
    };
    for (const auto& c : cases)
        for (const char* target : {"group/btn", "group"}) {
            SCOPED_TRACE(std::string(c.what) + " on " + target);
            MiniStage s;
            auto d = std::make_shared<ClipDef>();
            d->children.push_back(item("btn", {10, 10, 50, 50}));
            s.root_def->children.push_back(item("under", {100, 100, 70, 70}, "blue"));
            s.root_def->children.push_back(clip("group", {100, 100, 70, 70}, d, ""));
            s.build();
            int btn = 0, under = 0;
            s.at("group/btn")->wire(Event::Tap, "h", [&](const EventInfo&) { ++btn; });
            s.at("under")->wire(Event::Tap, "h", [&](const EventInfo&) { ++under; });
            EXPECT_TRUE(s.tap_at(135, 135));
            c.set(*s.at(target));
            EXPECT_TRUE(s.tap_at(135, 135));
            EXPECT_EQ(btn, 1);
            EXPECT_EQ(under, 1);
        }
}

// While zooming in, an item takes taps where it is drawn now, about its centre.
TEST(Input, ZoomingItemIsHitWhereItIsDrawn) {
    MiniStage s;
    s.root_def->children.push_back(item("btn", {100, 100, 200, 100}));
    s.build();
    int taps = 0;
    s.at("btn")->wire(Event::Tap, "h", [&](const EventInfo&) { ++taps; });
    s.at("btn")->set_scale(0.5);
    EXPECT_FALSE(s.tap_at(110, 110)); // inside the full box, outside the zoomed one
    EXPECT_TRUE(s.tap_at(155, 130));  // zoomed box: 150..250 x 125..175
    EXPECT_EQ(taps, 1);
}

// A bar that shrinks towards its right end takes taps only where it is left.
TEST(Input, StretchedItemIsHitWhereItIsDrawn) {
    for (StretchFrom from : {StretchFrom::Left, StretchFrom::Right}) {
        MiniStage s;
        s.root_def->children.push_back(item("bar", {100, 100, 200, 100}));
        s.root_def->children.back().stretch_from = from;
        s.build();
        s.at("bar")->wire(Event::Tap, "h", [](const EventInfo&) {});
        s.at("bar")->set_scale_x(0.25);
        const bool right = from == StretchFrom::Right;
        EXPECT_EQ(s.tap_at(120, 150), !right); // drawn over 100..150, or 250..300
        EXPECT_EQ(s.tap_at(280, 150), right);
        double x, y;
        s.at("bar")->centre_in_root(x, y);
        EXPECT_DOUBLE_EQ(x, right ? 275 : 125);
    }
}

TEST(Input, WiringByNameOrderAndUnwiring) {
    MiniStage s;
    s.root_def->children.push_back(item("btn", {0, 0, 100, 100}));
    s.build();
    Item* b = s.at("btn");
    std::string ran;
    b->wire(Event::Tap, "a", [&](const EventInfo&) { ran += "a"; });
    b->wire(Event::Tap, "b", [&](const EventInfo& e) {
        ran += "b";
        EXPECT_EQ(e.target, b);
        EXPECT_EQ(e.current, b);
    });
    b->wire(Event::Tap, "a", [&](const EventInfo&) { ran += "X"; });
    s.tap("btn");
    b->unwire(Event::Tap, "a");
    s.tap("btn");
    b->unwire_all(Event::Tap);
    EXPECT_FALSE(s.tap("btn"));
    EXPECT_EQ(ran, "abb");
}

// A handler that takes away the screen holding its own item: the item lives
// until the event is over and no later handler of it runs. (The sanitizer
// build proves nothing is used after it is freed.)
TEST(Input, HandlerDiscardsItsOwnScreen) {
    MiniStage s;
    auto screen = std::make_shared<ClipDef>();
    screen->children.push_back(item("btn", {0, 0, 100, 100}));
    s.root_def->frame_count = 2;
    s.root_def->children.push_back(clip("screen", {0, 0, 400, 400}, screen));
    s.root_def->children.back().to = 1;
    s.build();
    std::weak_ptr<Item> btn = s.at("screen/btn")->weak_from_this();
    bool later = false, root_saw = false;
    s.at("screen/btn")->wire(Event::Tap, "leave", [&](const EventInfo& e) {
        s.root->goto_and_stop(2);
        EXPECT_FALSE(btn.expired()); // still alive inside its own handler
        EXPECT_EQ(e.current->name(), "btn");
    });
    s.at("screen/btn")->wire(Event::Tap, "later", [&](const EventInfo&) { later = true; });
    s.at("screen")->wire(Event::Tap, "bubble", [&](const EventInfo&) { later = true; });
    s.root->wire(Event::Tap, "root", [&](const EventInfo&) { root_saw = true; });
    s.tap_at(50, 50);
    EXPECT_FALSE(later);
    EXPECT_FALSE(root_saw); // the tap's path is gone with the screen
    EXPECT_TRUE(btn.expired());
    EXPECT_EQ(s.at("screen"), nullptr);
}

TEST(Input, RollOverAndOutFollowThePointer) {
    Buttons s;
    std::string seen;
    for (const char* n : {"left", "right"}) {
        s.at(n)->wire(Event::RollOver, "over", [&seen, n](const EventInfo&) { seen += std::string("+") + n; });
        s.at(n)->wire(Event::RollOut, "out", [&seen, n](const EventInfo&) { seen += std::string("-") + n; });
    }
    s.rt.stage.pointer_move(150, 150);
    s.rt.stage.pointer_move(160, 160);
    s.rt.stage.pointer_move(350, 150);
    s.rt.stage.pointer_leave();
    EXPECT_EQ(seen, "+left-left+right-right");
}

TEST(Input, SwipesGoToTheRoot) {
    MiniStage s;
    s.build();
    std::vector<int> dirs;
    s.root->wire(Event::Swipe, "swipe", [&](const EventInfo& e) { dirs.push_back(e.direction); });
    s.rt.stage.swipe(+1);
    s.rt.stage.swipe(-1);
    EXPECT_EQ(dirs, (std::vector<int>{1, -1}));
}
