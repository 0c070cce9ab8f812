// The exam screen around its question clip: the grid's detour page, the close
// button, swipes, submission with its report, and leaving.
#include "tests/app/exam_visit.h"

using namespace exam_tests;

namespace {

// Every test starts on exam 1's screen. Tests that loop over cases call restart() and enter(1)
// themselves, so no answer, submission or elapsed time carries over from one case to the next.
struct ScreenFlowTest : ExamVisitTest {
    void SetUp() override {
        enter(1);
    }
};

} // namespace

// Checks the state that entry must set before any tap: dialogs and report hidden, no answer
// counted, the submit button live. Position 85 is exam 1's place on the root timeline.
TEST_F(ScreenFlowTest, EntryHidesTheLaterStagesOfTheAttempt) {
    EXPECT_EQ(h->position(), 85);
    for (const char* n : {"ex1_msg", "EexamMsg", "homeMsg", "WrongMsg", "report_txt", "nespaBar"})
        EXPECT_FALSE(h->visible(n)) << n;
    for (int n = 1; n <= 25; ++n) {
        EXPECT_FALSE(h->visible("RL" + std::to_string(n)));
        EXPECT_EQ(h->number("correct" + std::to_string(n)), 0);
        EXPECT_EQ(h->number("MarkQ" + std::to_string(n)), 0);
        EXPECT_DOUBLE_EQ(h->alpha("N" + std::to_string(n)), 1.0);
    }
    // The loop counter rests one past the last of the 25 questions, as a loop that runs while i <=
    // 25 leaves it.
    EXPECT_EQ(h->number("i"), 26);
    EXPECT_TRUE(h->item("LocBtn")->pointer_enabled());
    EXPECT_TRUE(h->item("ex1_msg/exit_mc")->hand_cursor());
    // The clip came into being on page 1 and ran its entry once.
    EXPECT_EQ(entries(), std::vector<int>{1});
}

