// Bad input through the whole app: huge or broken text, taps at every point of
// the start-up, taps on hidden items, double taps on confirmations, stray swipes.
// None of it may crash, stall or leave the state inconsistent.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "harness/app_harness.h"
#include "shell/positions.h"

namespace {

using testing_support::AppHarness;

// Where exams 1 and 2 stand on the root timeline.
constexpr int kExam1Screen = 85;
constexpr int kExam2Screen = 95;

// Processor time, not wall time: a stall is work the app does, and a machine
// busy with other jobs must not make a quick run look slow.
double seconds_since(std::clock_t start) {
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void sign_in(AppHarness& h, std::string_view student = "Sara", std::string_view teacher = "Omar") {
    h.sign_in(student, teacher);
}

// Taps one point twice in a row, as a quick double tap does: the second lands on
// whatever the first left under the finger.
void double_tap(AppHarness& h, std::string_view path) {
    plat::Item* target = h.item(path);
    ASSERT_TRUE(target && target->shown_on_screen()) << path;
    double x = 0, y = 0;
    target->centre_in_root(x, y);
    h.tap_at(x, y);
    h.tap_at(x, y);
}

bool exactly_one_music_button(AppHarness& h) { return h.visible("sound_btn") != h.visible("pus_btn"); }

} // namespace

// A megabyte pasted into a name field is filtered in one go, signs in, and the
// home screen and the exam screen that show the name still draw quickly.
TEST(Robustness, MegabytePasteIntoANameField) {
    AppHarness h;
    h.launch();
    h.tap("login_mc");
    std::string paste;
    while (paste.size() < (1u << 20)) paste += "\u0633\u0627\u0631\u0629 Sara 42, \U0001F600-";
    std::clock_t start = std::clock();
    h.type("msgLogin/txt_name", paste);
    h.draw();
    EXPECT_LT(seconds_since(start), 2.0); // generous for the sanitizer build
    const std::string name = h.text("msgLogin/txt_name");
    EXPECT_GT(name.size(), 500'000u);
    EXPECT_EQ(name.find_first_of("42,-"), std::string::npos);
    EXPECT_EQ(name.find("\U0001F600"), std::string::npos);
    EXPECT_FALSE(h.visible("msgLogin/ok1"));

    h.type("msgLogin/txt_tech", "Omar");
    start = std::clock();
    h.tap("msgLogin/btnLogin");
    h.frames(1);
    h.draw();
    EXPECT_EQ(h.number("Log_txt"), 1);
    EXPECT_EQ(h.text("Login_name"), name);
    // Exam 2's screen shows both names.
    ASSERT_TRUE(h.tap("btn2").handled);
    h.frames(1);
    h.draw();
    EXPECT_EQ(h.position(), kExam2Screen);
    EXPECT_EQ(h.text("s1"), name);
    EXPECT_LT(seconds_since(start), 2.0);
}

// Text that is not valid UTF-8, or holds nothing the names allow, leaves the
// field as it was and fires no change (the hint over it stays shown).
TEST(Robustness, BrokenOrDisallowedTextLeavesTheNameFieldAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string field_after;
    };
    const std::vector<Case> cases = {
        {"lone continuation byte", "Sa\x80ra", ""},
        {"overlong slash", "\xC0\xAF", ""},
        {"encoded surrogate", "\xED\xA0\x80", ""},
        {"cut-off sequence", "Sara\xD8", ""},
        {"not UTF-8 at all", "\xFF\xFE\x00\x41", ""},
        {"emoji only", "\U0001F600\U0001F44D\u200D", ""},
        {"digits and punctuation", "123,-.!", ""},
        {"emoji between letters", "S\U0001F600ara", "Sara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness h;
        h.launch();
        h.tap("login_mc");
        h.type("msgLogin/txt_name", c.bytes);
        EXPECT_EQ(h.text("msgLogin/txt_name"), c.field_after);
        EXPECT_EQ(h.visible("msgLogin/ok1"), c.field_after.empty());
        // The dialog still works afterwards.
        h.type("msgLogin/txt_name", "\u0639\u0644\u064A");
        h.type("msgLogin/txt_tech", "Omar");
        h.tap("msgLogin/btnLogin");
        EXPECT_EQ(h.number("Log_txt"), 1);
        EXPECT_EQ(h.text("Login_name"), c.field_after + "\u0639\u0644\u064A");
    }
}

// Taps on a grid over the whole screen at every start-up position reach no
// handler but the music buttons', and start-up ends on the home screen as usual.
TEST(Robustness, TapsEverywhereDuringTheIntro) {
    AppHarness h;
    h.launch(false);
    int positions = 0;
    while (h.position() != app::pos::kHome && positions < 200) {
        ++positions;
        for (double y = 16; y < 768; y += 48)
            for (double x = 16; x < 1280; x += 48) {
                h.tap_at(x, y);
                if (!h.rt.stage.last_tap_handled()) continue;
                // Only the music buttons answer, and only once they exist.
                ASSERT_GE(h.position(), app::pos::kStartMusic) << x << "," << y;
                bool on_music = false;
                for (plat::Item* i = h.rt.stage.hit_test(x, y); i; i = i->parent())
                    on_music = on_music || i->name() == "sound_btn" || i->name() == "pus_btn";
                ASSERT_TRUE(on_music) << x << "," << y << " at position " << h.position();
            }
        h.frames(1);
    }
    ASSERT_EQ(h.position(), app::pos::kHome);
    EXPECT_EQ(h.number("Log_txt"), 0);
    EXPECT_TRUE(exactly_one_music_button(h));
    EXPECT_TRUE(h.visible("login_mc"));
    EXPECT_FALSE(h.visible("msgLogin"));
    EXPECT_FALSE(h.visible("quite_msg"));
    EXPECT_FALSE(h.rt.system.exit_requested());
    int intro = 0;
    for (const auto& e : h.rt.mixer.log()) intro += e.asset == "Sounds1";
    EXPECT_EQ(intro, 1);
    // The home screen answers as usual.
    sign_in(h);
    EXPECT_EQ(h.number("Log_txt"), 1);
}

// A hidden control takes no tap: neither on the home screen nor on an exam screen.
TEST(Robustness, TapsOnHiddenItemsDoNothing) {
    AppHarness h;
    h.launch();
    for (const char* hidden : {"msgLogin/btnLogin", "msgLogin/btnCancle", "quitNameMsg/qNameYes", "quite_msg/quiteYes",
                               "logout_mc", "ex_mc/es_btn"}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(h.exists(hidden));
        ASSERT_FALSE(h.visible(hidden));
        EXPECT_FALSE(h.tap(hidden).reached);
    }
    EXPECT_EQ(h.number("Log_txt"), 0);
    EXPECT_FALSE(h.visible("ex_mc"));
    h.frames(100);
    EXPECT_FALSE(h.rt.system.exit_requested());

    sign_in(h);
    ASSERT_TRUE(h.tap("btn1").handled);
    for (const char* hidden : {"EexamMsg/qYes", "homeMsg/quite_Yes", "save_image/q_Yes"}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(h.exists(hidden));
        ASSERT_FALSE(h.visible(hidden));
        EXPECT_FALSE(h.tap(hidden).reached);
    }
    EXPECT_EQ(h.position(), kExam1Screen);
    EXPECT_NE(h.number("Loc"), 1);
    EXPECT_EQ(h.gallery.count(), 0u);
}

// A quick double tap on a confirmation's yes acts once; the second tap lands on
// what the first left behind and does no harm.
TEST(Robustness, DoubleTapsOnYesButtons) {
    {
        AppHarness h;
        h.launch();
        sign_in(h);
        ASSERT_TRUE(h.tap("btn1").handled);
        ASSERT_TRUE(h.tap("LocBtn").handled);
        double_tap(h, "EexamMsg/qYes");
        EXPECT_EQ(h.number("Loc"), 1);
        EXPECT_FALSE(h.visible("EexamMsg"));
        const double total = h.number("TotlExam");
        EXPECT_TRUE(total >= 0 && total <= 100) << total;

        ASSERT_TRUE(h.tap("printReport").handled);
        double_tap(h, "save_image/q_Yes");
        EXPECT_EQ(h.gallery.count(), 1u);
        h.gallery.complete(0);
        h.frames(2);
        EXPECT_TRUE(h.visible("txt_save"));

        ASSERT_TRUE(h.tap("iconHome").handled);
        double_tap(h, "homeMsg/quite_Yes");
        EXPECT_EQ(h.position(), app::pos::kHome);
        EXPECT_EQ(h.number("Log_txt"), 1);
        EXPECT_TRUE(exactly_one_music_button(h));

        ASSERT_TRUE(h.tap("logout_mc").handled);
        double_tap(h, "quitNameMsg/qNameYes");
        EXPECT_EQ(h.position(), app::pos::kHome);
        EXPECT_EQ(h.number("Log_txt"), 0);
        EXPECT_TRUE(h.visible("login_mc"));
    }
    AppHarness h;
    h.launch();
    ASSERT_TRUE(h.tap("exitButton_mc").handled);
    double_tap(h, "quite_msg/quiteYes");
    EXPECT_TRUE(h.visible("ex_mc"));
    h.frames(120);
    EXPECT_TRUE(h.rt.system.exit_requested());
}

// A swipe off the exam screens does nothing, whatever its direction.
TEST(Robustness, SwipesOnTheHomeScreen) {
    AppHarness h;
    h.launch(false);
    h.swipe(1); // during the intro
    h.launch();
    for (int d : {1, -1, 0, 7, -1, 1}) h.swipe(d);
    h.frames(3);
    EXPECT_EQ(h.position(), app::pos::kHome);

    // Also after an exam screen has bound the swipe and been left.
    sign_in(h);
    ASSERT_TRUE(h.tap("btn1").handled);
    ASSERT_TRUE(h.tap("iconHome").handled);
    ASSERT_TRUE(h.tap("homeMsg/quite_Yes").handled);
    ASSERT_EQ(h.position(), app::pos::kHome);
    for (int d : {1, 1, -1}) h.swipe(d);
    h.frames(3);
    EXPECT_EQ(h.position(), app::pos::kHome);
    EXPECT_TRUE(h.visible("logout_mc"));
    ASSERT_TRUE(h.tap("btn1").handled);
    EXPECT_EQ(h.position(), kExam1Screen);
    EXPECT_EQ(h.frame("ex1_msg"), 1);
}
