/*
 * Checks the countdown at two levels: the pure reading for a given tick, and a live clip run on a
 * headless runtime whose clock the tests move by hand. The scene builds the clip with its alerts,
 * and the tests then compare display text, bar scale, state fields and the mixer's log. Times are
 * absolute and must rise within a test, since one scene keeps its clock throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gallery.h"
#include "platform/runtime.h"
#include "screens/countdown.h"
#include "shell/app_root.h"

using app::countdown_reading;

TEST(CountdownReading, TicksShowTheTimeLeft) {
    struct Case {
        int tick;
        const char* text;
        int minutes, seconds;
        bool warning, time_up;
        int look; // calm, the last five minutes, from the warning on
    };
    // The time left is 1800 minus the tick: 1499 leaves 301 seconds, shown as 05:01. The rows sit
    // on both sides of each change. Look 2 begins at 300 seconds left and look 3 at 181, where the
    // warning is true for that single tick and false again at 1620.
    const Case cases[] = {
        {0, "30:00", 30, 0, false, false, 1},    {1, "29:59", 29, 59, false, false, 1},
        {59, "29:01", 29, 1, false, false, 1},   {60, "29:00", 29, 0, false, false, 1},
        {61, "28:59", 28, 59, false, false, 1},  {1499, "05:01", 5, 1, false, false, 1},
        {1500, "05:00", 5, 0, false, false, 2},  {1618, "03:02", 3, 2, false, false, 2},
        {1619, "03:01", 3, 1, true, false, 3},   {1620, "03:00", 3, 0, false, false, 3},
        {1740, "01:00", 1, 0, false, false, 3},  {1791, "00:09", 0, 9, false, false, 3},
        {1799, "00:01", 0, 1, false, false, 3},  {1800, "00:00", 0, 0, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        const auto r = countdown_reading(c.tick);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.minutes, c.minutes);
        EXPECT_EQ(r.seconds, c.seconds);
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.time_up, c.time_up);
        EXPECT_EQ(r.look, c.look);
    }
}

namespace {

// A countdown on a small stage of its own, with the dialog and alert clips it plays.
struct CountdownScene {
    // Declaration order matters: the runtime uses the backend, the app uses the runtime, and the
    // clip works on the app's state. Destruction runs in reverse, so the items go first.
    plat::HeadlessGallery backend;
    plat::Runtime rt{backend};
    app::AppRoot app{rt};
    plat::ItemPtr root;

    CountdownScene() {
        auto def = std::make_shared<plat::ClipDef>();
        // The clip is given the app's own dispMins and dispSecs, which is why number() can read
        // its progress back by field name.
        def->children.push_back(app::countdown_item(
            app::countdown_def({.minutes = app.state.dispMins, .seconds = app.state.dispSecs}), "TimeExam1"));
        for (auto& d : app::countdown_alert_clips(rt.mixer)) def->children.push_back(d);
        auto wrong = std::make_shared<plat::ClipDef>();
        // Three frames without autoplay, so a frame of 2 or more shows that the message was really
        // played.
        wrong->frame_count = 3;
        def->children.push_back(plat::ItemDef{.name = "WrongMsg", .look = "countdown_panel",
                                              .box = {300, 200, 400, 200}, .visible = false, .clip = wrong});
        plat::ItemDef r{.name = "scene", .box = {0, 0, 1280, 768}};
        r.clip = def;
        rt.stage.run_event([&] {
            root = plat::Item::create(rt.stage, r);
            rt.stage.set_root(root);
            // As an exam screen's entry does.
            app::hand_alerts(clip(), {.warning = root->find("SoundWrong")->weak_from_this(),
                                      .time_up_message = root->find("WrongMsg")->weak_from_this(),
                                      .time_up_clip = root->find("endTimes")->weak_from_this()});
        });
    }
    plat::Item& clip() { return *root->find("TimeExam1"); }
    std::string shown() { return root->find("TimeExam1/timerDisplay")->text(); }
    double bar() { return root->find("TimeExam1/bar_mc")->scale_x(); }
    // The name must be one the table knows and the field must hold a number; std::get throws if it
    // holds text or nothing.
    double number(const char* name) { return std::get<double>(*app.state.get(name)); }
    long plays(const std::string& asset) {
        const auto& log = rt.mixer.log();
        return std::count_if(log.begin(), log.end(), [&](const auto& e) { return e.asset == asset; });
    }
    // Takes seconds since the start, not a step to add.
    void advance_to_s(double s) { rt.loop.advance_to(static_cast<plat::Micros>(s * 1e6)); }
};

} // namespace

TEST(Countdown, RunsThirtyMinutesWithWarningAndTimeUp) {
    CountdownScene s;
    EXPECT_EQ(s.shown(), "30:00");
    EXPECT_EQ(s.number("dispMins"), 30);
    // The field starts at 60 although the display reads 30:00, so the two are checked separately.
    EXPECT_EQ(s.number("dispSecs"), 60);
    s.advance_to_s(0.999);
    EXPECT_EQ(s.shown(), "30:00");
    s.advance_to_s(1);
    EXPECT_EQ(s.shown(), "29:59");
    s.advance_to_s(60);
    EXPECT_EQ(s.shown(), "29:00");
    s.advance_to_s(1618);
    EXPECT_EQ(s.plays("SoundWrong"), 0);
    s.advance_to_s(1619);
    EXPECT_EQ(s.shown(), "03:01");
    EXPECT_EQ(s.plays("SoundWrong"), 1);
    s.advance_to_s(1799);
    EXPECT_EQ(s.shown(), "00:01");
    EXPECT_FALSE(s.root->find("WrongMsg")->visible());
    s.advance_to_s(1800);
    EXPECT_EQ(s.shown(), "00:00");
    EXPECT_EQ(s.number("dispMins"), 0);
    EXPECT_EQ(s.number("dispSecs"), 0);
    EXPECT_TRUE(s.root->find("WrongMsg")->visible());
    EXPECT_GE(s.root->find("WrongMsg")->frame(), 2); // played from its frame 2
    EXPECT_EQ(s.plays("endTimes"), 1);
    EXPECT_EQ(s.plays("SoundWrong"), 1);
    // Half a minute past the end, neither text nor bar may have moved.
    const double bar_at_end = s.bar();
    s.advance_to_s(1830);
    EXPECT_EQ(s.shown(), "00:00");
    EXPECT_EQ(s.bar(), bar_at_end);
}

TEST(Countdown, BarShrinks41PerDisplayedFrame) {
    CountdownScene s;
    EXPECT_EQ(s.bar(), 1.0); // not redrawn before the first frame
    s.rt.loop.run_frames(1);
    EXPECT_DOUBLE_EQ(s.bar(), 1.0);
    s.rt.loop.run_frames(23);
    // The first frame takes nothing off, so after 24 frames the bar has lost 23 steps of 41.
    EXPECT_DOUBLE_EQ(s.bar(), (1800000.0 - 41 * 23) / 1800000.0);
    // At 24 frames a second the time is up (frame 43,200) before the bar empties;
    // the bar then stands where frame 43,199 left it (the tick comes before the frame due at the same instant).
    s.advance_to_s(1800);
    // Frame 43,199 has taken 43,198 steps, 1,771,118 of 1,800,000, so about 1.6% of the bar is
    // left.
    EXPECT_DOUBLE_EQ(s.bar(), (1800000.0 - 41 * 43198) / 1800000.0);
    s.rt.loop.run_frames(48);
    EXPECT_DOUBLE_EQ(s.bar(), (1800000.0 - 41 * 43198) / 1800000.0);
}

TEST(Countdown, StopKeepsTheDisplayAndBar) {
    CountdownScene s;
    // 746 seconds have gone and 1054 are left, which is 17 minutes 34.
    s.advance_to_s(12 * 60 + 26); // shows 17:34
    const double bar = s.bar();
    app::stop_countdown(s.clip());
    // The second call checks that stopping a stopped countdown changes nothing.
    app::stop_countdown(s.clip());
    // Runs past both the warning at 1619 and the end at 1800, so either alert would show up below.
    s.advance_to_s(1900);
    EXPECT_EQ(s.shown(), "17:34");
    EXPECT_EQ(s.bar(), bar);
    EXPECT_FALSE(s.root->find("WrongMsg")->visible());
    EXPECT_EQ(s.plays("SoundWrong"), 0);
}

TEST(Countdown, LateLoopDoesNotDrift) {
    CountdownScene s;
    // A loop that wakes late delivers the due ticks in a row; the time shown follows the clock.
    s.advance_to_s(100.5);
    // 100 whole ticks fit into 100.5 seconds, leaving 1700, or 28:20.
    EXPECT_EQ(s.shown(), "28:20");
}

TEST(Countdown, EndsWithItsScreen) {
    CountdownScene s;
    s.advance_to_s(5);
    // Leaving the screen any way discards the clip; nothing of it ticks on.
    s.rt.stage.run_event([&] { s.rt.stage.set_root(nullptr); });
    // The scene holds a pointer of its own, so clearing the stage's root alone would keep the
    // items alive.
    s.root.reset();
    s.advance_to_s(2000);
    // Five ticks took the field from 60 to 55; it belongs to the app's state and can still be read
    // once the clip is gone.
    EXPECT_EQ(s.number("dispSecs"), 55);
    EXPECT_EQ(s.plays("endTimes"), 0);
}
