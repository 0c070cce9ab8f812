// The ten exam screens are one behaviour over ten rows: each is taken from
// sign-in and the menu through every question to its report, with its own names
// only.
#include <cmath>

#include "tests/app/exam_visit.h"
#include "exams/exam_row.h"

using namespace exam_tests;

namespace {

struct ScreenFamilyTest : ExamVisitTest, ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(ScreenFamilyTest, EveryQuestionAnsweredAndSubmittedOnItsOwnNames) {
    const ExamCase& c = exam_case(GetParam());
    ASSERT_NO_FATAL_FAILURE(sign_in());
    ASSERT_NO_FATAL_FAILURE(enter(c.exam));
    EXPECT_EQ(h->app.root().frame(), h->app.root().clip_def()->frame_of(plat::Label{"exam" + num(c.exam)}));
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_TRUE(h->exists(c.countdown));
    const std::string clip = std::string(c.clip) + "/";

    // Questions 1 to 12 keyed, 13 to 24 answered wrongly, 25 left open: 48.
    for (int q = 1; q <= 24; ++q) {
        const int k = q <= 12 ? c.keyed(q) : c.keyed(q) % 4 + 1;
        ASSERT_TRUE(h->tap(c.grid + num(q)).handled) << q;
        h->advance_ms(150);
        ASSERT_EQ(h->frame(c.clip), q);
        ASSERT_TRUE(h->tap(clip + c.option(q, k)).handled) << q;
        EXPECT_EQ(h->number(c.chosen(q, k)), 1);
        EXPECT_EQ(h->number(c.correct + num(q)), q <= 12 ? 1 : 0);
        EXPECT_EQ(h->number(c.mark + num(q)), q <= 12 ? 4 : 0);
        if (*c.copy) {
            EXPECT_EQ(h->number(c.copy + num(q)), q <= 12 ? 1 : 0);
        }
        EXPECT_DOUBLE_EQ(h->alpha(c.marker + num(q)), 0.4);
    }
    EXPECT_DOUBLE_EQ(h->alpha(c.marker + num(25)), 1.0);
    ASSERT_TRUE(h->tap(clip + c.close).handled);
    EXPECT_FALSE(h->visible(c.clip));

