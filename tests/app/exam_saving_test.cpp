// Saving the result screen, over every exam: from the menu through every
// question to the saved picture, and the save button answering only once the
// exam is submitted while no question is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/app/exam_visit.h"

namespace {

using namespace exam_tests;

struct Saving : EveryExamTest {
    bool print_takes_taps() { return h->item("printReport")->pointer_enabled(); }
};

// Twenty keyed answers and five wrong ones: 80 on the report and the score bar,
// and the picture saved is the whole screen.
TEST_P(Saving, FromTheMenuToTheSavedPicture) {
    ASSERT_NO_FATAL_FAILURE(start("سارة", "عمر"));
    EXPECT_EQ(h->text(std::string(c.countdown) + "/timerDisplay"), "30:00");
    for (int q = 1; q <= 25; ++q) {
        ASSERT_NO_FATAL_FAILURE(open(q));
        ASSERT_NO_FATAL_FAILURE(choose(q, q <= 20 ? c.keyed(q) : c.keyed(q) % 4 + 1));
    }
    ASSERT_NO_FATAL_FAILURE(close());
    EXPECT_FALSE(h->tap("printReport").reached);

    const int before = clicks();
    ASSERT_TRUE(h->tap(c.submit).handled);
    EXPECT_EQ(clicks(), before + 1);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    EXPECT_EQ(h->text(std::string(c.report_panel) + "/" + c.report_score), "80");
    EXPECT_EQ(h->frame(c.score_bar), 80);

    ASSERT_TRUE(h->tap("printReport").handled);
    ASSERT_TRUE(h->visible("save_image"));
    ASSERT_TRUE(h->tap("save_image/q_Yes").handled);
    ASSERT_EQ(h->gallery.count(), 1u);
    EXPECT_EQ(h->gallery.entry(0).picture.width, 1280);
    EXPECT_EQ(h->gallery.entry(0).picture.height, 768);
    h->gallery.complete(0);
    h->frames(2);
    EXPECT_TRUE(h->visible("txt_save"));
}

TEST_P(Saving, SaveButtonTakesTapsOnlyAfterSubmissionWhileNoQuestionIsOpen) {
    ASSERT_NO_FATAL_FAILURE(start("سارة", "عمر"));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool takes_taps;
    };
    const Step steps[] = {
        {"entry", [] {}, false},
        {"open", [&] { open(4); }, false},
        {"close before submission", [&] { h->tap(close_button()); }, false},
        {"submission", [&] { submit(); }, true},
        {"open in review", [&] { open(4); }, false},
        {"swipe while open", [&] { h->swipe(+1); h->frames(1); }, false},
        {"close after submission", [&] { h->tap(close_button()); }, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(print_takes_taps(), s.takes_taps) << s.what;
        EXPECT_EQ(h->tap("printReport").reached, s.takes_taps && !h->visible(c.clip)) << s.what;
        if (h->visible("save_image")) h->tap("save_image/q_No");
    }
}

INSTANTIATE_TEST_SUITE_P(Exams, Saving, ::testing::ValuesIn(every_exam()), exam_label);

} // namespace
