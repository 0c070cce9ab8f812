#include <gtest/gtest.h>

#include <thread>

#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::item;
using platform_tests::MiniStage;

// At one instant: posted events first, then interval ticks, then the frame.
TEST(Loop, TiesAtOneInstantFollowTheDocumentedOrder) {
    EventLoop loop(24);
    std::vector<std::string> order;
    loop.set_frame_handler([&] { order.push_back("frame"); });
    const Micros first_frame = loop.next_frame_time(); // 41,667 µs
    loop.set_interval(1, [&] {
        if (loop.now() == first_frame) order.push_back("tick");
    });
    loop.post_at(first_frame, [&] { order.push_back("posted1"); });
    loop.post_at(first_frame, [&] { order.push_back("posted2"); });
    loop.post_at(first_frame - 1, [&] { order.push_back("earlier"); });
    loop.advance_to(first_frame);
    EXPECT_EQ(order, (std::vector<std::string>{"earlier", "posted1", "posted2", "frame"}));
    EXPECT_EQ(loop.now(), first_frame);
}

TEST(Loop, IntervalTicksNeverDriftHoweverLateTheLoopRuns) {
    EventLoop loop;
    std::vector<Micros> at;
    loop.advance_ms(7);
    loop.set_interval(1000, [&] { at.push_back(loop.now()); });
    loop.advance_ms(2500);  // one big late step
    loop.advance_ms(333.3); // and small uneven ones
    for (int i = 0; i < 7; ++i) loop.advance_ms(97);
    EXPECT_EQ(at, (std::vector<Micros>{1'007'000, 2'007'000, 3'007'000}));
}

TEST(Loop, CancelStopsEvenATickAlreadyDue) {
    EventLoop loop;
    int a = 0, b = 0;
    TimerId tb = 0;
    // Both due at 1000 ms; the first tick cancels the second before it runs.
    loop.set_interval(1000, [&] {
        ++a;
        loop.cancel(tb);
    });
    tb = loop.set_interval(1000, [&] { ++b; });
    loop.advance_ms(5000);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(loop.active(tb));
    loop.cancel(tb); // ended, unknown and zero handles are all harmless
    loop.cancel(987654);
    loop.cancel(0);
    // An interval that cancels itself from its own tick ticks once.
    int self = 0;
    TimerId ts = 0;
    ts = loop.set_interval(10, [&] {
        ++self;
        loop.cancel(ts);
    });
    loop.advance_ms(100);
    EXPECT_EQ(self, 1);
}

