// The exam screens are one behaviour over the exams' rows: each shows its own
// names and binds its own handlers, and only its own.
#include "tests/app/exam_visit.h"

using namespace exam_tests;

namespace {

struct ScreenFamilyTest : EveryExamTest {};

} // namespace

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

INSTANTIATE_TEST_SUITE_P(Exams, ScreenFamilyTest, ::testing::ValuesIn(every_exam()), exam_label);
