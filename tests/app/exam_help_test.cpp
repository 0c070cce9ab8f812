// Help, over every exam, as its row shows it: the exams that help while the
// pupil answers offer it on every page that has it, and again in review; the
// others offer it on every page in review only. A popup left open is closed at
// the next arrival at its page.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;

// A number field as text, so that "never written" compares equal to itself.
std::string reading(const testing_support::AppHarness& h, const std::string& field) {
    const double v = h.number(field);
    return std::isnan(v) ? "unset" : std::to_string(v);
}

struct HelpWhileAnswering : EveryExamTest {};
struct HelpInReviewOnly : EveryExamTest {};

// Help on every page that has it, none on the others; it opens in review too.
TEST_P(HelpWhileAnswering, OpensOnEveryPageThatHasItAndInReviewToo) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_NO_FATAL_FAILURE(open(q));
        const std::string n = std::to_string(q);
        if (c.no_help.count(q)) {
            EXPECT_FALSE(h->exists(help_icon(q)));
            EXPECT_FALSE(h->exists(help_popup(q)));
            EXPECT_FALSE(h->exists(help_hide(q)));
            continue;
        }
        EXPECT_TRUE(h->visible(help_icon(q)));
        EXPECT_FALSE(h->visible(help_popup(q)));
        EXPECT_FALSE(h->visible(help_hide(q)));
        // Question 1's pair carries no number unless the exam numbers it.
        const std::string handler_number = q == 1 && std::string(c.first_help_handler) == "sqrOver" ? "" : n;
        EXPECT_TRUE(wired(help_icon(q), plat::Event::Tap, "sqrOver" + handler_number));
        EXPECT_TRUE(wired(help_hide(q), plat::Event::Tap, "sqrOut" + handler_number));
        ASSERT_TRUE(h->tap(help_icon(q)).handled);
        EXPECT_TRUE(h->visible(help_popup(q)));
        EXPECT_TRUE(h->visible(help_hide(q)));
        ASSERT_TRUE(h->tap(help_hide(q)).handled);
        EXPECT_FALSE(h->visible(help_popup(q)));
        EXPECT_FALSE(h->visible(help_hide(q)));
        EXPECT_TRUE(h->visible(help_icon(q)));
    }
    ASSERT_NO_FATAL_FAILURE(open(1));
    EXPECT_TRUE(wired(help_icon(1), plat::Event::Tap, c.first_help_handler));
    // A popup left open is closed again at the next arrival, in review as well.
    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    ASSERT_NO_FATAL_FAILURE(open(1));
    ASSERT_TRUE(h->tap(help_icon(1)).handled);
    EXPECT_TRUE(h->visible(help_popup(1)));
    ASSERT_NO_FATAL_FAILURE(open(2));
    ASSERT_NO_FATAL_FAILURE(open(1));
    EXPECT_FALSE(h->visible(help_popup(1)));
}

