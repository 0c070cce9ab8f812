// Exam 1 from the home menu to the saved picture, and what a visit leaves
// behind for the next one.
#include "tests/app/exam_visit.h"

using namespace exam_tests;

namespace {


struct Exam1Run : ExamVisitTest {
    void sign_in() { ExamVisit::sign_in("سارة", "عمر"); }
    bool print_takes_taps() { return h->item("printReport")->pointer_enabled(); }
};

} // namespace

TEST_F(Exam1Run, FromTheMenuToTheSavedPicture) {
    sign_in();
    enter(1);
    EXPECT_EQ(h->text("TimeExam1/timerDisplay"), "30:00");
    for (int q = 1; q <= 25; ++q) {
        open(q);
        // Questions 1 to 20 get their keyed option and 21 to 25 the next one, with 4 wrapping to
        // 1: question 21 is keyed 2 and gets 3, question 22 is keyed 4 and gets 1. At 4 points
        // each, the 20 right answers make the 80 read below.
        choose(q, q <= 20 ? row().keyed(q) : row().keyed(q) % 4 + 1);
    }
    ASSERT_TRUE(h->tap(in_clip("exit_mc")).handled);
    // Answering all 25 questions is not enough; before submission the tap must not even reach the
    // button.
    EXPECT_FALSE(h->tap("printReport").reached);

    const int before = clicks();
    ASSERT_TRUE(h->tap("LocBtn").handled);
    EXPECT_EQ(clicks(), before + 1);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    EXPECT_EQ(h->text("report_txt/nespa"), "80");
    EXPECT_EQ(h->frame("nespaBar"), 80);

    ASSERT_TRUE(h->tap("printReport").handled);
    ASSERT_TRUE(h->visible("save_image"));
    ASSERT_TRUE(h->tap("save_image/q_Yes").handled);
    ASSERT_EQ(h->gallery.count(), 1u);
    EXPECT_EQ(h->gallery.entry(0).picture.width, 1280);
    EXPECT_EQ(h->gallery.entry(0).picture.height, 768);
    // The test itself completes gallery entry 0, and the saved notice is looked for two frames
    // later.
    h->gallery.complete(0);
    h->frames(2);
    EXPECT_TRUE(h->visible("txt_save"));
}

TEST_F(Exam1Run, SaveButtonTakesTapsOnlyAfterSubmissionWhileNoQuestionIsOpen) {
    sign_in();
    enter(1);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool takes_taps;
    };
    // The steps share one visit and build on each other, so their order matters: the review rows
    // need the submission before them, and each close needs the open before it.
    const Step steps[] = {
        {"entry", [] {}, false},
        {"open", [&] { open(4); }, false},
        {"close before submission", [&] { h->tap(in_clip("exit_mc")); }, false},
        {"submission", [&] { submit(); }, true},
        {"open in review", [&] { open(4); }, false},
        {"swipe while open", [&] { h->swipe(+1); h->frames(1); }, false},
        {"close after submission", [&] { h->tap(in_clip("exit_mc")); }, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(print_takes_taps(), s.takes_taps) << s.what;
        EXPECT_EQ(h->tap("printReport").reached, s.takes_taps && !h->visible("ex1_msg")) << s.what;
        // A tap that got through leaves the save dialog up; answering no clears it before the next
        // step.
        if (h->visible("save_image")) h->tap("save_image/q_No");
    }
}

TEST_F(Exam1Run, ExamTwoClosesWithBothHandlersAndEnablesSavingAfterSubmission) {
    sign_in();
    ASSERT_TRUE(h->tap("btn2").handled);
    ASSERT_EQ(h->position(), 95);
    ASSERT_TRUE(h->tap("LocBtn1").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    // On this screen btn5 is question 5 of exam 2; the home menu uses the same name for exam 5.
    ASSERT_TRUE(h->tap("btn5").handled);
    h->advance_ms(150);
    EXPECT_FALSE(print_takes_taps());
    ASSERT_TRUE(h->tap("ex2_msg/exit_mc2").handled);
    EXPECT_FALSE(h->visible("ex2_msg"));
    EXPECT_TRUE(print_takes_taps());
    EXPECT_EQ(h->text("s1"), "سارة");
    EXPECT_EQ(h->text("s2"), "عمر");
}

TEST_F(Exam1Run, LeavingDiscardsTheAttemptBeforeOrAfterSubmission) {
    sign_in();
    // Both passes use one harness, so the second also starts from whatever the first left behind.
    for (bool submitted : {false, true}) {
        SCOPED_TRACE(submitted ? "after submission" : "before submission");
        enter(1);
        open(6);
        choose(6, row().keyed(6));
        if (submitted) submit();
        h->advance_ms(3000);
        const int before = clicks();
        ASSERT_TRUE(h->tap("iconHome").handled);
        // The second tap comes while the leave dialog is already up; it must still be handled and
        // counted, which makes the difference 2.
        ASSERT_TRUE(h->tap("iconHome").handled);
        EXPECT_EQ(clicks(), before + 2);
        EXPECT_TRUE(h->visible("homeMsg"));
        ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
        EXPECT_EQ(h->position(), 73);
        EXPECT_EQ(h->number("Log_txt"), 1);
        EXPECT_FALSE(h->tap("homeMsg/quite_Yes").reached) << "the dialog is hidden at home";
        EXPECT_EQ(h->position(), 73);

        // The next visit is a fresh attempt.
        enter(1);
        EXPECT_EQ(h->text("TimeExam1/timerDisplay"), "30:00");
        EXPECT_EQ(h->number("Loc"), 0);
        // Question 6 is keyed 4 and its letter is f, so the flag read here is Pusf4, the one set
        // by the choice above.
        EXPECT_EQ(h->number("Pusf" + std::to_string(row().keyed(6))), 0);
        EXPECT_EQ(h->number("correct6"), 0);
        EXPECT_EQ(h->number("MarkQ6"), 0);
        EXPECT_DOUBLE_EQ(h->alpha("N6"), 1.0);
        for (const char* n : {"report_txt", "nespaBar", "RL6", "ex1_msg", "homeMsg", "save_image", "txt_save"})
            EXPECT_FALSE(h->visible(n)) << n;
        EXPECT_TRUE(h->item("LocBtn")->pointer_enabled());
        EXPECT_FALSE(print_takes_taps());
        open(6);
        for (int k = 1; k <= 4; ++k) {
            plat::Item* o = h->item(option(6, k));
            EXPECT_EQ(o->frame(), 1);
            EXPECT_TRUE(o->pointer_enabled());
        }
        EXPECT_FALSE(h->visible(in_clip("cor6")));
        ASSERT_TRUE(h->tap(in_clip("exit_mc")).handled);
        leave();
        ASSERT_EQ(h->position(), 73);
    }
}

TEST_F(Exam1Run, SwipeAtHomeDoesNothing) {
    sign_in();
    h->swipe(+1);
    h->frames(1);
    // A visit comes between the two rounds of swipes, because swipe handling left over from the
    // exam would show up at home only after one.
    enter(1);
    leave();
    const int page_before = h->frame("msgLogin");
    h->swipe(+1);
    h->swipe(-1);
    h->frames(2);
    EXPECT_EQ(h->position(), 73);
    EXPECT_EQ(h->frame("msgLogin"), page_before);
}
