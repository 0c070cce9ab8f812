/*
 * Follows the two names from the keyboard to the app's state. Typed text passes the restriction
 * into the dialog's fields, btnLogin copies it to varTxt1 and varTxt2 and sets Log_txt to 1, and
 * the home screen then shows the student in Login_name. Cancel and a confirmed logout both rebuild
 * the home screen, but only logout has stored names to clear. Further tests pin down the set of
 * accepted characters, that the fields' font can draw it, and how hints, Tab and the editing keys
 * behave.
 */
#include <gtest/gtest.h>

#include "platform/painter.h"
#include "platform/text_input.h"
#include "shell/names.h"
#include "tests/app/shell_fixture.h"

using shell_tests::Home;

// Tries each way of leaving a name out. Every refusal must show msgLogin/ta, keep the dialog open
// and leave Log_txt at 0; cancelling then empties the fields for the next case.
TEST_F(Home, SignInNeedsBothNames) {
    struct Case {
        const char* student;
        const char* teacher;
    };
    for (const Case& c : {Case{"Sara", ""}, Case{"", "Omar"}, Case{"", ""}}) {
        h.tap("login_mc");
        EXPECT_TRUE(h.visible("msgLogin"));
        h.type("msgLogin/txt_name", c.student);
        h.type("msgLogin/txt_tech", c.teacher);
        h.tap("msgLogin/btnLogin");
        EXPECT_TRUE(h.visible("msgLogin/ta")) << c.student << "|" << c.teacher;
        EXPECT_TRUE(h.visible("msgLogin")) << c.student << "|" << c.teacher;
        EXPECT_EQ(h.number("Log_txt"), 0);
        EXPECT_TRUE(h.visible("login_mc"));
        h.tap("msgLogin/btnCancle");
    }
    // A refused sign-in goes through once the missing name is filled.
    h.tap("login_mc");
    h.type("msgLogin/txt_name", "Sara");
    h.tap("msgLogin/btnLogin");
    ASSERT_TRUE(h.visible("msgLogin/ta"));
    // Only the missing name is typed here, so the refusal must have kept the student's name in its
    // field.
    h.type("msgLogin/txt_tech", "Omar");
    h.tap("msgLogin/btnLogin");
    EXPECT_EQ(h.number("Log_txt"), 1);
    EXPECT_FALSE(h.visible("msgLogin"));
}

TEST_F(Home, SignInKeepsTheNamesAsEnteredWithoutAClick) {
    // Page 2 serves as a marker: a rebuilt home screen would be back on page 1, with btn8 hidden.
    h.tap("btn_next");
    const int before = clicks();
    // Only an empty name is refused. Three spaces count as a name and are stored untrimmed, and a
    // single letter is enough.
    sign_in("   ", "ع");
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(h.number("Log_txt"), 1);
    EXPECT_EQ(text_field("varTxt1"), "   ");
    EXPECT_EQ(text_field("varTxt2"), "ع");
    EXPECT_EQ(h.text("Login_name"), "   ");
    EXPECT_TRUE(h.visible("logout_mc"));
    EXPECT_FALSE(h.visible("login_mc"));
    EXPECT_TRUE(h.visible("btn8")); // the screen is not rebuilt
}

TEST_F(Home, HintsGoAtTheFirstChangeAndStayGone) {
    h.tap("login_mc");
    EXPECT_TRUE(h.visible("msgLogin/ok1"));
    EXPECT_TRUE(h.tap("msgLogin/txt_name").reached); // the hint lying over it passes the tap on
    // The digit is filtered out, so the field does not change and the hint stays. It is the text
    // changing that removes a hint, not the attempt to type.
    h.type("msgLogin/txt_name", "7");                  // refused: no change
    EXPECT_TRUE(h.visible("msgLogin/ok1"));
    h.type("msgLogin/txt_name", "S");
    EXPECT_FALSE(h.visible("msgLogin/ok1"));
    EXPECT_TRUE(h.visible("msgLogin/ok2"));
    // Backspace empties the field again, yet the hint must not come back.
    h.rt.stage.backspace();
    EXPECT_EQ(h.text("msgLogin/txt_name"), "");
    EXPECT_FALSE(h.visible("msgLogin/ok1"));
    h.type("msgLogin/txt_tech", "T");
    EXPECT_FALSE(h.visible("msgLogin/ok2"));
}