// Before submission no page offers help; in review every page does, and its popup
// opens and closes. The review also shows the key, the result and the page buttons.
TEST_P(HelpInReviewOnly, NoPageOffersHelpBeforeSubmissionAndEveryPageDoesInReview) {
    ASSERT_NO_FATAL_FAILURE(start("سالم", "هدى"));
    // What the screen draws over the box of page 24's help button.
    const auto drawn_at_help_24 = [&] {
        const plat::Item* icon = h->item(help_icon(24));
        double cx = 0, cy = 0;
        icon->centre_in_root(cx, cy);
        const plat::Bitmap b = h->draw();
        std::vector<std::uint32_t> region;
        for (int y = static_cast<int>(cy - icon->height() / 2); y < cy + icon->height() / 2; ++y)
            for (int x = static_cast<int>(cx - icon->width() / 2); x < cx + icon->width() / 2; ++x)
                region.push_back(b.at(x, y));
        return region;
    };
    std::vector<std::uint32_t> before_submission;
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("before submission, question " + std::to_string(q));
        ASSERT_NO_FATAL_FAILURE(open(q));
        EXPECT_FALSE(h->visible(help_icon(q)));
        EXPECT_FALSE(h->visible(help_clip(q)));
        EXPECT_FALSE(h->visible(help_popup(q)));
        EXPECT_FALSE(h->visible(result_mark(q)));
        EXPECT_TRUE(wired(help_icon(q), plat::Event::Tap, "sqrOver" + std::to_string(q)));
        EXPECT_TRUE(wired(help_hide(q), plat::Event::Tap, "sqrOut" + std::to_string(q)));
        EXPECT_FALSE(h->tap(help_icon(q)).handled);
        EXPECT_FALSE(h->visible(help_popup(q)));
        if (q == 24) before_submission = drawn_at_help_24();
    }
    // Question 2 is answered with an option other than its key.
    const int wrong = c.key[1] % 4 + 1;
    ASSERT_NO_FATAL_FAILURE(open(2));
    ASSERT_TRUE(h->tap(option(2, wrong)).handled);
    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    // Review shows the key over everything, the wrong choice as chosen, the rest idle.
    const auto review_look = [&](int q, int k) { return k == c.key[q - 1] ? 3 : (q == 2 && k == wrong) ? 2 : 1; };

    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("review, question " + std::to_string(q));
        ASSERT_NO_FATAL_FAILURE(open(q));
        EXPECT_TRUE(h->visible(help_icon(q)));
        EXPECT_TRUE(h->visible(help_clip(q)));
        EXPECT_FALSE(h->visible(help_popup(q)));
        EXPECT_FALSE(h->visible(help_hide(q)));
        EXPECT_TRUE(h->tap(help_icon(q)).handled);
        EXPECT_TRUE(h->visible(help_popup(q)));
        EXPECT_TRUE(h->visible(help_hide(q)));
        EXPECT_TRUE(h->tap(help_hide(q)).handled);
        EXPECT_FALSE(h->visible(help_popup(q)));
        EXPECT_FALSE(h->visible(help_hide(q)));
        EXPECT_TRUE(h->visible(help_icon(q)));

        for (int k = 1; k <= 4; ++k) EXPECT_EQ(h->frame(option(q, k)), review_look(q, k)) << "option " << k;
        EXPECT_TRUE(h->visible(result_mark(q)));
        EXPECT_EQ(h->frame(result_mark(q)), 2); // nothing was answered right
        EXPECT_EQ(h->visible(in_clip(c.prev)), q > 1);
        EXPECT_EQ(h->visible(in_clip(c.next)), q < 25);

        // Review takes no answers.
        const int k = q == 2 ? c.key[1] : wrong;
        const std::string before = reading(*h, chosen_flag(q, k));
        EXPECT_FALSE(h->tap(option(q, k)).handled);
        EXPECT_EQ(reading(*h, chosen_flag(q, k)), before);
        EXPECT_EQ(h->frame(option(q, k)), review_look(q, k));
    }
    // Help opened in review is closed again when its page is next entered.
    ASSERT_NO_FATAL_FAILURE(open(24));
    EXPECT_NE(drawn_at_help_24(), before_submission); // the button is drawn now
    h->tap(help_icon(24));
    ASSERT_NO_FATAL_FAILURE(open(23));
    ASSERT_NO_FATAL_FAILURE(open(24));
    EXPECT_FALSE(h->visible(help_popup(24)));
    EXPECT_TRUE(h->visible(help_icon(24)));
}

INSTANTIATE_TEST_SUITE_P(Exams, HelpWhileAnswering,
                         ::testing::ValuesIn(exams_where([](const ExamCase& c) { return !c.help_in_review_only; })),
                         exam_label);
INSTANTIATE_TEST_SUITE_P(Exams, HelpInReviewOnly,
                         ::testing::ValuesIn(exams_where([](const ExamCase& c) { return c.help_in_review_only; })),
                         exam_label);

} // namespace
