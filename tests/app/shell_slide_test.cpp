/*
 * Tests the slides inside the toy panel, a clip that plays an opening, stops at its first page and
 * is then turned by nxtM2 and prvM2. The fixture opens the panel before each test, so the slides
 * begin at frame 1 and a page number is simply the clip's current frame. An inner animation, mc,
 * runs on its own while the page stands still, with bt1 to stop it and bt2 to set it going. The
 * tips beside the slides turn by themselves, moved by the clips they contain.
 */
#include <gtest/gtest.h>

#include "shell/slide_clips.h"
#include "tests/app/shell_fixture.h"

using shell_tests::Home;

namespace {

struct Slides : Home {
    static constexpr const char* kSlide = "toy/slides";
    void SetUp() override {
        Home::SetUp();
        h.tap("btnToy");
    }
    std::string in_slide(const char* child) { return std::string(kSlide) + "/" + child; }
    int page() { return h.frame(kSlide); }
    // Counts from frame 1, so it is right only straight after the panel has been opened.
    void to_first_page() { h.frames(app::kSlideFirstPage - 1); }
};

} // namespace

TEST_F(Slides, OpeningPlaysIntoTheFirstPageAndStops) {
    EXPECT_EQ(h.item(kSlide)->clip_def()->class_name, "Symbol1بيسبيس_181");
    EXPECT_EQ(page(), 1);
    // From frame 1 this ends one frame before the first page, where the paging buttons do not
    // exist yet. The next frame brings them.
    h.frames(app::kSlideFirstPage - 2);
    EXPECT_EQ(page(), app::kSlideFirstPage - 1);
    EXPECT_FALSE(h.exists(in_slide("nxtM2")));
    h.frames(1);
    EXPECT_EQ(page(), app::kSlideFirstPage);
    // Extra frames show that the clip has stopped here and is not just passing through.
    h.frames(30);
    EXPECT_EQ(page(), app::kSlideFirstPage);
    EXPECT_FALSE(h.visible(in_slide("prvM2")));
    EXPECT_TRUE(h.visible(in_slide("nxtM2")));
    EXPECT_TRUE(h.visible(in_slide("bt1")));
    EXPECT_FALSE(h.visible(in_slide("bt2")));
}

// Walks to the last page and back one tap at a time. A button is hidden exactly where it would
// lead out of the range: prvM2 on the first page and nxtM2 on the last.
TEST_F(Slides, PagingShowsOnlyTheButtonsThatLeadSomewhere) {
    to_first_page();
    for (int p = app::kSlideFirstPage + 1; p <= app::kSlideLastPage; ++p) {
        ASSERT_TRUE(h.tap(in_slide("nxtM2")).handled) << p;
        EXPECT_EQ(page(), p);
        EXPECT_TRUE(h.visible(in_slide("prvM2"))) << p;
        EXPECT_EQ(h.visible(in_slide("nxtM2")), p != app::kSlideLastPage) << p;
    }
    h.frames(10);
    EXPECT_EQ(page(), app::kSlideLastPage);
    for (int p = app::kSlideLastPage - 1; p >= app::kSlideFirstPage; --p) {
        ASSERT_TRUE(h.tap(in_slide("prvM2")).handled) << p;
        EXPECT_EQ(page(), p);
        EXPECT_TRUE(h.visible(in_slide("nxtM2"))) << p;
        EXPECT_EQ(h.visible(in_slide("prvM2")), p != app::kSlideFirstPage) << p;
    }
    // Page 20 wired its buttons again on the way back: still one step a tap.
    h.tap(in_slide("nxtM2"));
    EXPECT_EQ(page(), app::kSlideFirstPage + 1);
}

// The page itself is stopped throughout, so the movement seen here is that of mc alone. After bt2
// it must go on from the frame it was stopped at, so one step later it stands at stopped + 1 and
// not near its beginning.
TEST_F(Slides, TheInnerAnimationStopsAndPlaysOnFromWhereItStood) {
    to_first_page();
    h.frames(5);
    const int before = h.frame(in_slide("mc"));
    h.frames(1);
    EXPECT_EQ(h.frame(in_slide("mc")), before + 1); // it plays by itself
    ASSERT_TRUE(h.tap(in_slide("bt1")).handled);
    // Read after the tap, so it is the frame on which the animation really came to rest.
    const int stopped = h.frame(in_slide("mc"));
    EXPECT_TRUE(h.visible(in_slide("bt2")));
    EXPECT_FALSE(h.visible(in_slide("bt1")));
    h.frames(7);
    EXPECT_EQ(h.frame(in_slide("mc")), stopped);
    ASSERT_TRUE(h.tap(in_slide("bt2")).handled);
    EXPECT_TRUE(h.visible(in_slide("bt1")));
    EXPECT_FALSE(h.visible(in_slide("bt2")));
    h.frames(1);
    EXPECT_EQ(h.frame(in_slide("mc")), stopped + 1);
}

TEST_F(Slides, ClosingTheToyPanelDropsTheSlidesAndReopeningStartsAfresh) {
    to_first_page();
    // Moves off the first page before closing, so that slides which kept their place would be
    // noticed on reopening.
    h.tap(in_slide("nxtM2"));
    h.tap("icon2");
    h.tap("btnToy");
    EXPECT_EQ(page(), 1);
    to_first_page();
    EXPECT_EQ(page(), app::kSlideFirstPage);
}

// The tips clip is not playing; the clip inside each of its frames counts 109 frames and then
// moves it. Counted from the opening, the turns fall at frames 109, 218 and 327, and the third one
// shows that the first inner clip starts its count afresh when its frame returns.
TEST_F(Slides, SelfAdvancingClipsTurnTheTipsEvery109Frames) {
    const char* tips = "toy/tips";
    EXPECT_EQ(h.frame(tips), 1);
    h.frames(108);
    EXPECT_EQ(h.frame(tips), 1);
    h.frames(1); // the first clip moves its parent one frame on
    EXPECT_EQ(h.frame(tips), 2);
    EXPECT_FALSE(h.item(tips)->playing());
    h.frames(108);
    EXPECT_EQ(h.frame(tips), 2);
    h.frames(1); // the second sends it back to "aa"
    EXPECT_EQ(h.frame(tips), 1);
    h.frames(109);
    EXPECT_EQ(h.frame(tips), 2);
}

TEST_F(Slides, BackOnTheFirstPageTheInnerAnimationStillHasItsButton) {
    to_first_page();
    ASSERT_TRUE(h.tap(in_slide("bt1")).handled); // stopped, bt2 offered
    h.tap(in_slide("nxtM2"));
    h.tap(in_slide("prvM2"));
    ASSERT_EQ(page(), app::kSlideFirstPage);
    // Either state of the animation shows the one button that changes it.
    const bool playing = h.item(in_slide("mc"))->playing();
    EXPECT_EQ(h.visible(in_slide("bt1")), playing);
    EXPECT_EQ(h.visible(in_slide("bt2")), !playing);
}
