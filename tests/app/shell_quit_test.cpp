/*
 * Covers leaving the app: the quit button asks, Yes starts the clip ex_mc, and the exit is
 * requested when that clip reaches its last frame. Along the way the clip can be halted and sent
 * on again, but it cannot be dismissed, and it keeps presses away from the home controls behind
 * it. Frames are stepped by hand, so the tests can look at the frame just before the exit as well
 * as at the exit itself. The exit is only a recorded request, which lets a test carry on after it.
 */
#include <gtest/gtest.h>

#include "shell/exit_clip.h"
#include "tests/app/shell_fixture.h"

using shell_tests::Home;

namespace {

struct Quit : Home {
    // Asks and confirms in one go, which adds one click. ASSERT_TRUE returns from this helper
    // alone, so a failure here is recorded while the calling test runs on.
    void confirm_quit() {
        ASSERT_TRUE(h.tap("exitButton_mc").handled);
        ASSERT_TRUE(h.tap("quite_msg/quiteYes").handled);
    }
    bool exited() { return h.rt.system.exit_requested(); }
    void expect_home_held_off();
};

} // namespace

TEST_F(Quit, NoLeavesEverythingAndTheButtonStillWorks) {
    const int before = clicks();
    h.tap("exitButton_mc");
    EXPECT_TRUE(h.visible("quite_msg"));
    EXPECT_EQ(clicks(), before + 1);
    h.tap("quite_msg/quiteNo");
    EXPECT_FALSE(h.visible("quite_msg"));
    EXPECT_FALSE(h.visible("ex_mc"));
    // A clip started by mistake would have time to move during these frames.
    h.frames(200);
    EXPECT_FALSE(exited());
    h.tap("exitButton_mc");
    EXPECT_TRUE(h.visible("quite_msg"));
}

TEST_F(Quit, TheClipEndsTheAppExactlyAtItsLastFrame) {
    const int before = clicks();
    confirm_quit();
    EXPECT_EQ(clicks(), before + 1); // the question clicks, confirming is silent
    EXPECT_FALSE(h.visible("quite_msg"));
    EXPECT_TRUE(h.visible("ex_mc"));
    EXPECT_EQ(h.frame("ex_mc"), 2);
    EXPECT_TRUE(h.visible("ex_mc/es_btn"));
    EXPECT_FALSE(h.visible("ex_mc/ex_btn1"));
    // Confirming already put the clip on frame 2, so kExitClipFrames - 3 more steps lead to the
    // last frame but one, where the app must still be running.
    h.frames(app::kExitClipFrames - 3);
    EXPECT_EQ(h.frame("ex_mc"), app::kExitClipFrames - 1);
    EXPECT_FALSE(exited());
    h.frames(1);
    EXPECT_EQ(h.frame("ex_mc"), app::kExitClipFrames);
    EXPECT_TRUE(exited());
    h.frames(5);
    EXPECT_EQ(h.frame("ex_mc"), app::kExitClipFrames); // stopped there, never wraps
}

// es_btn does not freeze the clip where it is but sends it to the frame labelled kStopLabel, where
// it waits without limit. ex_btn1 sends it on to kEndsLabel, from where it plays to the end.
TEST_F(Quit, HaltAndRunOnEndOnlyAtTheLastFrame) {
    const int stop = h.item("ex_mc")->clip_def()->frame_of(app::kStopLabel);
    const int ends = h.item("ex_mc")->clip_def()->frame_of(app::kEndsLabel);
    // Leaves room between the labels and both ends of the clip, so that the frame checks below can
    // tell a jump from ordinary playing.
    ASSERT_GT(stop, 2);
    ASSERT_LT(ends, app::kExitClipFrames);
    confirm_quit();
    // The second round starts from the kEndsLabel frame, so it shows that a clip which was already
    // sent on can be halted again.
    for (int round = 0; round < 2; ++round) {
        h.frames(10);
        ASSERT_TRUE(h.tap("ex_mc/es_btn").handled);
        EXPECT_EQ(h.frame("ex_mc"), stop);
        EXPECT_FALSE(h.visible("ex_mc/es_btn"));
        EXPECT_TRUE(h.visible("ex_mc/ex_btn1"));
        h.frames(200);
        EXPECT_EQ(h.frame("ex_mc"), stop);
        EXPECT_FALSE(exited());
        ASSERT_TRUE(h.tap("ex_mc/ex_btn1").handled);
        EXPECT_EQ(h.frame("ex_mc"), ends);
        EXPECT_TRUE(h.visible("ex_mc/es_btn"));
        EXPECT_FALSE(h.visible("ex_mc/ex_btn1"));
    }
    // Counted from the ends frame, this stops one frame short of the last; the single step after
    // it makes the difference between running and exiting.
    h.frames(app::kExitClipFrames - ends - 1);
    EXPECT_FALSE(exited());
    h.frames(1);
    EXPECT_TRUE(exited());
}

