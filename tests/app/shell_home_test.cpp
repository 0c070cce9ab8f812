/*
 * Drives a launched app by tapping named items and checks what the home screen then shows, how it
 * is drawn and which position the app stands at. Two predicates work out the expected menu page
 * from app::exam_rows(), and the cases call them after a step that should turn, keep or reset the
 * page. Cases on the Home fixture begin launched and signed out, so those that need a student call
 * sign_in() themselves. Position 73 is the home screen throughout; opening an exam moves the app
 * to that exam's own position.
 */
#include <gtest/gtest.h>

#include "artwork/palette.h"
#include "exams/exam_row.h"
#include "shell/home.h"
#include "tests/app/shell_fixture.h"

using shell_tests::Home;
using testing_support::AppHarness;

namespace {

// Page two shows the buttons of both pages, so every row must be visible here. The dimming of the
// arrows is left to the caller.
bool page_two_shown(AppHarness& h) {
    for (const app::ExamRow& row : app::exam_rows())
        if (!h.visible("btn" + std::to_string(row.exam))) return false;
    return true;
}

// Visibility is compared in both directions: a page-two button left showing fails just as a
// missing page-one button does. The alphas are compared exactly, so 0.4 must come back as the same
// double.
bool page_one_shown(AppHarness& h) {
    for (const app::ExamRow& row : app::exam_rows())
        if (h.visible("btn" + std::to_string(row.exam)) != (row.menu.page == 1)) return false;
    return h.alpha("btn_prev") == 0.4 && h.alpha("btn_next") == 1;
}

} // namespace

TEST_F(Home, ArrivesOnPageOneWithEveryDialogHidden) {
    EXPECT_TRUE(page_one_shown(h));
    for (const char* hidden : {"quitNameMsg", "quite_msg", "logNameMsg", "toy", "icon2", "WrongMsg", "EexamMsg",
                               "homeMsg", "logout_mc", "msgLogin", "ex_mc"})
        EXPECT_FALSE(h.visible(hidden)) << hidden;
    for (const char* shown : {"login_mc", "exitButton_mc", "btnToy", "btn_next", "btn_prev"})
        EXPECT_TRUE(h.visible(shown)) << shown;
    EXPECT_EQ(h.text("Login_name"), "");
    EXPECT_EQ(h.item("sound_btn")->x(), h.item("P0")->x());
    EXPECT_EQ(h.item("pus_btn")->y(), h.item("P0")->y());
    // The comparison covers the kind of value as well as its amount: a field with no value, or one
    // holding text, is not equal to the number 0.0.
    EXPECT_EQ(h.field("dispMins"), app::Value{0.0});
    EXPECT_EQ(h.field("dispSecs"), app::Value{0.0});
}

TEST_F(Home, MenuPagesTurnAndStayPut) {
    h.tap("btn_prev"); // already on page 1
    EXPECT_TRUE(page_one_shown(h));
    h.tap("btn_next");
    EXPECT_TRUE(page_two_shown(h));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(h.visible("btn" + std::to_string(k)));
    EXPECT_EQ(h.alpha("btn_next"), 0.4);
    EXPECT_EQ(h.alpha("btn_prev"), 1);
    EXPECT_TRUE(h.tap("btn_next").handled); // dimmed, yet it takes the tap and changes nothing
    EXPECT_TRUE(page_two_shown(h));
    EXPECT_EQ(h.alpha("btn_next"), 0.4);
    h.tap("btn_prev");
    EXPECT_TRUE(page_one_shown(h));
}

TEST_F(Home, ExamButtonsAskForSignInFirstWithAClickEveryTime) {
    h.tap("btn_next");
    for (int k = 1; k <= app::kExams; ++k) {
        // The sound log keeps growing, so the count is taken afresh before each tap and only the
        // difference is checked.
        const int before = clicks();
        EXPECT_TRUE(h.tap("btn" + std::to_string(k)).handled) << k;
        EXPECT_TRUE(h.visible("logNameMsg")) << k;
        EXPECT_EQ(clicks(), before + 1) << k;
        EXPECT_EQ(h.position(), 73);
        h.tap("logNameMsg/logNameYes");
        EXPECT_FALSE(h.visible("logNameMsg"));
    }
    // btn1 lies clear of the message, so it can be tapped again while it shows.
    h.tap("btn1");
    EXPECT_TRUE(h.tap("btn1").handled);
    EXPECT_TRUE(h.visible("logNameMsg"));
    // One click for each exam in the loop plus two for the taps on btn1 above: with ten exams, 12.
    // The total leaves no room for a click from btn_next or logNameYes.
    EXPECT_EQ(clicks(), app::kExams + 2);
    // Where the message covers a button, the message takes the tap.
    EXPECT_FALSE(h.tap("btn3").reached);
}

