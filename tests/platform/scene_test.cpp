#include <gtest/gtest.h>

#include "platform/gallery.h"
#include "platform/painter.h"
#include "platform/runtime.h"

using namespace plat;

namespace {

// A small scene: a root with a clip of 5 frames whose frame 3 holds a button.
struct Scene {
    // Declared before rt because members are built in this order and rt is constructed from it.
    HeadlessGallery backend;
    Runtime rt{backend};
    std::shared_ptr<ClipDef> root_def = std::make_shared<ClipDef>();
    std::shared_ptr<ClipDef> clip_def = std::make_shared<ClipDef>();
    std::vector<int> arrivals;
    ItemPtr root;

    Scene() {
        rt.looks.add("box", Look{{Face{}}});
        clip_def->frame_count = 5;
        clip_def->labels.emplace("three", 3);
        // The scripts capture this, so a Scene must stay where it was built.
        for (int f = 1; f <= 5; ++f)
            clip_def->scripts[f] = [this, f](Item&) { arrivals.push_back(f); };
        ItemDef button{.name = "btn", .look = "box", .box = {10, 10, 50, 30}, .from = 3, .to = 3};
        clip_def->children.push_back(button);
        ItemDef clip{.name = "clip", .look = "box", .box = {100, 100, 200, 200}};
        clip.clip = clip_def;
        root_def->children.push_back(clip);
        ItemDef r{.name = "root", .box = {0, 0, 1280, 768}};
        r.clip = root_def;
        // Definitions and scripts must be complete by here: frame 1 is reached during
        // construction, so arrivals already holds 1 when a test begins.
        root = Item::create(rt.stage, r);
        rt.stage.set_root(root);
    }
    Item& clip() { return *root->find("clip"); }
};

} // namespace

TEST(Timeline, GotoRunsScriptsOnArrivalOnly) {
    Scene s;
    EXPECT_EQ(s.arrivals, (std::vector<int>{1})); // created with its screen
    s.clip().goto_and_stop(3);
    s.clip().goto_and_stop(3); // the frame already shown: no arrival
    s.clip().goto_and_stop(6); // no such frame
    // Arriving at 2 shows that the refused jump to 6 left the clip on 3.
    s.clip().prev_frame();
    s.clip().goto_and_stop(Label{"three"});
    EXPECT_EQ(s.arrivals, (std::vector<int>{1, 3, 2, 3}));
    s.clip().goto_and_stop(1);
    // Stepping back from frame 1 stays there and does not wrap to 5.
    s.clip().prev_frame();
    EXPECT_EQ(s.clip().frame(), 1);
}

TEST(Timeline, PlayOnWrapsOneFramePerDisplayedFrame) {
    Scene s;
    s.clip().goto_and_play(4);
    // Frame 4 arrived with the call above; these three frames add 5, 1 and 2.
    s.rt.loop.run_frames(3);
    EXPECT_EQ(s.arrivals, (std::vector<int>{1, 4, 5, 1, 2}));
    EXPECT_TRUE(s.clip().playing());
}

TEST(Timeline, FrameItemsAreBuiltAndDiscarded) {
    Scene s;
    EXPECT_EQ(s.root->find("clip/btn"), nullptr);
    s.clip().goto_and_stop(3);
    Item* b = s.root->find("clip/btn");
    ASSERT_NE(b, nullptr);
    b->set_alpha(0.4);
    s.clip().goto_and_stop(4);
    // Builds a new button from its definition, so the 0.4 is gone and b must not be used again.
    s.clip().goto_and_stop(3);
    EXPECT_DOUBLE_EQ(s.root->find("clip/btn")->alpha(), 1.0);
}

TEST(Input, TapWiringByNameAndDiscardDuringHandler) {
    Scene s;
    s.clip().goto_and_stop(3);
    Item* b = s.root->find("clip/btn");
    int runs = 0;
    b->wire(Event::Tap, "h", [&](const EventInfo&) { ++runs; });
    // The name "h" is taken for this event, so this handler is dropped; replacing the first would
    // give 100, keeping both 101.
    b->wire(Event::Tap, "h", [&](const EventInfo&) { runs += 100; });
    b->wire(Event::Tap, "leave", [&](const EventInfo&) { s.clip().goto_and_stop(1); });
    b->wire(Event::Tap, "after", [&](const EventInfo&) { runs += 1000; });
    double x, y;
    b->centre_in_root(x, y);
    s.rt.stage.pointer_down(x, y);
    s.rt.stage.pointer_up(x, y);
    EXPECT_EQ(runs, 1); // one run of "h"; "after" died with its item
    EXPECT_EQ(s.root->find("clip/btn"), nullptr);
}