TEST(Loop, ItemIntervalEndsWithItsItem) {
    MiniStage s;
    s.root_def->frame_count = 2;
    s.root_def->children.push_back(item("timer_owner", {0, 0, 10, 10}));
    s.root_def->children.back().to = 1;
    s.build();
    int ticks = 0;
    const TimerId id = s.at("timer_owner")->set_interval(100, [&] { ++ticks; });
    // The owner leaves in a posted event at the very instant a tick is due.
    s.rt.loop.post_at(300'000, [&] { s.root->goto_and_stop(2); });
    s.rt.loop.advance_ms(1000);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(s.rt.loop.active(id));
}

TEST(Loop, CompletionsFromOtherThreadsArriveOnTheLoop) {
    EventLoop loop;
    std::thread::id ran_on;
    std::thread worker([&] { loop.post_from_any_thread([&] { ran_on = std::this_thread::get_id(); }); });
    worker.join();
    EXPECT_EQ(ran_on, std::thread::id{}); // not before the loop moves
    loop.advance_ms(1);
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

namespace {

struct FrameScene : MiniStage {
    std::string log;
    FrameScene() {
        root_def->frame_count = 2;
        root_def->children.push_back(item("a", {0, 0, 10, 10}));
        root_def->children.push_back(item("b", {0, 0, 10, 10}));
        root_def->children.back().to = 1;
        build();
    }
    Handler note(std::string what) {
        return [this, what](const EventInfo&) { log += what; };
    }
};

} // namespace

TEST(PerFrame, OrderTwiceAndSelfRemoval) {
    FrameScene s;
    Item* a = s.at("a");
    a->wire(Event::Frame, "one", s.note("1"));
    s.at("b")->wire(Event::Frame, "two", s.note("2"));
    a->wire(Event::Frame, "one", s.note("X")); // already wired: nothing
    a->wire(Event::Frame, "once", [&](const EventInfo&) {
        s.log += "o";
        a->unwire(Event::Frame, "once");
    });
    s.rt.loop.run_frames(2);
    EXPECT_EQ(s.log, "12o12");
    EXPECT_FALSE(a->wired(Event::Frame, "once"));
}

TEST(PerFrame, RegisteredDuringAnEventStartsAtTheNextFrame) {
    FrameScene s;
    Item* a = s.at("a");
    a->wire(Event::Frame, "outer", [&](const EventInfo&) {
        s.log += "o";
        a->wire(Event::Frame, "inner", s.note("i"));
    });
    s.rt.loop.run_frames(1);
    EXPECT_EQ(s.log, "o");
    s.rt.loop.run_frames(1);
    EXPECT_EQ(s.log, "ooi");

    // Registered by a frame script while the frame is displayed: next frame too.
    FrameScene t;
    auto clip = std::make_shared<ClipDef>();
    clip->frame_count = 2;
    clip->autoplay = true;
    clip->scripts[2] = [&t](Item& c) { c.wire(Event::Frame, "late", t.note("L")); };
    t.root_def->children.push_back(platform_tests::clip("c", {0, 0, 10, 10}, clip));
    t.build();
    t.rt.loop.run_frames(1);
    EXPECT_EQ(t.log, "");
    t.rt.loop.run_frames(1);
    EXPECT_EQ(t.log, "L");
}

TEST(PerFrame, ItemLeavingTheDisplayStopsReceiving) {
    FrameScene s;
    s.at("a")->wire(Event::Frame, "a", [&](const EventInfo&) {
        s.log += "a";
        s.root->goto_and_stop(2); // takes b away before its turn
    });
    s.at("b")->wire(Event::Frame, "b", s.note("b"));
    s.rt.loop.run_frames(1);
    s.rt.loop.run_frames(1);
    EXPECT_EQ(s.log, "aa");
}

TEST(Zoom, GrowsLinearlyAboutTheCentreOverATenthOfASecond) {
    MiniStage s;
    s.root_def->children.push_back(item("z", {100, 100, 200, 100}));
    s.build();
    Item* z = s.at("z");
    s.rt.stage.zoom_in(*z);
    EXPECT_DOUBLE_EQ(z->scale(), 0);
    std::vector<double> scales;
    for (int i = 0; i < 4; ++i) {
        s.rt.loop.run_frames(1);
        scales.push_back(z->scale());
    }
    // Frames at 41.67, 83.33 and 125 ms.
    EXPECT_NEAR(scales[0], 0.41667, 1e-3);
    EXPECT_NEAR(scales[1], 0.83333, 1e-3);
    EXPECT_DOUBLE_EQ(scales[2], 1);
    EXPECT_DOUBLE_EQ(scales[3], 1);
    EXPECT_FALSE(s.rt.stage.zooming(*z));
    double cx, cy;
    z->set_scale(0.5);
    z->centre_in_root(cx, cy);
    EXPECT_DOUBLE_EQ(cx, 200);
    EXPECT_DOUBLE_EQ(cy, 150);
}

TEST(Zoom, RestartsWhenZoomedAgainAndEndsQuietlyWhenDiscarded) {
    MiniStage s;
    s.root_def->frame_count = 2;
    s.root_def->children.push_back(item("z", {0, 0, 100, 100}));
    s.root_def->children.back().to = 1;
    s.build();
    Item* z = s.at("z");
    s.rt.stage.zoom_in(*z);
    s.rt.loop.run_frames(2);
    EXPECT_GT(z->scale(), 0.8);
    s.rt.stage.zoom_in(*z);
    EXPECT_DOUBLE_EQ(z->scale(), 0);
    s.rt.loop.run_frames(1);
    EXPECT_NEAR(z->scale(), 0.41667, 1e-3);
    s.root->goto_and_stop(2);
    s.rt.loop.run_frames(3);
    EXPECT_EQ(s.at("z"), nullptr);
}

TEST(System, RequestsAreObservable) {
    MiniStage s;
    int exits = 0;
    s.rt.system.on_exit = [&] { ++exits; };
    s.rt.system.request_full_screen();
    s.rt.system.request_exit();
    s.rt.system.trace("hello");
    EXPECT_TRUE(s.rt.system.full_screen_requested());
    EXPECT_TRUE(s.rt.system.exit_requested());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(s.rt.system.traces().back(), "hello");
}

// Frames that would change nothing are counted at their times but not
// delivered, and the next event looks past them; an event that gives the
// frames work again has the very next frame delivered.
TEST(Loop, IdleFramesAreCountedButNotDelivered) {
    EventLoop loop(24);
    bool busy = false;
    int delivered = 0;
    std::vector<Micros> at;
    loop.set_frame_handler([&] {
        ++delivered;
        at.push_back(loop.now());
    });
    loop.set_frame_idle_check([&] { return !busy; });
    EXPECT_EQ(loop.next_event_time(), EventLoop::kNever);
    loop.set_interval(1000, [] {});
    EXPECT_EQ(loop.next_event_time(), 1'000'000);

    loop.advance_ms(2000);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(loop.frames_shown(), 48u);
    EXPECT_EQ(loop.now(), 2'000'000);

    // Work begins at a frame's own instant: that frame is delivered after it.
    const Micros frame = loop.next_frame_time();
    loop.post_at(frame, [&] { busy = true; });
    EXPECT_EQ(loop.next_event_time(), frame);
    loop.advance_to(frame + 1);
    EXPECT_EQ(at, (std::vector<Micros>{frame}));
    EXPECT_EQ(loop.next_event_time(), loop.next_frame_time());
    loop.run_frames(2);
    EXPECT_EQ(delivered, 3);
    EXPECT_EQ(loop.frames_shown(), 51u);
}
