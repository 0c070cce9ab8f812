// The ten exam screens are one behaviour over ten rows: each is taken from
// entry through every question to its report, with its own names only.
#include <cmath>

#include "question/question_table.h"
#include "shell/state.h"
#include "tests/app/exam_fixture.h"

using namespace exam_tests;

namespace {

struct ScreenFamilyTest : ExamFixture, ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(ScreenFamilyTest, EveryQuestionAnsweredAndSubmittedOnItsOwnNames) {
    const int exam = GetParam();
    const app::ScreenRow& row = app::screen_row(exam);
    const app::QuestionClipTable* table = app::question_table(exam);
    ASSERT_NE(table, nullptr);
    enter_exam(exam);
    EXPECT_EQ(h->position(), row.position);
    EXPECT_EQ(h->app.root().frame(), h->app.root().clip_def()->frame_of(row.label));
    EXPECT_FALSE(h->visible(row.clip));
    EXPECT_TRUE(h->exists(row.countdown));

    // Questions 1 to 12 keyed, 13 to 24 answered wrongly, 25 left open: 48.
    for (int q = 1; q <= 24; ++q) {
        const auto& names = table->questions[static_cast<std::size_t>(q - 1)];
        const int key = table->key[static_cast<std::size_t>(q - 1)];
        const int k = q <= 12 ? key : key % 4 + 1;
        ASSERT_TRUE(h->tap(row.grid_button(q)).handled) << q;
        h->advance_ms(150);
        ASSERT_EQ(h->frame(row.clip), q);
        ASSERT_TRUE(h->tap(row.clip + "/" + names.options[static_cast<std::size_t>(k - 1)]).handled) << q;
        EXPECT_EQ(h->number(names.chosen[static_cast<std::size_t>(k - 1)]), 1);
        EXPECT_EQ(h->number(names.correct), q <= 12 ? 1 : 0);
        if (!names.copy.empty()) {
            EXPECT_EQ(h->number(names.copy), q <= 12 ? 1 : 0);
        }
        EXPECT_DOUBLE_EQ(h->alpha(row.marker(q)), 0.4);
    }
    EXPECT_DOUBLE_EQ(h->alpha(row.marker(25)), 1.0);
    ASSERT_TRUE(h->tap(row.clip + "/" + row.close_button).handled);
    EXPECT_FALSE(h->visible(row.clip));

    for (const std::string& pulse : {row.mark_mask, std::string(app::kReportClip)}) {
        EXPECT_EQ(h->frame(pulse), 1) << pulse;
        EXPECT_FALSE(h->item(pulse)->playing()) << pulse;
    }
    ASSERT_TRUE(h->tap(row.submit_button).handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    EXPECT_EQ(h->number(app::submitted_name(exam)), 1);
    // The screen's mark mask and the report clip play on from their frame 2.
    for (const std::string& pulse : {row.mark_mask, std::string(app::kReportClip)}) {
        EXPECT_EQ(h->frame(pulse), 2) << pulse;
        EXPECT_TRUE(h->item(pulse)->playing()) << pulse;
    }
    EXPECT_EQ(std::get<double>(*h->field(app::total_name(exam))), 48);
    EXPECT_EQ(h->text(row.report_panel + "/" + row.report_score), "48");
    EXPECT_EQ(h->text(row.report_panel + "/" + row.report_student), "48");
    EXPECT_EQ(h->frame(row.score_bar), 48);
    for (int q = 1; q <= 25; ++q) EXPECT_EQ(h->frame(row.result_mark(q)), q <= 12 ? 1 : 2) << q;

    // Review of question 13: the keyed option and the wrong mark.
    ASSERT_TRUE(h->tap(row.grid_button(13)).handled);
    h->advance_ms(150);
    const auto& n13 = table->questions[12];
    const int key13 = table->key[12];
    EXPECT_EQ(h->frame(row.clip + "/" + n13.options[static_cast<std::size_t>(key13 - 1)]), 3);
    EXPECT_EQ(h->frame(row.clip + "/" + n13.options[static_cast<std::size_t>(key13 % 4)]), 2);
    EXPECT_EQ(h->frame(row.clip + "/" + n13.result_mark), 2);
    EXPECT_TRUE(h->visible(row.clip + "/" + n13.result_mark));
    if (n13.help) {
        EXPECT_TRUE(h->visible(row.clip + "/" + n13.help->icon));
    }
}

TEST_P(ScreenFamilyTest, NamesAndExitClipByScreen) {
    const int exam = GetParam();
    const app::ScreenRow& row = app::screen_row(exam);
    h->app.state.varTxt1 = std::string("سارة");
    h->app.state.varTxt2 = std::string("أحمد");
    enter_exam(exam);
    EXPECT_EQ(h->exists("s1"), row.shows_names);
    if (row.shows_names) {
        EXPECT_EQ(h->text("s1"), "سارة");
        EXPECT_EQ(h->text("s2"), "أحمد");
    }
    if (exam >= 5) {
        EXPECT_FALSE(h->visible("ex_mc"));
    }
    // Only this exam's swipe handler is on the root.
    for (const app::ScreenRow& other : app::screen_rows())
        EXPECT_EQ(h->app.root().wired(plat::Event::Swipe, other.swipe), other.exam == exam) << other.swipe;
}

INSTANTIATE_TEST_SUITE_P(TenExams, ScreenFamilyTest, ::testing::Range(1, 11));

TEST_F(ExamFixture, ExamTwoClosesWithTwoHandlersAndTracesItsThirdPageInReview) {
    enter_exam(2);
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

TEST_F(ExamFixture, ReviewOnlyHelpOpensAfterSubmission) {
    enter_exam(6);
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
