// Closing, over every exam: the clip's close button hides it on its page, the
// save-picture button answers only once the exam is submitted and the clip is
// closed, and leaving discards the attempt before or after submission. Exam 2
// splits its close in two handlers, the second of which alone gives the
// save-picture button its taps.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;

struct Closing : EveryExamTest {
    bool print_takes_taps() { return h->item("printReport")->pointer_enabled(); }
};
struct ExamTwo : ExamVisitTest {
    bool print_takes_taps() { return h->item("printReport")->pointer_enabled(); }
};

// The close button hides the clip; the save-picture button takes taps only once
// the exam is submitted and the clip is closed. Exam 2 splits its close in two
// handlers, the second of which alone gives the save-picture button its taps.
TEST_P(Closing, CloseButtonAndSavePicture) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string close = close_button();
    ASSERT_NE(h->item(close), nullptr);
    ASSERT_NE(h->item("printReport"), nullptr);
    EXPECT_TRUE(h->item(close)->hand_cursor());
    ASSERT_NO_FATAL_FAILURE(open(7));
    ASSERT_TRUE(h->tap(close).handled);
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_EQ(h->frame(c.clip), 7);
    EXPECT_FALSE(h->item("printReport")->pointer_enabled());
    EXPECT_FALSE(h->tap("printReport").handled);

    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    ASSERT_NO_FATAL_FAILURE(open(7));
    EXPECT_FALSE(h->item("printReport")->pointer_enabled());
    ASSERT_TRUE(h->tap(close).handled);
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_TRUE(h->item("printReport")->pointer_enabled());
    EXPECT_TRUE(h->tap("printReport").handled);
    EXPECT_TRUE(h->visible("save_image"));
}

// Leaving asks first (a second tap on the home button asks again), and the
// next visit is a fresh attempt: a full countdown, an empty record, nothing of
// the report, the review or the dialogs shown, every option answering.
TEST_P(Closing, LeavingDiscardsTheAttemptBeforeOrAfterSubmission) {
    ASSERT_NO_FATAL_FAILURE(sign_in("سارة", "عمر"));
    const std::string six = "6";
    for (bool submitted : {false, true}) {
        SCOPED_TRACE(submitted ? "after submission" : "before submission");
        ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
        ASSERT_NO_FATAL_FAILURE(open(6));
        ASSERT_NO_FATAL_FAILURE(choose(6, c.keyed(6)));
        if (submitted) {
            ASSERT_NO_FATAL_FAILURE(submit());
        }
        h->advance_ms(3000);
        const int before = clicks();
        ASSERT_TRUE(h->tap(c.home).handled);
        ASSERT_TRUE(h->tap(c.home).handled);
        EXPECT_EQ(clicks(), before + 2);
        EXPECT_TRUE(h->visible("homeMsg"));
        ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
        EXPECT_EQ(h->position(), 73);
        EXPECT_EQ(h->number("Log_txt"), 1);
        EXPECT_FALSE(h->tap("homeMsg/quite_Yes").reached) << "the dialog is hidden at home";
        EXPECT_EQ(h->position(), 73);

        // The next visit is a fresh attempt.
        ASSERT_NO_FATAL_FAILURE(enter());
        EXPECT_EQ(h->text(std::string(c.countdown) + "/timerDisplay"), "30:00");
        EXPECT_EQ(h->number(c.submitted), 0);
        EXPECT_EQ(h->number(c.chosen(6, c.keyed(6))), 0);
        EXPECT_EQ(h->number(c.correct + six), 0);
        EXPECT_EQ(h->number(c.mark + six), 0);
        EXPECT_DOUBLE_EQ(h->alpha(marker(6)), 1.0);
        for (const std::string& n : {std::string(c.report_panel), std::string(c.score_bar), c.screen_result + six,
                                     std::string(c.clip), std::string("homeMsg"), std::string("save_image"),
                                     std::string("txt_save")})
            EXPECT_FALSE(h->visible(n)) << n;
        EXPECT_TRUE(h->item(c.submit)->pointer_enabled());
        EXPECT_FALSE(print_takes_taps());
        ASSERT_NO_FATAL_FAILURE(open(6));
        for (int k = 1; k <= 4; ++k) {
            const plat::Item* o = h->item(option(6, k));
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->frame(), 1);
            EXPECT_TRUE(o->pointer_enabled());
        }
        EXPECT_FALSE(h->visible(result_mark(6)));
        ASSERT_NO_FATAL_FAILURE(leave());
    }
}

INSTANTIATE_TEST_SUITE_P(Exams, Closing, ::testing::ValuesIn(every_exam()), exam_label);

TEST_F(ExamTwo, ClosesWithTwoHandlersAndTracesItsThirdPageInReview) {
    enter(2);
    plat::Item* close = h->item("ex2_msg/exit_mc2");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->wired(plat::Event::Tap, "exitMc2"));
    EXPECT_TRUE(close->wired(plat::Event::Tap, "exitMc1"));
    ASSERT_TRUE(h->tap("btn3").handled);
    h->advance_ms(150);
    EXPECT_TRUE(h->tap("ex2_msg/exit_mc2").handled);
    EXPECT_FALSE(h->visible("ex2_msg"));
    const auto traces_before = h->rt.system.traces().size();
    ASSERT_TRUE(h->tap("btn3").handled); // not in review: no trace
    EXPECT_EQ(h->rt.system.traces().size(), traces_before);
    h->tap("ex2_msg/exit_mc2");
    ASSERT_TRUE(h->tap("LocBtn1").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    ASSERT_TRUE(h->tap("btn3").handled);
    ASSERT_EQ(h->rt.system.traces().size(), traces_before + 1);
    EXPECT_EQ(h->rt.system.traces().back(), "ssaa");
}

TEST_F(ExamTwo, ClosesWithBothHandlersAndEnablesSavingAfterSubmission) {
    ASSERT_NO_FATAL_FAILURE(sign_in("سارة", "عمر"));
    ASSERT_TRUE(h->tap("btn2").handled);
    ASSERT_EQ(h->position(), 95);
    ASSERT_TRUE(h->tap("LocBtn1").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    ASSERT_TRUE(h->tap("btn5").handled);
    h->advance_ms(150);
    EXPECT_FALSE(print_takes_taps());
    ASSERT_TRUE(h->tap("ex2_msg/exit_mc2").handled);
    EXPECT_FALSE(h->visible("ex2_msg"));
    EXPECT_TRUE(print_takes_taps());
    EXPECT_EQ(h->text("s1"), "سارة");
    EXPECT_EQ(h->text("s2"), "عمر");
}

} // namespace
