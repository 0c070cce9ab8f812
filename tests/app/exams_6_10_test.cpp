// Exams 6 to 10 taken through the app: sign in, menu page 2, the grid, options
// by name, submission through the confirmation, and the review afterwards. The
// expected names and keys come from the table of the ten exams.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "harness/app_harness.h"
#include "tests/app/exam_visit.h"

namespace {

using testing_support::AppHarness;

using exam_tests::exam_case;
using exam_tests::ExamCase;
using exam_tests::ExamVisit;

std::string num(int n) { return std::to_string(n); }

// A number field as text, so that "never written" compares equal to itself.
std::string reading(const AppHarness& h, const std::string& field) {
    const double v = h.number(field);
    return std::isnan(v) ? "unset" : std::to_string(v);
}

class ExamsSixToTen : public ::testing::TestWithParam<int> {};

std::string exam_name(const ::testing::TestParamInfo<int>& info) { return "Exam" + num(info.param); }

// The exams whose help opens only in review: exams 6 to 10.
std::vector<int> review_only_help_exams() {
    std::vector<int> out;
    for (const app::ExamRow& row : app::exam_rows())
        if (row.help_mode == app::HelpShown::ReviewOnly) out.push_back(row.exam);
    return out;
}

// The all-keyed run totals 100, and one option chosen everywhere gives the total
// the key implies, with every question's correct flag and mark agreeing with it.
TEST_P(ExamsSixToTen, TotalsFollowTheKey) {
    const ExamCase& c = exam_case(GetParam());
    {
        ExamVisit run(c.exam);
        ASSERT_NO_FATAL_FAILURE(run.sign_in("سالم", "هدى"));
        ASSERT_NO_FATAL_FAILURE(run.enter());
        ASSERT_NO_FATAL_FAILURE(run.answer_all_and_submit([&](int q) { return c.key[q - 1]; }));
        EXPECT_EQ(run.total(), 100);
        EXPECT_EQ(run.h->text(std::string(c.report_panel) + "/" + c.report_score), "100");
    }
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("option " + num(k) + " everywhere");
        ExamVisit run(c.exam);
        ASSERT_NO_FATAL_FAILURE(run.sign_in("سالم", "هدى"));
        ASSERT_NO_FATAL_FAILURE(run.enter());
        ASSERT_NO_FATAL_FAILURE(run.answer_all_and_submit([&](int) { return k; }));
        EXPECT_EQ(run.total(), c.same_option_total[static_cast<std::size_t>(k - 1)]);
        for (int q = 1; q <= 25; ++q) {
            const bool keyed = c.key[q - 1] == k;
            EXPECT_EQ(run.h->number(c.correct + num(q)), keyed ? 1 : 0) << "question " << q;
            EXPECT_EQ(run.h->number(c.mark + num(q)), keyed ? 4 : 0) << "question " << q;
            EXPECT_EQ(run.h->number(run.chosen_flag(q, k)), 1) << "question " << q;
        }
    }
}