    for (const std::string pulse : {c.mark_mask, "s_report"}) {
        EXPECT_EQ(h->frame(pulse), 1) << pulse;
        EXPECT_FALSE(h->item(pulse)->playing()) << pulse;
    }
    ASSERT_TRUE(h->tap(c.submit).handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    EXPECT_EQ(h->number(c.submitted), 1);
    // The screen's mark mask and the report clip play on from their frame 2.
    for (const std::string pulse : {c.mark_mask, "s_report"}) {
        EXPECT_EQ(h->frame(pulse), 2) << pulse;
        EXPECT_TRUE(h->item(pulse)->playing()) << pulse;
    }
    EXPECT_EQ(h->number(c.total), 48);
    const std::string report = std::string(c.report_panel) + "/";
    EXPECT_EQ(h->text(report + c.report_score), "48");
    EXPECT_EQ(h->text(report + c.report_student), "48");
    EXPECT_EQ(h->frame(c.score_bar), 48);
    for (int q = 1; q <= 25; ++q) EXPECT_EQ(h->frame(c.screen_result + num(q)), q <= 12 ? 1 : 2) << q;

    // Review of question 13: the keyed option and the wrong mark.
    ASSERT_TRUE(h->tap(c.grid + num(13)).handled);
    h->advance_ms(150);
    EXPECT_EQ(h->frame(clip + c.option(13, c.keyed(13))), 3);
    EXPECT_EQ(h->frame(clip + c.option(13, c.keyed(13) % 4 + 1)), 2);
    EXPECT_EQ(h->frame(clip + c.page_result + num(13)), 2);
    EXPECT_TRUE(h->visible(clip + c.page_result + num(13)));
    if (!c.no_help.count(13)) {
        EXPECT_TRUE(h->visible(clip + c.help_icon + num(13)));
    }
}

TEST_P(ScreenFamilyTest, NamesAndExitClipByScreen) {
    const ExamCase& c = exam_case(GetParam());
    ASSERT_NO_FATAL_FAILURE(sign_in("سارة", "أحمد"));
    ASSERT_NO_FATAL_FAILURE(enter(c.exam));
    EXPECT_EQ(h->exists("s1"), c.shows_names);
    if (c.shows_names) {
        EXPECT_EQ(h->text("s1"), "سارة");
        EXPECT_EQ(h->text("s2"), "أحمد");
    }
    if (c.exam >= 5) {
        EXPECT_FALSE(h->visible("ex_mc"));
    }
    // Only this exam's swipe handler is on the root.
    for (const ExamCase& other : exam_cases())
        EXPECT_EQ(h->app.root().wired(plat::Event::Swipe, other.swipe), other.exam == c.exam) << other.swipe;
    // The screen's loop counter ran through the 25 result marks and rests past them.
    EXPECT_EQ(h->number(c.counter), 26);
}

// The entry binds the grid, the submit and home buttons, the shared dialogs and
// the close button to this exam's own handler names; a swipe registers its step.
TEST_P(ScreenFamilyTest, EntryBindsTheExamsOwnHandlers) {
    const ExamCase& c = exam_case(GetParam());
    ASSERT_NO_FATAL_FAILURE(sign_in());
    ASSERT_NO_FATAL_FAILURE(enter(c.exam));
    auto wired = [&](const std::string& path, plat::Event e, const char* handler) {
        const plat::Item* i = h->item(path);
        return i && i->wired(e, handler);
    };
    for (int q = 1; q <= 25; ++q)
        EXPECT_TRUE(wired(c.grid + num(q), plat::Event::Tap, (c.grid_handler + num(q)).c_str())) << q;
    const auto& [submit, yes, no, home, leave_yes, leave_no] = c.screen_handlers;
    EXPECT_TRUE(wired(c.submit, plat::Event::Tap, submit));
    EXPECT_TRUE(wired("EexamMsg/qYes", plat::Event::Tap, yes));
    EXPECT_TRUE(wired("WrongMsg/BtnWrong", plat::Event::Tap, yes));
    EXPECT_TRUE(wired("EexamMsg/qNo", plat::Event::Tap, no));
    EXPECT_TRUE(wired(c.home, plat::Event::Tap, home));
    EXPECT_TRUE(wired("homeMsg/quite_Yes", plat::Event::Tap, leave_yes));
    EXPECT_TRUE(wired("homeMsg/quite_No", plat::Event::Tap, leave_no));
    const std::string close = std::string(c.clip) + "/" + c.close;
    for (const char* handler : c.close_handlers) EXPECT_TRUE(wired(close, plat::Event::Tap, handler)) << handler;
    ASSERT_NE(h->item(close), nullptr);
    EXPECT_EQ(h->item(close)->wired_count(plat::Event::Tap), c.close_handlers.size());

    h->swipe(1);
    EXPECT_TRUE(wired(c.clip, plat::Event::Frame, c.steps[1]));
    h->swipe(-1);
    EXPECT_TRUE(wired(c.clip, plat::Event::Frame, c.steps[0]));
    h->frames(1);
    EXPECT_EQ(h->item(c.clip)->wired_count(plat::Event::Frame), 0u);
}

INSTANTIATE_TEST_SUITE_P(TenExams, ScreenFamilyTest, ::testing::Range(1, app::kExams + 1));
TEST_F(ExamVisitTest, ExamTwoClosesWithTwoHandlersAndTracesItsThirdPageInReview) {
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

TEST_F(ExamVisitTest, ReviewOnlyHelpOpensAfterSubmission) {
    enter(6);
    ASSERT_TRUE(h->tap("btnEx4").handled);
    h->advance_ms(150);
    EXPECT_FALSE(h->visible("ex6_msg/IconQ6_4"));
    EXPECT_FALSE(h->visible("ex6_msg/iconH4"));
    h->tap("ex6_msg/exit_mc6");
    ASSERT_TRUE(h->tap("LocBtn6").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    ASSERT_TRUE(h->tap("btnEx4").handled);
    h->advance_ms(150);
    EXPECT_TRUE(h->visible("ex6_msg/IconQ6_4"));
    EXPECT_TRUE(h->visible("ex6_msg/iconH4"));
    EXPECT_FALSE(h->visible("ex6_msg/help_mc6_4"));
    ASSERT_TRUE(h->tap("ex6_msg/IconQ6_4").handled);
    EXPECT_TRUE(h->visible("ex6_msg/help_mc6_4"));
    EXPECT_TRUE(h->visible("ex6_msg/hBtnQ6_4"));
}
