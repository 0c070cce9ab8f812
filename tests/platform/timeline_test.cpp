#include <gtest/gtest.h>

#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::clip;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

std::shared_ptr<ClipDef> recording_clip(int frames, std::vector<int>& arrivals) {
    auto d = std::make_shared<ClipDef>();
    d->frame_count = frames;
    for (int f = 1; f <= frames; ++f) d->scripts[f] = [&arrivals, f](Item&) { arrivals.push_back(f); };
    return d;
}

std::vector<std::string> child_names(const Item& i) {
    std::vector<std::string> out;
    for (const auto& c : i.children()) out.push_back(c->name());
    return out;
}

} // namespace

// A child whose first script moves its parent on must leave the parent on the
// new frame with exactly that frame's children, and the parent's stale frame-1
// script must not run afterwards.
TEST(Timeline, ChildScriptMovingItsParentDuringConstruction) {
    MiniStage s;
    std::vector<int> arrivals;
    auto parent = recording_clip(3, arrivals);
    auto mover = std::make_shared<ClipDef>();
    mover->scripts[1] = [](Item& self) { self.parent()->goto_and_stop(3); };
    parent->children.push_back(clip("mover", {0, 0, 10, 10}, mover));
    parent->children.back().to = 1;
    parent->children.push_back(item("first_only", {0, 0, 10, 10}));
    parent->children.back().to = 1;
    parent->children.push_back(item("third", {0, 0, 10, 10}));
    parent->children.back().from = 3;
    parent->children.push_back(item("always", {0, 0, 10, 10}));
    s.root_def->children.push_back(clip("p", {0, 0, 100, 100}, parent));
    s.build();

    Item* p = s.at("p");
    EXPECT_EQ(p->frame(), 3);
    EXPECT_EQ(arrivals, (std::vector<int>{3}));
    EXPECT_EQ(child_names(*p), (std::vector<std::string>{"third", "always"}));
}

// The same when the parent is already on screen and arrives at a frame by a go-to.
TEST(Timeline, ChildScriptMovingItsParentDuringAGoto) {
    MiniStage s;
    std::vector<int> arrivals;
    auto parent = recording_clip(4, arrivals);
    auto mover = std::make_shared<ClipDef>();
    mover->scripts[1] = [](Item& self) { self.parent()->goto_and_stop(4); };
    parent->children.push_back(clip("mover", {0, 0, 10, 10}, mover));
    parent->children.back().from = 2;
    parent->children.back().to = 2;
    parent->children.push_back(item("fourth", {0, 0, 10, 10}));
    parent->children.back().from = 4;
    s.root_def->children.push_back(clip("p", {0, 0, 100, 100}, parent));
    s.build();

    s.at("p")->goto_and_stop(2);
    EXPECT_EQ(s.at("p")->frame(), 4);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 4}));
    EXPECT_EQ(child_names(*s.at("p")), (std::vector<std::string>{"fourth"}));
}

TEST(Timeline, PlayOnVisitsEveryFrameAndWraps) {
    MiniStage s;
    std::vector<int> arrivals;
    auto d = recording_clip(4, arrivals);
    d->autoplay = true;
    s.root_def->children.push_back(clip("c", {0, 0, 10, 10}, d));
    s.build();
    s.rt.loop.run_frames(10);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}));

    // A script that stops its clip holds it on its frame.
    arrivals.clear();
    d->scripts[1] = [&arrivals](Item& c) {
        arrivals.push_back(1);
        c.stop();
    };
    s.rt.loop.run_frames(5);
    EXPECT_EQ(arrivals, (std::vector<int>{4, 1}));
    EXPECT_FALSE(s.at("c")->playing());
    EXPECT_EQ(s.at("c")->frame(), 1);
}