// Before submission no page offers help; in review every page does, and its popup
// opens and closes. The review also shows the key, the result and the page buttons.
TEST_P(ExamsSixToTen, HelpOpensOnlyInReview) {
    const ExamCase& c = exam_case(GetParam());
    ExamVisit run(c.exam);
    ASSERT_NO_FATAL_FAILURE(run.sign_in("سالم", "هدى"));
    ASSERT_NO_FATAL_FAILURE(run.enter());
    // What the screen draws over the box of page 24's help button.
    const auto drawn_at_help_24 = [&] {
        const plat::Item* icon = run.h->item(run.help_icon(24));
        double cx = 0, cy = 0;
        icon->centre_in_root(cx, cy);
        const plat::Bitmap b = run.h->draw();
        std::vector<std::uint32_t> region;
        for (int y = static_cast<int>(cy - icon->height() / 2); y < cy + icon->height() / 2; ++y)
            for (int x = static_cast<int>(cx - icon->width() / 2); x < cx + icon->width() / 2; ++x)
                region.push_back(b.at(x, y));
        return region;
    };
    std::vector<std::uint32_t> before_submission;
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("before submission, question " + num(q));
        ASSERT_NO_FATAL_FAILURE(run.open(q));
        EXPECT_FALSE(run.h->visible(run.help_icon(q)));
        EXPECT_FALSE(run.h->visible(run.help_clip(q)));
        EXPECT_FALSE(run.h->visible(run.help_popup(q)));
        EXPECT_FALSE(run.h->visible(run.result_mark(q)));
        EXPECT_FALSE(run.h->tap(run.help_icon(q)).handled);
        EXPECT_FALSE(run.h->visible(run.help_popup(q)));
        if (q == 24) before_submission = drawn_at_help_24();
    }
    // Question 2 is answered with an option other than its key.
    const int wrong = c.key[1] % 4 + 1;
    ASSERT_NO_FATAL_FAILURE(run.open(2));
    ASSERT_TRUE(run.h->tap(run.option(2, wrong)).handled);
    ASSERT_NO_FATAL_FAILURE(run.close_and_submit());
    // Review shows the key over everything, the wrong choice as chosen, the rest idle.
    const auto review_look = [&](int q, int k) { return k == c.key[q - 1] ? 3 : (q == 2 && k == wrong) ? 2 : 1; };

    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("review, question " + num(q));
        ASSERT_NO_FATAL_FAILURE(run.open(q));
        EXPECT_TRUE(run.h->visible(run.help_icon(q)));
        EXPECT_TRUE(run.h->visible(run.help_clip(q)));
        EXPECT_FALSE(run.h->visible(run.help_popup(q)));
        EXPECT_FALSE(run.h->visible(run.help_hide(q)));
        EXPECT_TRUE(run.h->tap(run.help_icon(q)).handled);
        EXPECT_TRUE(run.h->visible(run.help_popup(q)));
        EXPECT_TRUE(run.h->visible(run.help_hide(q)));
        EXPECT_TRUE(run.h->tap(run.help_hide(q)).handled);
        EXPECT_FALSE(run.h->visible(run.help_popup(q)));
        EXPECT_FALSE(run.h->visible(run.help_hide(q)));
        EXPECT_TRUE(run.h->visible(run.help_icon(q)));

        for (int k = 1; k <= 4; ++k) EXPECT_EQ(run.h->frame(run.option(q, k)), review_look(q, k)) << "option " << k;
        EXPECT_TRUE(run.h->visible(run.result_mark(q)));
        EXPECT_EQ(run.h->frame(run.result_mark(q)), 2); // nothing was answered right
        EXPECT_EQ(run.h->visible(run.in_clip(c.prev)), q > 1);
        EXPECT_EQ(run.h->visible(run.in_clip(c.next)), q < 25);

        // Review takes no answers.
        const int k = q == 2 ? c.key[1] : wrong;
        const std::string before = reading(*run.h, run.chosen_flag(q, k));
        EXPECT_FALSE(run.h->tap(run.option(q, k)).handled);
        EXPECT_EQ(reading(*run.h, run.chosen_flag(q, k)), before);
        EXPECT_EQ(run.h->frame(run.option(q, k)), review_look(q, k));
    }
    // Help opened in review is closed again when its page is next entered.
    ASSERT_NO_FATAL_FAILURE(run.open(24));
    EXPECT_NE(drawn_at_help_24(), before_submission); // the button is drawn now
    run.h->tap(run.help_icon(24));
    ASSERT_NO_FATAL_FAILURE(run.open(23));
    ASSERT_NO_FATAL_FAILURE(run.open(24));
    EXPECT_FALSE(run.h->visible(run.help_popup(24)));
    EXPECT_TRUE(run.h->visible(run.help_icon(24)));
}

// The review makes the options untappable; the next visit must find every one of
// them answering again.
TEST_P(ExamsSixToTen, OptionsTakeTapsAgainAfterAReviewedVisit) {
    const ExamCase& c = exam_case(GetParam());
    ExamVisit run(c.exam);
    ASSERT_NO_FATAL_FAILURE(run.sign_in("سالم", "هدى"));
    ASSERT_NO_FATAL_FAILURE(run.enter());
    ASSERT_NO_FATAL_FAILURE(run.close_and_submit());
    for (int q = 1; q <= 25; ++q) ASSERT_NO_FATAL_FAILURE(run.open(q));
    ASSERT_NO_FATAL_FAILURE(run.leave());
    ASSERT_NO_FATAL_FAILURE(run.enter());
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + num(q));
        ASSERT_NO_FATAL_FAILURE(run.open(q));
        EXPECT_FALSE(run.h->visible(run.help_icon(q)));
        EXPECT_FALSE(run.h->visible(run.result_mark(q)));
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(run.h->frame(run.option(q, k)), 1) << "option " << k;
        const int k = q % 4 + 1;
        EXPECT_TRUE(run.h->tap(run.option(q, k)).handled);
        EXPECT_EQ(run.h->number(run.chosen_flag(q, k)), 1);
        EXPECT_EQ(run.h->frame(run.option(q, k)), 2);
        EXPECT_EQ(run.h->alpha(run.marker(q)), 0.4);
    }
}

