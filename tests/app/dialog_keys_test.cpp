// Enter and Escape at every dialog, as the desktop passes them on: Enter
// presses a message's one button and the name dialog's sign-in, never a yes;
// Escape presses the no or cancel of the dialog shown, and with no dialog
// does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exams/exam_row.h"
#include "harness/app_harness.h"
#include "shell/positions.h"

namespace {

using plat::DialogKey;
using testing_support::AppHarness;

struct KeyCase {
    const char* dialog;                       // shown before the key
    std::function<void(AppHarness&)> open;          // brings the dialog up from home
    DialogKey key;
    bool closes;                              // the key takes the dialog away
    std::function<void(AppHarness&)> then = nullptr; // what else must hold afterwards
};

void open_exam1(AppHarness& h) {
    h.sign_in();
    h.tap("btn1");
    h.frames(2);
}

void submit_exam1(AppHarness& h) {
    open_exam1(h);
    h.tap("LocBtn");
    h.tap("EexamMsg/qYes");
    h.frames(30);
}

TEST(DialogKeys, EnterAndEscapeAnswerTheDialogShown) {
    const KeyCase cases[] = {
        {"logNameMsg", [](AppHarness& h) { h.tap("btn1"); }, DialogKey::Enter, true},
        // A message has no no or cancel to press.
        {"logNameMsg", [](AppHarness& h) { h.tap("btn1"); }, DialogKey::Escape, false},
        {"msgLogin",
         [](AppHarness& h) {
             h.tap("login_mc");
             h.type("msgLogin/txt_name", "Sara");
             h.type("msgLogin/txt_tech", "Omar");
         },
         DialogKey::Enter, true, [](AppHarness& h) { EXPECT_EQ(h.number("Log_txt"), 1); }},
        // A missing name refuses the sign-in as the button does, and says so.
        {"msgLogin",
         [](AppHarness& h) {
             h.tap("login_mc");
             h.type("msgLogin/txt_name", "Sara");
         },
         DialogKey::Enter, false, [](AppHarness& h) { EXPECT_TRUE(h.visible("msgLogin/ta")); }},
        {"msgLogin",
         [](AppHarness& h) {
             h.tap("login_mc");
             h.type("msgLogin/txt_name", "Sara");
             h.type("msgLogin/txt_tech", "Omar");
         },
         DialogKey::Escape, true,
         [](AppHarness& h) {
             EXPECT_EQ(h.number("Log_txt"), 0);
             EXPECT_TRUE(h.visible("login_mc"));
         }},
        {"quitNameMsg",
         [](AppHarness& h) {
             h.sign_in();
             h.tap("logout_mc");
         },
         DialogKey::Enter, false},
        {"quitNameMsg",
         [](AppHarness& h) {
             h.sign_in();
             h.tap("logout_mc");
         },
         DialogKey::Escape, true, [](AppHarness& h) { EXPECT_EQ(h.number("Log_txt"), 1); }},
        {"quite_msg", [](AppHarness& h) { h.tap("exitButton_mc"); }, DialogKey::Enter, false},
        {"quite_msg", [](AppHarness& h) { h.tap("exitButton_mc"); }, DialogKey::Escape, true,
         [](AppHarness& h) { EXPECT_FALSE(h.visible("ex_mc")); }},
        {"EexamMsg",
         [](AppHarness& h) {
             open_exam1(h);
             h.tap("LocBtn");
         },
         DialogKey::Enter, false, [](AppHarness& h) { EXPECT_NE(h.number("Loc"), 1); }},
        {"EexamMsg",
         [](AppHarness& h) {
             open_exam1(h);
             h.tap("LocBtn");
         },
         DialogKey::Escape, true, [](AppHarness& h) { EXPECT_NE(h.number("Loc"), 1); }},
        {"homeMsg",
         [](AppHarness& h) {
             open_exam1(h);
             h.tap("iconHome");
         },
         DialogKey::Enter, false, [](AppHarness& h) { EXPECT_EQ(h.position(), app::exam_row(1).position); }},
        {"homeMsg",
         [](AppHarness& h) {
             open_exam1(h);
             h.tap("iconHome");
         },
         DialogKey::Escape, true, [](AppHarness& h) { EXPECT_EQ(h.position(), app::exam_row(1).position); }},
        {"save_image",
         [](AppHarness& h) {
             submit_exam1(h);
             h.tap("printReport");
         },
         DialogKey::Enter, false, [](AppHarness& h) { EXPECT_EQ(h.gallery.count(), 0u); }},
        {"save_image",
         [](AppHarness& h) {
             submit_exam1(h);
             h.tap("printReport");
         },
         DialogKey::Escape, true, [](AppHarness& h) { EXPECT_EQ(h.gallery.count(), 0u); }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + (c.key == DialogKey::Enter ? " Enter" : " Escape"));
        AppHarness h;
        h.launch();
        c.open(h);
        ASSERT_TRUE(h.visible(c.dialog));
        h.rt.stage.press_dialog_key(c.key);
        EXPECT_EQ(h.visible(c.dialog), !c.closes);
        if (c.then) c.then(h);
    }
}

// With no dialog shown the keys do nothing: no screen is left, no app ended.
TEST(DialogKeys, WithoutADialogTheyDoNothing) {
    AppHarness h;
    h.launch();
    for (DialogKey key : {DialogKey::Enter, DialogKey::Escape}) EXPECT_FALSE(h.rt.stage.press_dialog_key(key));
    EXPECT_EQ(h.position(), app::pos::kHome);
    EXPECT_FALSE(h.rt.system.exit_requested());
    open_exam1(h);
    for (DialogKey key : {DialogKey::Enter, DialogKey::Escape}) EXPECT_FALSE(h.rt.stage.press_dialog_key(key));
    EXPECT_EQ(h.position(), app::exam_row(1).position);
}

// The mouse shows the text cursor over a name field, the hand over a button
// and the arrow elsewhere.
TEST(DialogKeys, TextCursorOverTheNameFields) {
    AppHarness h;
    h.launch();
    h.tap("login_mc");
    for (const char* field : {"msgLogin/txt_name", "msgLogin/txt_tech"}) {
        double x, y;
        h.item(field)->centre_in_root(x, y);
        EXPECT_TRUE(h.rt.stage.over_text_field(x, y)) << field;
        // Also over the hint lying on the empty field.
        EXPECT_TRUE(h.rt.stage.over_text_field(x + h.item(field)->width() / 2 - 20, y)) << field;
    }
    double x, y;
    h.item("msgLogin/btnLogin")->centre_in_root(x, y);
    EXPECT_FALSE(h.rt.stage.over_text_field(x, y));
    EXPECT_TRUE(h.rt.stage.shows_hand_cursor(x, y));
    EXPECT_FALSE(h.rt.stage.over_text_field(640, 30));
}

} // namespace
