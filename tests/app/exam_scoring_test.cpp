// Scoring, over every exam: each tap writes its own exam's record by name, the
// total and the report follow the key, and the names that break an exam's rule
// write their own exam's fields and no other. The expected names and keys come
// from the table of the exams (tests/app/exam_cases.h), not from the app's own
// rows, so a wrong name in a row shows up as a wrong field here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;
using testing_support::AppHarness;


// A number field as text, so that "never written" compares equal to itself.
std::string reading(const AppHarness& h, const std::string& field) {
    const double v = h.number(field);
    return std::isnan(v) ? "unset" : std::to_string(v);
}

struct Scoring : EveryExamTest {};

// One run per choice: the keyed option everywhere (choice 0), or the same
// option 1 to 4 on every question. Each tap writes its own exam's record by
// name, the total and the report follow the key, and the review then shows
// every keyed option.
TEST_P(Scoring, EveryTapWritesItsOwnRecordAndTheTotalFollowsTheKey) {
    for (int choice = 0; choice <= 4; ++choice) {
        SCOPED_TRACE(choice == 0 ? std::string("keyed option everywhere") : "option " + num(choice) + " everywhere");
        restart();
        ASSERT_NO_FATAL_FAILURE(start());
        for (int q = 1; q <= 25; ++q) {
            SCOPED_TRACE("question " + num(q));
            ASSERT_NO_FATAL_FAILURE(open(q));
            for (int k = 1; k <= 4; ++k) {
                EXPECT_TRUE(wired(option(q, k), plat::Event::Tap, c.handler(q, k))) << c.handler(q, k);
                EXPECT_TRUE(h->item(option(q, k))->hand_cursor()) << "option " << k;
            }
            const int k = choice == 0 ? c.keyed(q) : choice;
            ASSERT_NO_FATAL_FAILURE(choose(q, k));
            const bool right = k == c.keyed(q);
            for (int o = 1; o <= 4; ++o) {
                EXPECT_EQ(h->number(c.chosen(q, o)), o == k ? 1.0 : 0.0) << c.chosen(q, o);
                EXPECT_EQ(h->frame(option(q, o)), o == k ? 2 : 1);
            }
            EXPECT_EQ(h->number(c.correct + num(q)), right ? 1.0 : 0.0);
            EXPECT_EQ(h->number(c.mark + num(q)), right ? 4.0 : 0.0);
            if (*c.copy) {
                EXPECT_EQ(h->number(c.copy + num(q)), right ? 1.0 : 0.0);
            }
            EXPECT_DOUBLE_EQ(h->alpha(marker(q)), 0.4);
        }
        ASSERT_NO_FATAL_FAILURE(close_and_submit());
        const int expected = choice == 0 ? 100 : c.same_option_total[static_cast<std::size_t>(choice - 1)];
        EXPECT_EQ(total(), expected);
        EXPECT_EQ(h->text(std::string(c.report_panel) + "/" + c.report_score), num(expected));
        for (int q = 1; q <= 25; ++q) {
            ASSERT_NO_FATAL_FAILURE(expect_review_page(q, choice == 0 ? c.keyed(q) : choice));
        }
    }
}

// The record's flags follow the latest choice and start every visit at 0,
// whatever an earlier visit left in them.
TEST_P(Scoring, TheRecordFollowsTheLatestChoiceAndStartsEveryVisitAtZero) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto expect_record = [&](int q, double right) {
        EXPECT_EQ(h->number(c.correct + num(q)), right) << q;
        EXPECT_EQ(h->number(c.mark + num(q)), 4 * right) << q;
        if (*c.copy) {
            EXPECT_EQ(h->number(c.copy + num(q)), right) << q;
        }
    };
    for (int q = 1; q <= 25; ++q) expect_record(q, 0);
    ASSERT_NO_FATAL_FAILURE(open(6));
    ASSERT_NO_FATAL_FAILURE(choose(6, c.keyed(6)));
    expect_record(6, 1);
    ASSERT_NO_FATAL_FAILURE(choose(6, c.keyed(6) % 4 + 1));
    expect_record(6, 0);
    ASSERT_NO_FATAL_FAILURE(choose(6, c.keyed(6)));
    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_NO_FATAL_FAILURE(enter());
    for (int q = 1; q <= 25; ++q) expect_record(q, 0);
}

