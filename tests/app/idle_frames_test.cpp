#include <gtest/gtest.h>

#include "tests/app/shell_fixture.h"

using testing_support::AppHarness;

namespace {

// Home, the tips panel with its animations, and home again.
void walk(AppHarness& h, std::vector<plat::Bitmap>& pictures, std::vector<int>& toy_frames) {
    h.launch();
    h.advance_ms(2000);
    h.tap("btnToy");
    for (int i = 0; i < 4; ++i) {
        h.advance_ms(250);
        pictures.push_back(h.draw());
        toy_frames.push_back(h.frame("toy"));
    }
    h.tap("icon2");
    h.advance_ms(1500);
    pictures.push_back(h.draw());
}

} // namespace

// Skipping the frames that would change nothing must change nothing: the same
// steps with every frame delivered give the same screens.
TEST(IdleFrames, SkippingThemChangesNothingThatIsDrawn) {
    AppHarness skipping, every;
    every.rt.loop.set_frame_idle_check({});
    std::vector<plat::Bitmap> a, b;
    std::vector<int> fa, fb;
    walk(skipping, a, fa);
    walk(every, b, fb);
    EXPECT_EQ(fa, fb);
    EXPECT_EQ(skipping.rt.loop.frames_shown(), every.rt.loop.frames_shown());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].pixels == b[i].pixels) << "picture " << i;
}

using shell_tests::Home;

TEST_F(Home, SleepsAtHomeAndWakesForTheFramesThatMove) {
    // Nothing moves at home: the next thing due is the music's end, not a frame.
    EXPECT_FALSE(h.rt.stage.frame_has_work());
    EXPECT_GT(h.rt.loop.next_event_time(), h.rt.loop.now() + 10'000'000);
    h.tap("btnToy");
    EXPECT_EQ(h.rt.loop.next_event_time(), h.rt.loop.next_frame_time());
    h.advance_ms(1000);
    EXPECT_TRUE(h.rt.stage.frame_has_work()); // the panel's own animation
    h.tap("icon2");
    EXPECT_FALSE(h.rt.stage.frame_has_work());
    sign_in();
    h.tap("btn1");
    h.frames(2);
    // The countdown's bar shrinks every frame.
    EXPECT_TRUE(h.rt.stage.frame_has_work());
}