TEST(NameRestriction, AllowsExactlyTheListedSet) {
    const std::string& allowed = app::name_restriction();
    const auto points = plat::decode_utf8(allowed);
    ASSERT_TRUE(points);
    // These are the code points of the pattern itself, range signs included, and not the number of
    // characters it allows.
    EXPECT_EQ(points->size(), 38u);
    EXPECT_EQ(points->front(), U'\u0650');
    EXPECT_EQ(points->back(), U' ');
    const auto r = plat::Restriction::parse(allowed);
    // The four ranges below add up to this: one space, 26 capitals, 26 small letters and the 50
    // code points from 0x0621 to 0x0652.
    EXPECT_EQ(r.size(), 103u);
    using Range = std::pair<char32_t, char32_t>;
    EXPECT_EQ(r.ranges(), (std::vector<Range>{{U' ', U' '}, {U'A', U'Z'}, {U'a', U'z'}, {0x0621, 0x0652}}));
}

TEST_F(Home, NameFieldsTakeOnlyAllowedCharacters) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Characters outside the set are dropped one by one, so "Sa-ra 9" loses the hyphen and the
    // digit and keeps its final space. Malformed UTF-8 is treated differently: one bad byte
    // rejects the entire input, including the good letters around it.
    const Case cases[] = {
        {"7", ""},
        {"٣", ""}, // Arabic-Indic digit
        {",", ""},
        {"-", ""},
        {"،", ""}, // Arabic comma
        {"😀", ""},
        {"é", ""},
        {"\xC3", ""},     // cut-off UTF-8
        {"Sa\xFFra", ""}, // invalid byte: the whole input is refused
        {"Sa-ra 9", "Sara "},
        {"Abc xyz", "Abc xyz"},
        {"مُحَمَّد", "مُحَمَّد"},
        {"عـلي", "عـلي"}, // tatweel
        {"ءآأي", "ءآأي"},
    };
    h.tap("login_mc");
    for (const char* field : {"msgLogin/txt_name", "msgLogin/txt_tech"})
        for (const Case& c : cases) {
            // Emptied before each case, so that what the field holds afterwards comes from this
            // input alone.
            h.item(field)->set_text({});
            h.type(field, c.typed);
            EXPECT_EQ(h.text(field), c.kept) << field << " " << c.typed;
        }
}

// Whatever a name holds, the fields' own font stack draws all of it.
TEST_F(Home, EveryCharacterTheNameFieldsTakeIsDrawn) {
    std::u32string all;
    const plat::Restriction allowed = plat::Restriction::parse(app::name_restriction());
    // Both ends of a range belong to it, hence the <= in the inner loop.
    for (const auto& [from, to] : allowed.ranges())
        for (char32_t c = from; c <= to; ++c) all.push_back(c);
    plat::Painter painter(h.rt.looks);
    for (const char* field : {"msgLogin/txt_name", "msgLogin/txt_tech"}) {
        // The font is looked up through the field's own definition, so a changed look is tested
        // without touching this code. A single character with no glyph in it makes the count
        // non-zero.
        const plat::Face* f = h.rt.looks.find(h.item(field)->def().look)->face(1);
        ASSERT_TRUE(f) << field;
        EXPECT_EQ(painter.measure(*f, plat::encode_utf8(all), 100000, 1000).missing_glyphs, 0) << field;
    }
}