// Confirming again restarts the clip at frame 2 and sets it playing, but its buttons keep the
// state the halt gave them: ex_btn1 shows and es_btn does not, although the clip is running.
TEST_F(Quit, QuittingAgainReplaysTheClipWithItsButtonsAsTheyWere) {
    confirm_quit();
    h.frames(5);
    h.tap("ex_mc/es_btn"); // halted
    confirm_quit();         // the quit button stays reachable beside the clip
    EXPECT_EQ(h.frame("ex_mc"), 2);
    EXPECT_TRUE(h.item("ex_mc")->playing());
    EXPECT_TRUE(h.visible("ex_mc/ex_btn1"));
    EXPECT_FALSE(h.visible("ex_mc/es_btn"));
    h.frames(app::kExitClipFrames - 2);
    EXPECT_TRUE(exited());
}

// A confirmed quit cannot be called back: running or halted, the clip takes
// the presses on the home controls behind it, and the app still ends.
void Quit::expect_home_held_off() {
    const int clicks_before = clicks();
    for (const char* behind : {"btn3", "btn1", "login_mc", "logout_mc", "btn_next", "btnToy", "P0"}) {
        SCOPED_TRACE(behind);
        // One of login_mc and logout_mc is hidden, depending on whether anyone is signed in, and
        // only controls that show can prove that the clip covers them.
        if (!h.visible(behind)) continue;
        const auto r = h.tap(behind);
        EXPECT_FALSE(r.reached);
        EXPECT_FALSE(r.handled);
    }
    EXPECT_EQ(h.position(), 73);
    // No press behind the clip may click either, since a click would mean that a handler had run.
    EXPECT_EQ(clicks(), clicks_before);
    for (const char* dialog : {"msgLogin", "quitNameMsg", "logNameMsg", "toy"}) EXPECT_FALSE(h.visible(dialog)) << dialog;
    EXPECT_TRUE(h.visible("ex_mc"));
}

TEST_F(Quit, SignedOutNothingBehindTheClipAnswers) {
    confirm_quit();
    h.frames(5);
    expect_home_held_off();
    h.frames(app::kExitClipFrames);
    EXPECT_TRUE(exited());
}

TEST_F(Quit, SignedInNothingBehindTheRunningOrHaltedClipAnswers) {
    sign_in();
    confirm_quit();
    h.frames(5);
    expect_home_held_off();
    // Checked a second time while halted, because the clip must cover the controls when it stands
    // still as well as when it plays.
    ASSERT_TRUE(h.tap("ex_mc/es_btn").handled);
    expect_home_held_off();
    h.frames(200);
    EXPECT_FALSE(exited());
    ASSERT_TRUE(h.tap("ex_mc/ex_btn1").handled);
    h.frames(app::kExitClipFrames);
    EXPECT_TRUE(exited());
}

TEST_F(Quit, TheOpenToyPanelTakesTheQuitButtonAway) {
    h.tap("btnToy");
    // The toy's close button stands where the quit button was: the press closes
    // the panel and asks nothing.
    EXPECT_FALSE(h.tap("exitButton_mc").reached);
    EXPECT_FALSE(h.visible("quite_msg"));
    EXPECT_FALSE(h.visible("toy"));
    // The same spot is pressed again. The panel has gone and the quit button is back, so this time
    // the question opens.
    EXPECT_TRUE(h.tap("exitButton_mc").handled);
    EXPECT_TRUE(h.visible("quite_msg"));
}

TEST_F(Quit, ExamScreensFiveToTenCarryTheClipHiddenAndStill) {
    sign_in();
    h.tap("btn5");
    ASSERT_EQ(h.position(), 125);
    ASSERT_TRUE(h.exists("ex_mc"));
    EXPECT_FALSE(h.visible("ex_mc"));
    // Merely being on the exam screen must not start the clip, or a visit to an exam could end the
    // app.
    h.frames(200);
    EXPECT_EQ(h.frame("ex_mc"), 1);
    EXPECT_FALSE(exited());
}