TEST(Input, HiddenAndDisabledItemsTakeNoTaps) {
    Scene s;
    s.clip().goto_and_stop(3);
    Item* b = s.root->find("clip/btn");
    int runs = 0;
    b->wire(Event::Tap, "h", [&](const EventInfo&) { ++runs; });
    double x, y;
    b->centre_in_root(x, y);
    b->hide();
    s.rt.stage.pointer_down(x, y);
    s.rt.stage.pointer_up(x, y);
    b->show();
    b->set_pointer_enabled(false);
    s.rt.stage.pointer_down(x, y);
    s.rt.stage.pointer_up(x, y);
    b->set_pointer_enabled(true);
    // The button itself is shown and enabled again, so only its hidden parent blocks this last
    // tap.
    s.clip().hide();
    s.rt.stage.pointer_down(x, y);
    s.rt.stage.pointer_up(x, y);
    EXPECT_EQ(runs, 0);
}

TEST(Loop, IntervalCancelAndOwner) {
    Scene s;
    int ticks = 0;
    TimerId id = s.rt.loop.set_interval(1000, [&] { ++ticks; });
    s.rt.loop.advance_ms(3500);
    EXPECT_EQ(ticks, 3);
    s.rt.loop.cancel(id);
    s.rt.loop.cancel(id);
    s.rt.loop.advance_ms(3000);
    EXPECT_EQ(ticks, 3);
    s.clip().goto_and_stop(3);
    int owned = 0;
    s.root->find("clip/btn")->set_interval(100, [&] { ++owned; });
    // Runs at 100 and 200 ms; leaving frame 3 then ends the timer with its button.
    s.rt.loop.advance_ms(250);
    s.clip().goto_and_stop(4);
    s.rt.loop.advance_ms(1000);
    EXPECT_EQ(owned, 2);
}

TEST(Loop, FramesAre24PerSecond) {
    Scene s;
    s.rt.loop.advance_ms(1000);
    EXPECT_EQ(s.rt.loop.frames_shown(), 24u);
}

TEST(Drawing, OnlyShownItemsAreDrawn) {
    Scene s;
    Painter p(s.rt.looks);
    Bitmap b(1280, 768);
    p.paint(*s.root, b);
    EXPECT_EQ(Bitmap::alpha(b.at(5, 5)), 0);
    EXPECT_EQ(Bitmap::alpha(b.at(200, 200)), 255);
    s.clip().hide();
    // Reuses the same bitmap, so paint must also clear what the earlier call drew.
    p.paint(*s.root, b);
    EXPECT_EQ(Bitmap::alpha(b.at(200, 200)), 0);
}

// Two sets of instance fields on one item are kept apart by their types, and
// a set never made reads as absent rather than as another set's memory.
TEST(Scene, InstanceFieldsAreFoundByTheirType) {
    Scene s;
    struct Timer {
        int id = 0;
    };
    struct Counts {
        double a = 0, b = 0;
    };
    EXPECT_EQ(s.clip().fields_if<Timer>(), nullptr);
    s.clip().fields<Timer>().id = 7;
    EXPECT_EQ(s.clip().fields_if<Counts>(), nullptr);
    s.clip().fields<Counts>().b = 2.5;
    EXPECT_EQ(s.clip().fields<Timer>().id, 7);
    EXPECT_EQ(s.clip().fields_if<Counts>()->b, 2.5);
    EXPECT_EQ(s.root->fields_if<Timer>(), nullptr); // per item, not per type
}

// A path the tree must hold and does not is named as the program stops, so a
// wrong name in a definition shows at once instead of as a later null.
TEST(SceneDeathTest, ALookUpThatMustSucceedNamesTheMissingPath) {
    Scene s;
    EXPECT_EQ(&s.root->at("clip"), &s.clip());
    EXPECT_DEATH(s.root->at("clip/nothing"), "no item \"clip/nothing\" under \"root\"");
}