TEST(HomeExamButtons, OpenTheirExamOnceSignedIn) {
    struct Case {
        int exam, position;
    };
    // The positions are listed because they follow no fixed step: exams 1 to 5 lie 10 apart, but
    // exam 6 is at 134 and exam 10 at 176.
    for (const Case& c : {Case{1, 85}, Case{2, 95}, Case{3, 105}, Case{4, 115}, Case{5, 125}, Case{6, 134},
                          Case{7, 145}, Case{8, 155}, Case{9, 165}, Case{10, 176}}) {
        // A test fixture is abstract until TestBody is defined, so the empty body lets the loop
        // create one by hand. GoogleTest does not run this object, which is why SetUp is called
        // explicitly. Each exam needs a new app because opening one removes the home screen.
        struct Run : Home {
            void TestBody() override {}
        } run;
        run.SetUp();
        run.sign_in();
        if (app::exam_row(c.exam).menu.page > 1) run.h.tap("btn_next");
        const int before = run.clicks();
        EXPECT_TRUE(run.h.tap("btn" + std::to_string(c.exam)).handled);
        EXPECT_EQ(run.h.position(), c.position) << c.exam;
        EXPECT_EQ(run.clicks(), before) << c.exam; // signed in: no click
        EXPECT_FALSE(run.h.exists("btn_next")) << c.exam; // the home screen is gone
        // Two more frames show that the app rests at the exam's position and does not play on past
        // it.
        run.h.frames(2);
        EXPECT_EQ(run.h.position(), c.position) << c.exam;
    }
}

TEST_F(Home, ToyPanelOpensAndClosesInPlaceOfTheQuitButton) {
    h.tap("btnToy");
    EXPECT_FALSE(h.visible("exitButton_mc"));
    EXPECT_TRUE(h.visible("icon2"));
    EXPECT_TRUE(h.visible("toy"));
    EXPECT_EQ(h.frame("toy"), 2);
    // The tap alone has already put the panel on frame 2; twenty frames must be enough to bring it
    // to its last one.
    h.frames(20);
    EXPECT_EQ(h.frame("toy"), app::kToyFrames);
    h.tap("icon2");
    EXPECT_TRUE(h.visible("exitButton_mc"));
    EXPECT_FALSE(h.visible("icon2"));
    EXPECT_FALSE(h.visible("toy"));
    EXPECT_EQ(h.frame("toy"), 1);
    // Closing has to remove the slides, as a merely hidden item would still exist.
    EXPECT_FALSE(h.exists("toy/slides"));
}

TEST_F(Home, EveryArrivalRebuildsTheHomeScreen) {
    // Each step leaves something for the return to undo: page two, the open panel, the message and
    // a typed name. Without them the checks below would also pass on a screen that was never
    // rebuilt.
    h.tap("btn_next");
    h.tap("btnToy");
    h.tap("btn7"); // logNameMsg
    h.tap("login_mc");
    h.type("msgLogin/txt_name", "Sara");
    h.tap("msgLogin/btnCancle"); // returnHome from the home screen itself
    EXPECT_TRUE(page_one_shown(h));
    EXPECT_FALSE(h.visible("toy"));
    EXPECT_FALSE(h.visible("logNameMsg"));
    EXPECT_FALSE(h.visible("msgLogin"));
    EXPECT_TRUE(h.visible("exitButton_mc"));
    EXPECT_EQ(h.text("msgLogin/txt_name"), "");
    EXPECT_TRUE(h.visible("sound_btn"));
}