// Questions 1 to 12 keyed, 13 to 24 answered wrongly, 25 left open: 48, on the
// report, the score bar and every result mark of the screen; the screen's mark
// mask and the report clip play on from their frame 2.
TEST_P(Scoring, AMixedAttemptScoresItsRightAnswersOnItsOwnNames) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(h->app.root().frame(), h->app.root().clip_def()->frame_of(plat::Label{"exam" + num(c.exam)}));
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_TRUE(h->exists(c.countdown));
    for (int q = 1; q <= 24; ++q) {
        const int k = q <= 12 ? c.keyed(q) : c.keyed(q) % 4 + 1;
        ASSERT_NO_FATAL_FAILURE(open(q));
        ASSERT_NO_FATAL_FAILURE(choose(q, k));
        EXPECT_EQ(h->number(c.chosen(q, k)), 1);
        EXPECT_EQ(h->number(c.correct + num(q)), q <= 12 ? 1 : 0);
        EXPECT_EQ(h->number(c.mark + num(q)), q <= 12 ? 4 : 0);
        if (*c.copy) {
            EXPECT_EQ(h->number(c.copy + num(q)), q <= 12 ? 1 : 0);
        }
        EXPECT_DOUBLE_EQ(h->alpha(marker(q)), 0.4);
    }
    EXPECT_DOUBLE_EQ(h->alpha(marker(25)), 1.0);
    ASSERT_NO_FATAL_FAILURE(close());
    EXPECT_FALSE(h->visible(c.clip));

    for (const std::string pulse : {c.mark_mask, "s_report"}) {
        EXPECT_EQ(h->frame(pulse), 1) << pulse;
        EXPECT_FALSE(h->item(pulse)->playing()) << pulse;
    }
    ASSERT_NO_FATAL_FAILURE(submit());
    for (const std::string pulse : {c.mark_mask, "s_report"}) {
        EXPECT_EQ(h->frame(pulse), 2) << pulse;
        EXPECT_TRUE(h->item(pulse)->playing()) << pulse;
    }
    EXPECT_EQ(total(), 48);
    const std::string report = std::string(c.report_panel) + "/";
    EXPECT_EQ(h->text(report + c.report_score), "48");
    EXPECT_EQ(h->text(report + c.report_student), "48");
    EXPECT_EQ(h->frame(c.score_bar), 48);
    for (int q = 1; q <= 25; ++q) EXPECT_EQ(h->frame(c.screen_result + num(q)), q <= 12 ? 1 : 2) << q;

    // Review of question 13: the keyed option and the wrong mark.
    ASSERT_NO_FATAL_FAILURE(open(13));
    EXPECT_EQ(h->frame(option(13, c.keyed(13))), 3);
    EXPECT_EQ(h->frame(option(13, c.keyed(13) % 4 + 1)), 2);
    EXPECT_EQ(h->frame(result_mark(13)), 2);
    EXPECT_TRUE(h->visible(result_mark(13)));
    if (!c.no_help.count(13)) {
        EXPECT_TRUE(h->visible(help_icon(13)));
    }
}

INSTANTIATE_TEST_SUITE_P(Exams, Scoring, ::testing::ValuesIn(every_exam()), exam_label);

struct RecordNames : ExamVisitTest {};

