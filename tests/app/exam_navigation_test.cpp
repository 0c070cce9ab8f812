// Navigation, over every exam: the clip's next and previous buttons, hidden at
// the ends, dimmed until the pointer is over them, wired to the exam's own
// handlers and stepping one page; and a swipe at home moves nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;

struct Navigation : EveryExamTest {};

TEST_P(Navigation, NextAndPreviousPageTheClip) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string next = in_clip(c.next);
    const std::string prev = in_clip(c.prev);
    ASSERT_NO_FATAL_FAILURE(open(1));
    EXPECT_TRUE(h->visible(next));
    EXPECT_FALSE(h->visible(prev));
    for (const std::string& b : {next, prev}) {
        ASSERT_NE(h->item(b), nullptr) << b;
        EXPECT_TRUE(h->item(b)->hand_cursor()) << b;
        EXPECT_DOUBLE_EQ(h->alpha(b), 0.4) << b;
    }
    EXPECT_TRUE(wired(next, plat::Event::RollOver, c.nav_handlers[0]));
    EXPECT_TRUE(wired(next, plat::Event::RollOut, c.nav_handlers[1]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOver, c.nav_handlers[2]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOut, c.nav_handlers[3]));
    EXPECT_TRUE(wired(next, plat::Event::Tap, c.nav_handlers[4]));
    EXPECT_TRUE(wired(prev, plat::Event::Tap, c.nav_handlers[5]));
    // The tap handlers carry the same suffix as the buttons: nxt1 on nxtBtn1 ...
    const std::string suffix = std::string(c.next).substr(6);
    EXPECT_TRUE(wired(next, plat::Event::Tap, "nxt" + suffix));
    EXPECT_TRUE(wired(prev, plat::Event::Tap, "prv" + suffix));

    h->roll_over(next);
    EXPECT_DOUBLE_EQ(h->alpha(next), 1.0);
    h->roll_out();
    EXPECT_DOUBLE_EQ(h->alpha(next), 0.4);
    ASSERT_TRUE(h->tap(next).handled);
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(h->visible(prev));
    h->roll_over(prev);
    EXPECT_DOUBLE_EQ(h->alpha(prev), 1.0);
    EXPECT_DOUBLE_EQ(h->alpha(next), 0.4);
    h->roll_out();
    ASSERT_TRUE(h->tap(prev).handled);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(h->visible(next));

    ASSERT_NO_FATAL_FAILURE(open(25));
    EXPECT_FALSE(h->visible(next));
    EXPECT_TRUE(h->visible(prev));
    ASSERT_TRUE(h->tap(prev).handled);
    EXPECT_EQ(page(), 24);
    EXPECT_TRUE(h->visible(next));
    ASSERT_TRUE(h->tap(next).handled);
    EXPECT_EQ(page(), 25);
    EXPECT_FALSE(h->visible(next));
    EXPECT_TRUE(h->visible(prev));
}

INSTANTIATE_TEST_SUITE_P(Exams, Navigation, ::testing::ValuesIn(every_exam()), exam_label);

TEST_F(ExamVisitTest, SwipeAtHomeDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(sign_in("سارة", "عمر"));
    h->swipe(+1);
    h->frames(1);
    ASSERT_NO_FATAL_FAILURE(enter(1));
    ASSERT_NO_FATAL_FAILURE(leave());
    const int page_before = h->frame("msgLogin");
    h->swipe(+1);
    h->swipe(-1);
    h->frames(2);
    EXPECT_EQ(h->position(), 73);
    EXPECT_EQ(h->frame("msgLogin"), page_before);
}

} // namespace
