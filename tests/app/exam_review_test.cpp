// Review, over every exam: after submission every page shows its key and its
// mark and takes no answers; the next visit answers again; page 3 of the exams
// that trace it writes its trace at every arrival in review.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;

struct Review : EveryExamTest {};

// An unanswered exam reviews as all wrong with every keyed option shown, and a
// tap on an option in review changes no field and no look.
TEST_P(Review, UnansweredReviewShowsKeyAndIgnoresTaps) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    EXPECT_EQ(total(), 0.0);
    for (int q : {1, 9, 12, 14, 25}) ASSERT_NO_FATAL_FAILURE(expect_review_page(q, 0));
    ASSERT_NO_FATAL_FAILURE(open(14));
    const auto before = field_readings(*h);
    const int other = c.keyed(14) == 1 ? 2 : 1;
    EXPECT_FALSE(h->tap(option(14, other)).handled);
    EXPECT_TRUE(changed_fields(before, field_readings(*h)).empty());
    EXPECT_EQ(h->frame(option(14, other)), 1);
    EXPECT_DOUBLE_EQ(h->alpha(marker(14)), 1.0);
}

// The review makes the options untappable; the next visit finds every one of
// them answering again, with no review mark and help as the row shows it while
// answering.
TEST_P(Review, OptionsTakeTapsAgainAfterAReviewedVisit) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    for (int q = 1; q <= 25; ++q) ASSERT_NO_FATAL_FAILURE(open(q));
    ASSERT_NO_FATAL_FAILURE(leave());
    ASSERT_NO_FATAL_FAILURE(enter());
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_NO_FATAL_FAILURE(open(q));
        EXPECT_EQ(h->visible(help_icon(q)), !c.help_in_review_only && !c.no_help.count(q));
        EXPECT_FALSE(h->visible(result_mark(q)));
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(h->frame(option(q, k)), 1) << "option " << k;
        const int k = q % 4 + 1;
        EXPECT_TRUE(h->tap(option(q, k)).handled);
        EXPECT_EQ(h->number(chosen_flag(q, k)), 1);
        EXPECT_EQ(h->frame(option(q, k)), 2);
        EXPECT_EQ(h->alpha(marker(q)), 0.4);
    }
}

// Page 3 of the exams that trace it writes its debug trace at every arrival in
// review, and only then; the other exams never write it.
TEST_P(Review, PageThreeTracesInReviewOnlyWhereTheExamTracesIt) {
    auto count = [this] {
        int n = 0;
        for (const std::string& line : h->rt.system.traces()) n += line == "ssaa";
        return n;
    };
    const int each = c.traces_page_3 ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(open(3));
    EXPECT_EQ(count(), 0);
    ASSERT_NO_FATAL_FAILURE(close_and_submit());
    ASSERT_NO_FATAL_FAILURE(open(2));
    ASSERT_NO_FATAL_FAILURE(open(4));
    EXPECT_EQ(count(), 0);
    ASSERT_NO_FATAL_FAILURE(open(3));
    EXPECT_EQ(count(), each);
    ASSERT_NO_FATAL_FAILURE(open(3));
    EXPECT_EQ(count(), 2 * each);
}

INSTANTIATE_TEST_SUITE_P(Exams, Review, ::testing::ValuesIn(every_exam()), exam_label);

} // namespace