// The names that break their exam's rule each write their own exam's fields and
// no other field: a keyed tap, then a tap on another option of the same question.
TEST_F(RecordNames, IrregularNamesWriteOnlyTheirOwnExamsFields) {
    struct Case {
        int exam, q;
        std::array<const char*, 4> options, handlers, chosen;
        const char* correct;
        const char* mark;
        const char* copy;
    };
    const Case cases[] = {
        // Exam 4's question 9 and exam 2's question 9: two different sets of flags.
        {4, 9, {"ii1", "ii2", "ii3", "ii4"}, {"Funii1", "Funii2", "Funii3", "Funii4"},
         {"Pus_ii1", "Pus_ii2", "Pus_ii3", "Pus_ii4"}, "correctd9", "MarkQa9", "varQm9"},
        {2, 9, {"ii1", "ii2", "ii3", "ii4"}, {"Funii1", "Funii2", "Funii3", "Funii4"},
         {"Pusii1", "Pusii2", "Pusii3", "Pusii4"}, "correctb9", "MarkQr9", "varQr9"},
        {4, 14, {"ni1", "ni2", "ni3", "ni4"}, {"Funin1", "Funin2", "Funin3", "Funin4"},
         {"Pusni1", "Pusni2", "Pusni3", "Pusni4"}, "correctd14", "MarkQa14", "varQm14"},
        {4, 19, {"si1", "si2", "si3", "si4"}, {"Funsi1", "Funsi2", "Funsi3", "Funsi4"},
         {"Pussi1", "Pussi2", "Pussi3", "Pussi4"}, "correctd19", "MarkQa19", "varQm19"},
        {3, 13, {"mmm1", "mmm2", "mmm3", "mmm4"}, {"Funmmm1", "Funmmm2", "Funmmm3", "Funmmm4"},
         {"Pusmmm1", "Pusmmm2", "Pusmmm3", "Pusmmm4"}, "correctc13", "MarkQt13", "varQn13"},
        {5, 12, {"iteml1", "iteml2", "iteml3", "iteml4"}, {"Funiteml1", "Funliteml2", "Funliteml3", "Funliteml4"},
         {"Pusiteml1", "Pusiteml2", "Pusiteml3", "Pusiteml4"}, "correctu12", "MarkQu12", "varQu12"},
        {5, 14, {"itemn1", "itemn2", "itemn3", "itemn4"}, {"Fuitemnn1", "Fuitemnn2", "Fuitemnn3", "Fuitemnn4"},
         {"Pusitemn1", "Pusitemn2", "Pusitemn3", "Pusitemn4"}, "correctu14", "MarkQu14", "varQu14"},
        {5, 19, {"items1", "items2", "items3", "items4"}, {"Funitems1", "Funitems2", "Funitems3", "Funitems4"},
         {"Pusitems1", "Pusitems2", "Pusitems3", "Pusitems4"}, "correctu19", "MarkQu19", "varQu19"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("exam " + std::to_string(t.exam) + " question " + std::to_string(t.q));
        const ExamCase& c = exam_case(t.exam);
        restart(t.exam);
        ASSERT_NO_FATAL_FAILURE(sign_in("Sara", "Huda"));
        ASSERT_NO_FATAL_FAILURE(enter());
        ASSERT_NO_FATAL_FAILURE(open(t.q));
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(wired(in_clip(t.options[k]), plat::Event::Tap, t.handlers[k])) << t.handlers[k];
        const int key = c.keyed(t.q);
        const int other = key == 1 ? 2 : 1;

        auto before = field_readings(*h);
        ASSERT_TRUE(h->tap(in_clip(t.options[key - 1])).handled);
        EXPECT_EQ(changed_fields(before, field_readings(*h)),
                  (std::set<std::string>{t.chosen[key - 1], t.correct, t.mark, t.copy}));
        EXPECT_EQ(h->number(t.chosen[key - 1]), 1.0);
        EXPECT_EQ(h->number(t.mark), 4.0);

        before = field_readings(*h);
        ASSERT_TRUE(h->tap(in_clip(t.options[other - 1])).handled);
        EXPECT_EQ(changed_fields(before, field_readings(*h)),
                  (std::set<std::string>{t.chosen[key - 1], t.chosen[other - 1], t.correct, t.mark, t.copy}));
        EXPECT_EQ(h->number(t.chosen[other - 1]), 1.0);
        EXPECT_EQ(h->number(t.correct), 0.0);
        EXPECT_EQ(h->number(t.copy), 0.0);
        for (int q = 1; q <= 25; ++q)
            EXPECT_DOUBLE_EQ(h->alpha(c.marker + std::to_string(q)), q == t.q ? 0.4 : 1.0) << "marker " << q;

        // The choice comes back when the page is built again.
        open(t.q == 1 ? 2 : 1);
        open(t.q);
        EXPECT_EQ(h->frame(in_clip(t.options[other - 1])), 2);
        EXPECT_EQ(h->frame(in_clip(t.options[key - 1])), 1);
    }
}

// Option and flag names that differ only by the underscore belong to different
// exams: each exam writes its own and leaves the other's alone.
TEST_F(RecordNames, UnderscoreNamesWriteTheirOwnExamOnly) {
    struct Side {
        int exam;
        const char* grid_button; // question 1
        const char* option;      // question 1, option 1
        const char* flag;
        const char* close;
        const char* home;
    };
    struct Pair {
        Side with_underscore, without;
    };
    const Pair pairs[] = {
        {{6, "btnEx1", "ex6_msg/a_1", "Pusa_1", "ex6_msg/exit_mc6", "iconHome6"},
         {1, "bt1", "ex1_msg/a1", "Pusa1", "ex1_msg/exit_mc", "iconHome"}},
        {{7, "btnEx7_1", "ex7_msg/aa_1", "Pusaa_1", "ex7_msg/exit_mc7", "iconHome7"},
         {2, "btn1", "ex2_msg/aa1", "Pusaa1", "ex2_msg/exit_mc2", "iconHome1"}},
        {{8, "btnEx8_1", "ex8_msg/aaa_1", "Pusaaa_1", "ex8_msg/exit_mc8", "iconHome8"},
         {3, "b1", "ex3_msg/aaa1", "Pusaaa1", "ex3_msg/exit_mc3", "iconHome2"}},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.with_underscore.flag);
        restart();
        ASSERT_NO_FATAL_FAILURE(sign_in("سالم", "هدى"));
        AppHarness& app = *h;
        for (const auto& [writer, other] :
             {std::pair{p.with_underscore, p.without}, std::pair{p.without, p.with_underscore}}) {
            SCOPED_TRACE(std::string("tapping ") + writer.option);
            ASSERT_NO_FATAL_FAILURE(enter(writer.exam));
            ASSERT_TRUE(app.tap(writer.grid_button).handled);
            app.advance_ms(150);
            const std::string before = reading(app, other.flag);
            ASSERT_TRUE(app.tap(writer.option).handled);
            EXPECT_EQ(app.number(writer.flag), 1);
            EXPECT_EQ(reading(app, other.flag), before);
            app.tap(writer.close);
            ASSERT_TRUE(app.tap(writer.home).handled);
            ASSERT_TRUE(app.tap("homeMsg/quite_Yes").handled);
        }
    }
}

} // namespace