TEST_F(Home, CancelSignsNobodyInAndRebuildsHome) {
    sign_in("Sara", "Omar");
    h.tap("logout_mc");
    h.tap("quitNameMsg/qNameYes");
    // Set by hand as a trace of an exam, to show further down that cancelling runs the full
    // rebuild and not just closes the dialog.
    h.app.state.set("Pusitemc2", app::Value{1.0});
    h.tap("login_mc");
    h.type("msgLogin/txt_name", "Huda");
    h.type("msgLogin/txt_tech", "Ali");
    h.tap("msgLogin/btnCancle");
    EXPECT_EQ(h.number("Log_txt"), 0);
    EXPECT_EQ(text_field("varTxt1"), ""); // cancel changes only Log_txt
    EXPECT_EQ(h.number("Pusitemc2"), 0);
    EXPECT_FALSE(h.visible("msgLogin"));
    EXPECT_TRUE(h.visible("login_mc"));
    EXPECT_EQ(h.text("msgLogin/txt_name"), "");
    EXPECT_EQ(h.text("msgLogin/txt_tech"), "");
    // The dialog is closed here, so the items are asked for their own flags: the hints must be on
    // and the refusal off before the dialog opens again.
    EXPECT_TRUE(h.item("msgLogin/ok1")->visible());
    EXPECT_TRUE(h.item("msgLogin/ok2")->visible());
    EXPECT_FALSE(h.item("msgLogin/ta")->visible());
    // The rebuilt fields are restricted again.
    h.tap("login_mc");
    h.type("msgLogin/txt_name", "1a");
    EXPECT_EQ(h.text("msgLogin/txt_name"), "a");
}

TEST_F(Home, LogoutAsksWithAClickAndForgetsBothNames) {
    sign_in("Sara", "Omar");
    int before = clicks();
    h.tap("logout_mc");
    EXPECT_TRUE(h.visible("quitNameMsg"));
    EXPECT_EQ(clicks(), before + 1);
    h.tap("quitNameMsg/qNameNo");
    EXPECT_FALSE(h.visible("quitNameMsg"));
    EXPECT_EQ(h.number("Log_txt"), 1);
    EXPECT_EQ(text_field("varTxt2"), "Omar");

    // Turned to page 2 so that the return to page 1 after the logout can be seen.
    h.tap("btn_next");
    h.tap("logout_mc");
    h.tap("quitNameMsg/qNameYes");
    EXPECT_EQ(h.number("Log_txt"), 0);
    EXPECT_EQ(text_field("varTxt1"), "");
    EXPECT_EQ(text_field("varTxt2"), "");
    EXPECT_FALSE(h.visible("quitNameMsg"));
    EXPECT_FALSE(h.visible("btn8")); // rebuilt on page 1
    EXPECT_TRUE(h.visible("login_mc"));
    EXPECT_FALSE(h.visible("logout_mc"));
    EXPECT_EQ(h.text("Login_name"), "");
    h.tap("btn1");
    EXPECT_TRUE(h.visible("logNameMsg"));

    h.tap("logNameMsg/logNameYes");
    // A second sign-in in the same session must put the new names in place, with nothing left of
    // the first pair.
    sign_in("Huda", "Ali");
    EXPECT_EQ(text_field("varTxt1"), "Huda");
    EXPECT_EQ(text_field("varTxt2"), "Ali");
    EXPECT_EQ(h.text("Login_name"), "Huda");
}

// Tab moves from the student's field to the teacher's, as on a keyboard; the
// names' restriction still holds in the field Tab reached, and Delete and
// Backspace edit at the caret.
TEST_F(Home, TabMovesFromTheStudentToTheTeacherField) {
    h.tap("login_mc");
    h.tap("msgLogin/txt_name");
    plat::Stage& stage = h.rt.stage;
    // Text and keys go to the stage and not to a named field, so they land wherever the focus is.
    // That is what makes the Tab below testable.
    stage.type_text("\u0639\u0644\u064A");
    stage.press_key(plat::EditKey::Tab);
    stage.type_text("\u0647\u062F\u06497");
    EXPECT_EQ(h.text("msgLogin/txt_name"), "\u0639\u0644\u064A");
    EXPECT_EQ(h.text("msgLogin/txt_tech"), "\u0647\u062F\u0649");
    EXPECT_FALSE(h.visible("msgLogin/ok2")); // the field's hint went with the typing
    stage.press_key(plat::EditKey::BackTab);
    // Home puts the caret before the first letter, so Delete removes U+0639 and leaves the other
    // two. With the caret at the end there would be nothing for Delete to remove.
    stage.press_key(plat::EditKey::Home);
    stage.press_key(plat::EditKey::Delete);
    EXPECT_EQ(h.text("msgLogin/txt_name"), "\u0644\u064A");
    h.tap("msgLogin/btnLogin");
    EXPECT_EQ(text_field("varTxt1"), "\u0644\u064A");
    EXPECT_EQ(text_field("varTxt2"), "\u0647\u062F\u0649");
}