TEST_F(Home, ComingBackSignedInShowsTheStudentAndClearsTheExams) {
    sign_in("Sara", "Omar");
    h.tap("btn3");
    ASSERT_EQ(h.position(), 105);
    // What an exam visit leaves behind, then its way home (leave sets Log_txt to 1).
    h.app.state.set("Locc", app::Value{1.0});
    // The planted values are nonzero so that the zeros read after returnHome show it cleared them.
    h.app.state.set("Pusccc2", app::Value{1.0});
    h.app.state.dispMins = 12.0;
    h.app.state.Log_txt = 1;
    h.app.returnHome();
    EXPECT_EQ(h.position(), 73);
    EXPECT_TRUE(h.visible("logout_mc"));
    EXPECT_FALSE(h.visible("login_mc"));
    EXPECT_EQ(h.text("Login_name"), "Sara");
    EXPECT_EQ(h.number("Locc"), 0);
    EXPECT_EQ(h.number("Pusccc2"), 0);
    EXPECT_EQ(h.field("dispMins"), app::Value{0.0});
    EXPECT_TRUE(page_one_shown(h));
}

TEST_F(Home, DrawsTheMenuOnItsBackground) {
    plat::Bitmap b = h.draw();
    auto rgb = [&](int x, int y) {
        const auto p = b.at(x, y);
        return std::array<int, 3>{plat::Bitmap::red(p), plat::Bitmap::green(p), plat::Bitmap::blue(p)};
    };
    // Scales each colour part from 0..1 to 0..255, rounding to nearest, and allows a difference of
    // 3 per channel. A part of 0.5 becomes 128, so 125 to 131 pass.
    auto near = [](std::array<int, 3> got, plat::Color want) {
        const int w[3] = {int(want.r * 255 + 0.5), int(want.g * 255 + 0.5), int(want.b * 255 + 0.5)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - w[i]) > 3) return false;
        return true;
    };
    EXPECT_EQ(plat::Bitmap::alpha(b.at(640, 450)), 255);
    EXPECT_TRUE(near(rgb(640, 450), artwork::palette::kBackground)); // between the rows, page 1
    double x, y;
    h.item("btn1")->centre_in_root(x, y);
    EXPECT_TRUE(near(rgb(int(x), int(y) - 40), artwork::palette::kPrimary)); // btn1, above its label
    h.tap("btn_next");
    // The bitmap is a snapshot, so the turned page must be drawn again. The rgb lambda holds b by
    // reference and therefore reads the new drawing.
    b = h.draw();
    EXPECT_TRUE(near(rgb(640, 400), artwork::palette::kPrimary)); // btn8 now fills the second row
}

// The logout and quit confirmations dim the home screen and take the presses on
// it: only their own buttons answer.
TEST_F(Home, NothingBehindTheLogoutOrQuitConfirmationAnswers) {
    // Signing in comes first because logout_mc is hidden until then.
    sign_in();
    struct Case {
        const char* opener;
        const char* dialog;
        const char* no;
    };
    for (const Case& c : {Case{"logout_mc", "quitNameMsg", "quitNameMsg/qNameNo"},
                          Case{"exitButton_mc", "quite_msg", "quite_msg/quiteNo"}}) {
        SCOPED_TRACE(c.dialog);
        ASSERT_TRUE(h.tap(c.opener).handled);
        // The list includes both openers, so neither confirmation can be opened again or swapped
        // for the other while one is showing.
        for (const char* behind : {"btn1", "btn3", "btn_next", "btnToy", "logout_mc", "exitButton_mc"}) {
            SCOPED_TRACE(behind);
            EXPECT_FALSE(h.tap(behind).handled);
        }
        EXPECT_EQ(h.position(), 73);
        EXPECT_FALSE(h.visible("btn6")) << "the menu stayed on page 1";
        EXPECT_FALSE(h.visible("toy"));
        EXPECT_TRUE(h.visible(c.dialog));
        ASSERT_TRUE(h.tap(c.no).handled);
        EXPECT_FALSE(h.visible(c.dialog));
    }
    // The same btn3 that was dead behind both dialogs now opens exam 3, so answering no has given
    // the home screen its taps back.
    EXPECT_TRUE(h.tap("btn3").handled);
    EXPECT_EQ(h.position(), 105);
}