// Every page wires its options to Fun + the option's name and its help pair to
// sqrOver<q> and sqrOut<q>; page 1 gives the shared next and previous buttons
// their hand cursor, their dimmed opacity and the six navigation handlers.
TEST_P(ExamsSixToTen, PagesWireTheirHandlersAndTheButtonsPageTheClip) {
    const ExamCase& c = exam_case(GetParam());
    ExamVisit run(c.exam);
    ASSERT_NO_FATAL_FAILURE(run.sign_in("سالم", "هدى"));
    ASSERT_NO_FATAL_FAILURE(run.enter());
    const auto wired = [&](const std::string& path, plat::Event e, const std::string& handler) {
        const plat::Item* i = run.h->item(path);
        return i && i->wired(e, handler);
    };
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + num(q));
        ASSERT_NO_FATAL_FAILURE(run.open(q));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(wired(run.option(q, k), plat::Event::Tap, c.handler(q, k))) << "option " << k;
            EXPECT_TRUE(run.h->item(run.option(q, k))->hand_cursor()) << "option " << k;
        }
        EXPECT_TRUE(wired(run.help_icon(q), plat::Event::Tap, "sqrOver" + num(q)));
        EXPECT_TRUE(wired(run.help_hide(q), plat::Event::Tap, "sqrOut" + num(q)));
    }

    const std::string next = run.in_clip(c.next);
    const std::string prev = run.in_clip(c.prev);
    ASSERT_NO_FATAL_FAILURE(run.open(1));
    EXPECT_TRUE(run.h->visible(next));
    EXPECT_FALSE(run.h->visible(prev));
    for (const std::string& b : {next, prev}) {
        EXPECT_TRUE(run.h->item(b)->hand_cursor()) << b;
        EXPECT_DOUBLE_EQ(run.h->alpha(b), 0.4) << b;
    }
    EXPECT_TRUE(wired(next, plat::Event::RollOver, c.nav_handlers[0]));
    EXPECT_TRUE(wired(next, plat::Event::RollOut, c.nav_handlers[1]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOver, c.nav_handlers[2]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOut, c.nav_handlers[3]));
    EXPECT_TRUE(wired(next, plat::Event::Tap, c.nav_handlers[4]));
    EXPECT_TRUE(wired(prev, plat::Event::Tap, c.nav_handlers[5]));

    run.h->roll_over(next);
    EXPECT_DOUBLE_EQ(run.h->alpha(next), 1.0);
    run.h->roll_out();
    EXPECT_DOUBLE_EQ(run.h->alpha(next), 0.4);
    ASSERT_TRUE(run.h->tap(next).handled);
    EXPECT_EQ(run.page(), 2);
    EXPECT_TRUE(run.h->visible(prev));
    run.h->roll_over(prev);
    EXPECT_DOUBLE_EQ(run.h->alpha(prev), 1.0);
    EXPECT_DOUBLE_EQ(run.h->alpha(next), 0.4);
    run.h->roll_out();
    ASSERT_TRUE(run.h->tap(prev).handled);
    EXPECT_EQ(run.page(), 1);
    EXPECT_TRUE(run.h->visible(next));

    ASSERT_NO_FATAL_FAILURE(run.open(24));
    ASSERT_TRUE(run.h->tap(next).handled);
    EXPECT_EQ(run.page(), 25);
    EXPECT_FALSE(run.h->visible(next));
    EXPECT_TRUE(run.h->visible(prev));
}

INSTANTIATE_TEST_SUITE_P(Exams, ExamsSixToTen, ::testing::ValuesIn(review_only_help_exams()), exam_name);

// Option and flag names that differ only by the underscore belong to different
// exams: each exam writes its own and leaves the other's alone.
TEST(ExamsSixToTenNames, UnderscoreNamesWriteTheirOwnExamOnly) {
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
        ExamVisit visit;
        ASSERT_NO_FATAL_FAILURE(visit.sign_in("سالم", "هدى"));
        AppHarness& h = *visit.h;
        for (const auto& [writer, other] :
             {std::pair{p.with_underscore, p.without}, std::pair{p.without, p.with_underscore}}) {
            SCOPED_TRACE(std::string("tapping ") + writer.option);
            ASSERT_NO_FATAL_FAILURE(visit.enter(writer.exam));
            ASSERT_TRUE(h.tap(writer.grid_button).handled);
            h.advance_ms(150);
            const std::string before = reading(h, other.flag);
            ASSERT_TRUE(h.tap(writer.option).handled);
            EXPECT_EQ(h.number(writer.flag), 1);
            EXPECT_EQ(reading(h, other.flag), before);
            h.tap(writer.close);
            ASSERT_TRUE(h.tap(writer.home).handled);
            ASSERT_TRUE(h.tap("homeMsg/quite_Yes").handled);
        }
    }
}

} // namespace