TEST(Timeline, ItemsOnEveryFramePersistWhileFrameItemsAreRebuilt) {
    MiniStage s;
    auto d = std::make_shared<ClipDef>();
    d->frame_count = 3;
    d->children.push_back(item("always", {0, 0, 10, 10}));
    d->children.push_back(item("second", {0, 0, 10, 10}));
    d->children.back().from = d->children.back().to = 2;
    s.root_def->children.push_back(clip("c", {0, 0, 100, 100}, d));
    s.build();
    Item* c = s.at("c");
    Item* always = s.at("c/always");
    always->set_alpha(0.5);
    c->goto_and_stop(2);
    s.at("c/second")->hide();
    c->goto_and_stop(3);
    EXPECT_EQ(s.at("c/second"), nullptr);
    c->goto_and_stop(2);
    EXPECT_EQ(s.at("c/always"), always);
    EXPECT_DOUBLE_EQ(always->alpha(), 0.5);
    EXPECT_TRUE(s.at("c/second")->visible()); // fresh, in its initial look
}

TEST(Timeline, LabelsAndGoToAndPlay) {
    MiniStage s;
    std::vector<int> arrivals;
    auto d = recording_clip(5, arrivals);
    d->labels.emplace("end", 5);
    s.root_def->children.push_back(clip("c", {0, 0, 10, 10}, d));
    s.build();
    Item* c = s.at("c");
    c->goto_and_play(Label{"end"});
    EXPECT_TRUE(c->playing());
    c->goto_and_play(5); // already there: keeps playing, runs nothing
    s.rt.loop.run_frames(1);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 5, 1}));

    c->goto_and_stop(Label{"missing"});
    EXPECT_EQ(c->frame(), 1);
    ASSERT_FALSE(s.rt.system.traces().empty());
    EXPECT_NE(s.rt.system.traces().back().find("missing"), std::string::npos);
}

// A script may keep a pointer to a clip that has left; moving it then is harmless.
TEST(Timeline, DiscardedClipNoLongerMoves) {
    MiniStage s;
    std::vector<int> arrivals;
    auto inner = recording_clip(3, arrivals);
    auto outer = std::make_shared<ClipDef>();
    outer->frame_count = 2;
    outer->children.push_back(clip("inner", {0, 0, 10, 10}, inner));
    outer->children.back().to = 1;
    s.root_def->children.push_back(clip("outer", {0, 0, 100, 100}, outer));
    s.build();
    ItemPtr kept = s.at("outer/inner")->shared_from_this();
    s.at("outer")->goto_and_stop(2);
    kept->goto_and_stop(3);
    kept->next_frame();
    EXPECT_EQ(arrivals, (std::vector<int>{1}));
    EXPECT_FALSE(kept->on_display());
    // Nor does it start an interval that would outlive it.
    EXPECT_EQ(kept->set_interval(10, [] {}), 0u);
}

// A lazily made timeline is made when its item first lives, once, and then
// behaves as one given up front.
TEST(Timeline, LazyClipIsMadeOnFirstUseOnly) {
    MiniStage s;
    s.root_def->frame_count = 3;
    int made = 0;
    plat::ItemDef lazy = item("lazy", {0, 0, 10, 10});
    lazy.from = lazy.to = 2;
    lazy.lazy_clip = std::make_shared<LazyClip>([&made] {
        ++made;
        auto d = std::make_shared<ClipDef>();
        d->frame_count = 4;
        d->children.push_back(item("inner", {0, 0, 5, 5}));
        return d;
    });
    s.root_def->children.push_back(lazy);
    s.build();
    EXPECT_EQ(made, 0);
    for (int round = 0; round < 2; ++round) {
        s.root->goto_and_stop(2);
        ASSERT_NE(s.at("lazy/inner"), nullptr);
        EXPECT_EQ(s.at("lazy")->frame_count(), 4);
        s.root->goto_and_stop(3);
        EXPECT_EQ(s.at("lazy"), nullptr);
    }
    EXPECT_EQ(made, 1);
}