// A page's entry code runs on arrival only, so going to the page already shown would run nothing.
// The grid therefore goes to another page first: page 1 for questions 2 to 25, page 5 for question
// 1. From page 3 to question 3 the clip arrives at 1 and then at 3, which gives {1, 3}.
TEST_F(ScreenFlowTest, GridOpensEachQuestionThroughItsDetourPage) {
    struct Case {
        int from_page; // where the clip stands before the tap
        int question;
        std::vector<int> runs;
    };
    const Case cases[] = {
        {1, 3, {3}},     // the detour page is already shown: no arrival there
        {3, 3, {1, 3}},  // the page already shown runs again, through page 1
        {3, 1, {5, 1}},  // question 1 goes through page 5
        {5, 1, {1}},     // ... which runs nothing when the clip stands on it
        {1, 1, {5, 1}},
        {25, 10, {1, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from page " + std::to_string(c.from_page) + " to question " + std::to_string(c.question));
        // Puts the clip on the starting page directly, not through the grid, so the detour of an
        // earlier tap plays no part in the case.
        h->rt.stage.run_event([&] { clip().goto_and_stop(c.from_page); });
        // Placing the clip may itself have run an entry. The list is emptied here so that it holds
        // only the arrivals caused by the tap.
        entries().clear();
        open(c.question);
        // Comparing whole lists checks order and count together: a missing detour, a swapped one
        // or an entry run twice all fail.
        EXPECT_EQ(entries(), c.runs);
        EXPECT_EQ(page(), c.question);
        EXPECT_TRUE(h->visible("ex1_msg"));
    }
}

// The clip's buttons outlive a page change, so what page 25 hides must be shown again on the way
// to page 1, which runs through page 5.
TEST_F(ScreenFlowTest, QuestionOneShowsItsNextButtonAfterPage25) {
    open(25);
    EXPECT_FALSE(h->visible(in_clip("nxtBtn")));
    open(1);
    EXPECT_TRUE(h->visible(in_clip("nxtBtn")));
    EXPECT_FALSE(h->visible(in_clip("prevBtn")));
}

TEST_F(ScreenFlowTest, OpeningZoomsTheClipInOverATenthOfASecond) {
    // The button is tapped directly and no time passes before the first check, so the scale can be
    // seen at its starting value of 0.
    ASSERT_TRUE(h->tap("bt4").handled);
    EXPECT_DOUBLE_EQ(clip().scale(), 0.0);
    EXPECT_TRUE(h->rt.stage.zooming(clip()));
    // Half of the 100 ms zoom. Only the bounds are checked, so the test does not depend on the
    // easing curve.
    h->advance_ms(50);
    EXPECT_GT(clip().scale(), 0.0);
    EXPECT_LT(clip().scale(), 1.0);
    // 150 ms have now passed since the tap, beyond the end of the zoom, so the scale must be
    // exactly 1.
    h->advance_ms(100);
    EXPECT_DOUBLE_EQ(clip().scale(), 1.0);
    // Another question while one is open: at once, with a new zoom.
    ASSERT_TRUE(h->tap("bt9").handled);
    EXPECT_EQ(page(), 9);
    EXPECT_DOUBLE_EQ(clip().scale(), 0.0);
}

// Closing only hides the clip. It stays on page 6 and no entry runs, so nothing the page set up is
// done again.
TEST_F(ScreenFlowTest, CloseHidesTheClipOnItsPage) {
    open(6);
    entries().clear();
    ASSERT_TRUE(h->tap(in_clip("exit_mc")).handled);
    EXPECT_FALSE(h->visible("ex1_msg"));
    EXPECT_EQ(page(), 6);
    EXPECT_TRUE(entries().empty());
}

// A swipe only registers a step for its direction, and the next frame carries it out. Two swipes
// the same way register one step; opposite swipes register two, run in the order they were made.
// From page 4, on then back gives arrivals at 5 and 4. At page 25 the step on does nothing, so on
// then back arrives at 24 alone.
TEST_F(ScreenFlowTest, SwipeStepsAtTheNextFrameOncePerDirection) {
    struct Case {
        const char* name;
        int start;
        std::vector<int> swipes;
        std::vector<int> runs; // page entries at the next frame
        int end;
    };
    const Case cases[] = {
        {"one step on", 4, {+1}, {5}, 5},
        {"one step back", 4, {-1}, {3}, 3},
        {"two on merge", 4, {+1, +1}, {5}, 5},
        {"on then back", 4, {+1, -1}, {5, 4}, 4},
        {"back then on", 4, {-1, +1}, {3, 4}, 4},
        {"past the last page", 25, {+1}, {}, 25},
        {"before the first page", 1, {-1}, {}, 1},
        {"on at 25 then back", 25, {+1, -1}, {24}, 24},
        {"no direction", 4, {0}, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h->rt.stage.run_event([&] { clip().goto_and_stop(c.start); });
        open(c.start); // shown, and on its page
        // Opening the page ran its own entries, the detour's among them; they must not count as
        // the swipe's.
        entries().clear();
        for (int d : c.swipes) h->swipe(d);
        EXPECT_EQ(page(), c.start) << "the gesture itself moves nothing";
        EXPECT_TRUE(entries().empty());
        h->frames(1);
        EXPECT_EQ(entries(), c.runs);
        EXPECT_EQ(page(), c.end);
        // A step that stayed registered would turn another page at each of these frames and
        // lengthen the list.
        h->frames(3);
        EXPECT_EQ(entries(), c.runs) << "no step survives its frame";
    }
}

// The step acts on the clip whether or not it is shown, so the page moves from 8 to 9 while
// closed. It neither shows the clip nor starts a zoom, hence the scale of 1.
TEST_F(ScreenFlowTest, SwipeStepsAHiddenClipUnseen) {
    open(8);
    ASSERT_TRUE(h->tap(in_clip("exit_mc")).handled);
    h->swipe(+1);
    h->frames(1);
    EXPECT_EQ(page(), 9);
    EXPECT_FALSE(h->visible("ex1_msg"));
    EXPECT_EQ(clip().scale(), 1.0);
}

// Each keyed answer is worth 4 points, and only the last option chosen for a question counts. In
// the mixed case questions 5 to 16 and question 4 end up keyed, while 3 and 20 end up wrong: 13 *
// 4 = 52. The bar's frames count from 1, so a total of 0 stands on frame 1 and other totals on the
// frame of the same number.
TEST_F(ScreenFlowTest, SubmissionTotalsReportsAndMarks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> answers; // question, option, in tap order
        int total;
        int bar_frame;
    };
    std::vector<std::pair<int, int>> all_keyed, mixed;
    for (int q = 1; q <= 25; ++q) all_keyed.push_back({q, row().keyed(q)});
    // 12 keyed; question 3 answered keyed then changed, question 4 wrong then keyed.
    for (int q = 5; q <= 16; ++q) mixed.push_back({q, row().keyed(q)});
    mixed.push_back({3, row().keyed(3)});
    // keyed % 4 + 1 is another option within 1 to 4 whatever the key: 2 gives 3, and 4 wraps round
    // to 1.
    mixed.push_back({3, row().keyed(3) % 4 + 1});
    mixed.push_back({4, row().keyed(4) % 4 + 1});
    mixed.push_back({4, row().keyed(4)});
    mixed.push_back({20, row().keyed(20) % 4 + 1});
    const Case cases[] = {
        {"nothing answered", {}, 0, 1},
        {"mixed", mixed, 52, 52},
        {"all keyed", all_keyed, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        enter(1);
        for (auto [q, k] : c.answers) {
            // Opens the page only when it is not already up, so a changed answer, such as the
            // second one for question 3, is tapped on the same open page without running its entry
            // again.
            if (page() != q || !h->visible("ex1_msg")) open(q);
            choose(q, k);
        }
        ASSERT_TRUE(h->tap("LocBtn").handled);
        EXPECT_TRUE(h->visible("EexamMsg"));
        ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);

        EXPECT_EQ(h->number("Loc"), 1);
        ASSERT_TRUE(h->field("TotlExam").has_value());
        // std::get throws if the field holds another type, so this also checks that the total is a
        // number and not text.
        EXPECT_EQ(std::get<double>(*h->field("TotlExam")), c.total);
        EXPECT_EQ(h->text("report_txt/nespa"), std::to_string(c.total));
        EXPECT_EQ(h->text("report_txt/student"), std::to_string(c.total));
        EXPECT_TRUE(h->visible("report_txt"));
        EXPECT_TRUE(h->visible("nespaBar"));
        EXPECT_EQ(h->frame("nespaBar"), c.bar_frame);
        for (const char* n : {"ex1_msg", "EexamMsg", "WrongMsg"}) EXPECT_FALSE(h->visible(n)) << n;
        for (int q = 1; q <= 25; ++q) {
            const std::string rl = "RL" + std::to_string(q);
            EXPECT_TRUE(h->visible(rl));
            // An unanswered question gets the same mark as a wrong one, frame 2, because its
            // correct counter is not 1.
            EXPECT_EQ(h->frame(rl), h->number("correct" + std::to_string(q)) == 1 ? 1 : 2) << rl;
            // Checked before any time passes, while the zoom of the marks is still running.
            EXPECT_TRUE(h->rt.stage.zooming(*h->item(rl)));
        }
        // Submitted once: the submit button takes no more taps.
        EXPECT_FALSE(h->item("LocBtn")->pointer_enabled());
        EXPECT_FALSE(h->tap("LocBtn").handled);
        EXPECT_FALSE(h->visible("EexamMsg"));
    }
}

// 12 keyed answers make 48, so the bar's fill should end between the samples at 40% and 60% of its
// width.
TEST_F(ScreenFlowTest, ScoreBarDrawsTheTotal) {
    for (int q = 1; q <= 12; ++q) {
        open(q);
        choose(q, row().keyed(q));
    }
    submit(); // 48
    h->advance_ms(500);
    const plat::Bitmap pic = h->draw();
    // Takes a point at mid-height in the bar's own coordinates; to_root changes x and y in place
    // into the root coordinates used to read the picture.
    auto px = [&](double fraction) {
        plat::Item* bar = h->item("nespaBar");
        double x = bar->width() * fraction, y = bar->height() / 2;
        bar->to_root(x, y);
        return pic.at(static_cast<int>(x), static_cast<int>(y));
    };
    EXPECT_EQ(px(0.10), px(0.40)) << "both inside the filled part";
    EXPECT_NE(px(0.40), px(0.60)) << "filled and empty parts differ";
    EXPECT_EQ(px(0.60), px(0.90));
}

TEST_F(ScreenFlowTest, ConfirmationNoOnlyHides) {
    open(2);
    choose(2, 1);
    ASSERT_TRUE(h->tap("LocBtn").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qNo").handled);
    EXPECT_FALSE(h->visible("EexamMsg"));
    // Not equal to 1 rather than equal to 0: Loc may read as NaN before a submission, and this
    // check holds for NaN too.
    EXPECT_NE(h->number("Loc"), 1);
    EXPECT_TRUE(h->visible("ex1_msg")) << "an open page stays open";
    EXPECT_TRUE(h->item("LocBtn")->pointer_enabled());
}

// Reaching a page by swipe must mark it for review just as the grid does: result mark on frame 2
// for a wrong answer, the keyed option on 3 and the option chosen on 2.
TEST_F(ScreenFlowTest, ReviewThroughSwipes) {
    open(1);
    choose(1, row().keyed(1));
    open(2);
    choose(2, row().keyed(2) % 4 + 1);
    submit();
    open(1);
    EXPECT_EQ(h->frame(in_clip("cor1")), 1);
    h->swipe(+1);
    h->frames(1);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(h->frame(in_clip("cor2")), 2);
    EXPECT_EQ(h->frame(option(2, row().keyed(2))), 3);
    EXPECT_EQ(h->frame(option(2, row().keyed(2) % 4 + 1)), 2);
}

// Going home, position 73, keeps the sign-in but must take the exam's swipe handler off the root,
// since the root outlives the screen.
TEST_F(ScreenFlowTest, LeavingGoesHomeSignedInAndTakesTheSwipeAlong) {
    ASSERT_TRUE(h->tap("iconHome").handled);
    EXPECT_TRUE(h->visible("homeMsg"));
    ASSERT_TRUE(h->tap("homeMsg/quite_No").handled);
    EXPECT_FALSE(h->visible("homeMsg"));
    EXPECT_EQ(h->position(), 85);
    ASSERT_TRUE(h->tap("iconHome").handled);
    ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
    EXPECT_EQ(h->position(), 73);
    EXPECT_EQ(h->number("Log_txt"), 1);
    EXPECT_EQ(h->app.root().wired_count(plat::Event::Swipe), 0u);
    h->swipe(+1);
    h->frames(2);
    EXPECT_EQ(h->position(), 73);
    // The countdown went with its screen: no tick writes the time any more.
    h->app.state.dispSecs = 42.0;
    // A countdown still running would write over the 42 within these five seconds.
    h->advance_ms(5000);
    EXPECT_EQ(std::get<double>(h->app.state.dispSecs), 42.0);
}

// Both exams use the same root and dialogs, so entering exam 2 must leave none of exam 1's
// handlers on them. With both Locked and Locked1 on the yes button, one tap would submit both
// exams.
TEST_F(ScreenFlowTest, SharedControlsServeOnlyTheExamShown) {
    // Visit exam 1, then exam 2: the swipe and the dialogs' buttons carry
    // exam 2's handlers alone.
    leave();
    enter(2);
    EXPECT_EQ(h->position(), 95);
    plat::Item& root = h->app.root();
    EXPECT_FALSE(root.wired(plat::Event::Swipe, "swipeGallery"));
    EXPECT_TRUE(root.wired(plat::Event::Swipe, "swipeGallery1"));
    EXPECT_TRUE(h->item("EexamMsg/qYes")->wired(plat::Event::Tap, "Locked1"));
    EXPECT_FALSE(h->item("EexamMsg/qYes")->wired(plat::Event::Tap, "Locked"));
    EXPECT_TRUE(h->item("WrongMsg/BtnWrong")->wired(plat::Event::Tap, "Locked1"));
    EXPECT_TRUE(h->item("homeMsg/quite_Yes")->wired(plat::Event::Tap, "homeYes1"));
    // Exam 2 submitted: exam 1's record untouched.
    const double loc = h->number("Loc");
    ASSERT_TRUE(h->tap("LocBtn1").handled);
    ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    EXPECT_EQ(h->number("Locb"), 1);
    // NaN is not equal to itself, so a Loc that was never set needs the isnan test; a plain
    // comparison would fail on an unchanged value.
    EXPECT_TRUE(std::isnan(loc) ? std::isnan(h->number("Loc")) : h->number("Loc") == loc);
    EXPECT_EQ(h->text("report_txt1/nespa1"), "0");
}

// The full 30 minutes pass with a page open. Time-up shows its message but submits nothing by
// itself; the message's button does, and the answer already chosen counts, 1 * 4 = 4.
TEST_F(ScreenFlowTest, TimeUpWithAPageOpenThenItsButtonSubmits) {
    open(3);
    choose(3, row().keyed(3));
    h->advance_ms(30 * 60 * 1000.0);
    ASSERT_TRUE(h->visible("WrongMsg"));
    EXPECT_TRUE(h->visible("ex1_msg"));
    ASSERT_TRUE(h->tap("WrongMsg/BtnWrong").handled);
    EXPECT_EQ(h->number("Loc"), 1);
    EXPECT_EQ(h->text("report_txt/nespa"), "4");
    for (const char* n : {"WrongMsg", "ex1_msg"}) EXPECT_FALSE(h->visible(n)) << n;
    EXPECT_EQ(h->text("TimeExam1/timerDisplay"), "00:00");
}

TEST_F(ScreenFlowTest, SubmissionStopsTheCountdownWhereItStands) {
    // The extra 10 ms goes just past the 75-second mark, so the check does not rest on what
    // happens exactly on it.
    h->advance_ms(75 * 1000.0 + 10);
    const std::string shown = h->text("TimeExam1/timerDisplay");
    const double bar = h->item("TimeExam1/bar_mc")->scale_x();
    // Shows that the countdown had been running; without this, a clock that never started would
    // pass the checks below.
    ASSERT_LT(bar, 1.0);
    submit();
    // Longer than the time that was left, so a countdown still running would reach zero and show
    // the time-up message.
    h->advance_ms(30 * 60 * 1000.0);
    EXPECT_EQ(h->text("TimeExam1/timerDisplay"), shown);
    EXPECT_EQ(h->item("TimeExam1/bar_mc")->scale_x(), bar);
    EXPECT_FALSE(h->visible("WrongMsg"));
    for (const auto& e : h->rt.mixer.log())
        EXPECT_TRUE(e.asset != "SoundWrong" && e.asset != "endTimes") << "no warning, no time-up";
}

TEST_F(ScreenFlowTest, ConfirmationsOpenedAfterTimeUpStillTakeTheirTaps) {
    // The time-up message stays shown until its button is tapped; the submit and
    // leave confirmations opened over it must be answerable.
    struct Case {
        const char* name;
        const char* opener;
        const char* yes;
        int position;
        double submitted;
    };
    const Case cases[] = {
        {"submit", "LocBtn", "EexamMsg/qYes", 85, 1},
        {"leave", "iconHome", "homeMsg/quite_Yes", 73, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        enter(1);
        h->advance_ms(30 * 60 * 1000.0);
        ASSERT_TRUE(h->visible("WrongMsg"));
        ASSERT_TRUE(h->tap(c.opener).handled);
        ASSERT_TRUE(h->tap(c.yes).handled);
        EXPECT_EQ(h->position(), c.position);
        // Leaving after time-up is not a submission: Loc stays 0, although the time had run out.
        EXPECT_EQ(h->number("Loc"), c.submitted);
        EXPECT_FALSE(h->visible("WrongMsg"));
    }
    // Time-up while the leave confirmation is shown: its no still answers, and
    // the time-up message then submits.
    restart();
    enter(1);
    ASSERT_TRUE(h->tap("iconHome").handled);
    // Time runs out behind the open confirmation. Both messages are then up, and answering no must
    // uncover a time-up message that still works.
    h->advance_ms(30 * 60 * 1000.0);
    ASSERT_TRUE(h->tap("homeMsg/quite_No").handled);
    EXPECT_FALSE(h->visible("homeMsg"));
    ASSERT_TRUE(h->tap("WrongMsg/BtnWrong").handled);
    EXPECT_EQ(h->number("Loc"), 1);
}

// A confirmation dims the screen and takes the presses there: nothing behind it
// answers, and its own buttons do.
TEST_F(ScreenFlowTest, NothingBehindADimmedConfirmationAnswers) {
    struct Case {
        const char* name;
        bool submitted; // the save confirmation needs a submitted exam
        const char* opener;
        const char* dialog;
        const char* no;
    };
    const Case cases[] = {
        {"submit", false, "LocBtn", "EexamMsg", "EexamMsg/qNo"},
        {"leave", false, "iconHome", "homeMsg", "homeMsg/quite_No"},
        {"save", true, "printReport", "save_image", "save_image/q_No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        enter(1);
        if (c.submitted) submit();
        ASSERT_TRUE(h->tap(c.opener).handled);
        ASSERT_TRUE(h->visible(c.dialog));
        // Compared with its earlier value, not a fixed one, because the save case is already
        // submitted when its dialog opens.
        const double before_loc = h->number("Loc");
        for (const char* behind : {"bt23", "bt1", "LocBtn", "printReport"}) {
            // The button that opened the dialog is left out of the controls checked here.
            if (std::string_view(behind) == c.opener) continue;
            SCOPED_TRACE(behind);
            const auto r = h->tap(behind);
            // Not reached means the tap never arrived at the control, which is stricter than
            // arriving and finding no handler.
            EXPECT_FALSE(r.reached);
            EXPECT_FALSE(r.handled);
        }
        EXPECT_FALSE(h->visible("ex1_msg"));
        EXPECT_EQ(h->number("Loc"), before_loc);
        EXPECT_EQ(h->position(), 85);
        ASSERT_TRUE(h->tap(c.no).handled);
        EXPECT_FALSE(h->visible(c.dialog));
        EXPECT_TRUE(h->tap("bt23").handled) << "the grid answers again";
    }
}

// Option 1 of question 2 is chosen, so Pusb1 is 1. A tap that got through to option 4 would move
// the choice and set Pusb4.
TEST_F(ScreenFlowTest, AnOpenPageBehindAConfirmationKeepsItsAnswer) {
    open(2);
    choose(2, 1);
    for (const char* opener : {"LocBtn", "iconHome"}) {
        SCOPED_TRACE(opener);
        ASSERT_TRUE(h->tap(opener).handled);
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(h->tap(option(2, k)).handled) << k;
        for (const char* control : {"ex1_msg/exit_mc", "ex1_msg/nxtBtn", "ex1_msg/prevBtn"})
            if (h->visible(control)) { EXPECT_FALSE(h->tap(control).handled) << control; }
        EXPECT_EQ(h->number("Pusb1"), 1);
        EXPECT_EQ(h->number("Pusb4"), 0);
        EXPECT_EQ(page(), 2);
        EXPECT_TRUE(h->visible("ex1_msg"));
        // Only one of the two dialogs is up in each round, so one of these taps finds its button
        // hidden; neither result is checked for that reason.
        h->tap("EexamMsg/qNo");
        h->tap("homeMsg/quite_No");
    }
    // The leave confirmation lets the home icon under it ask again, with its click.
    ASSERT_TRUE(h->tap("iconHome").handled);
    // Unlike the page's controls, the home icon still answers while its own confirmation is shown,
    // and the dialog stays up and usable.
    EXPECT_TRUE(h->tap("iconHome").handled);
    EXPECT_TRUE(h->visible("homeMsg"));
    ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
    EXPECT_EQ(h->position(), 73);
}
