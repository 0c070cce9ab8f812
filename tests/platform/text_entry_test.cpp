#include <gtest/gtest.h>

#include <ctime>

#include "tests/platform/mini_stage.h"

using namespace plat;
using platform_tests::item;
using platform_tests::MiniStage;

namespace {

// The name fields' restriction: Latin letters, space, and the Arabic letters
// and marks from hamza to sukun.
const char* const kNameRestriction = "\u0650A-Z  a-z - \u0644\u0622 \u0621 \u0623-\u064A \u064C \u064F \u064B "
                                     "\u064E \u0650 \u064D \u0652 \u0651\u0622 ";

struct Fields : MiniStage {
    int changes = 0;
    Fields() {
        ItemDef f = item("field", {100, 100, 300, 50});
        f.text_field = f.editable = true;
        root_def->children.push_back(f);
        ItemDef label = item("label", {100, 200, 300, 50});
        label.text_field = true;
        root_def->children.push_back(label);
        build();
        at("field")->wire(Event::Change, "count", [this](const EventInfo&) { ++changes; });
        tap("field");
    }
    Item& field() { return *at("field"); }
};

} // namespace

TEST(TextEntry, RestrictionStringReadInStoredOrder) {
    const Restriction r = Restriction::parse(kNameRestriction);
    EXPECT_EQ(r.size(), 103u);
    struct Case {
        char32_t c;
        bool allowed;
    };
    const Case cases[] = {
        {U' ', true},      {U'A', true},      {U'Z', true},      {U'a', true},     {U'z', true},
        {U'\u0621', true}, {U'\u0640', true}, {U'\u0652', true}, {U'-', false},    {U'0', false},
        {U'9', false},     {U',', false},     {U'\u0660', false}, {U'\u0653', false}, {U'@', false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.allows(c.c), c.allowed) << std::hex << static_cast<unsigned>(c.c);

    // Hyphens at either end stand for themselves.
    const Restriction edges = Restriction::parse("-a-c-");
    EXPECT_TRUE(edges.allows(U'-'));
    EXPECT_TRUE(edges.allows(U'b'));
    EXPECT_FALSE(edges.allows(U'd'));
}

TEST(TextEntry, UserInputIsFilteredPerCodePoint) {
    Fields s;
    s.field().set_restriction(kNameRestriction);
    s.rt.stage.type_text("Ali-1, \u0639\u064E\u0644\u0650\u064A"); // typing or a paste
    EXPECT_EQ(s.field().text(), "Ali \u0639\u064E\u0644\u0650\u064A");
    EXPECT_EQ(s.changes, 1);
    s.rt.stage.type_text("123,-"); // nothing allowed: no change, no event
    EXPECT_EQ(s.changes, 1);
    s.rt.stage.backspace();
    EXPECT_EQ(s.field().text(), "Ali \u0639\u064E\u0644\u0650");
    EXPECT_EQ(s.changes, 2);
    // Text the app sets is kept exactly and raises no change event.
    s.field().set_text("  9-9  ");
    EXPECT_EQ(s.field().text(), "  9-9  ");
    EXPECT_EQ(s.changes, 2);
}

TEST(TextEntry, InvalidUtf8IsRejectedWhole) {
    const char* const bad[] = {
        "ab\x80", "ab\xC0\xAF",       "\xE0\x80\xAF", "\xED\xA0\x80", // stray, overlong, overlong, surrogate
        "\xF4\x90\x80\x80", "\xC3", "\xE2\x82", "\xFF",            // past U+10FFFF, cut short, never valid
    };
    for (const char* b : bad) {
        Fields s;
        s.rt.stage.type_text(std::string("ok") + b);
        EXPECT_EQ(s.field().text(), "");
        EXPECT_EQ(s.changes, 0);
    }
}

TEST(TextEntry, FieldsThatTakeNoInput) {
    struct Case {
        const char* what;
        std::function<void(Fields&)> set;
    };
    const Case cases[] = {
        {"hidden", [](Fields& s) { s.field().hide(); }},
        {"parent hidden", [](Fields& s) { s.root->hide(); }},
        {"pointer disabled", [](Fields& s) { s.field().set_pointer_enabled(false); }},
        {"focus moved to a label", [](Fields& s) { s.tap("label"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fields s;
        s.field().set_text("x");
        c.set(s);
        s.rt.stage.type_text("abc");
        s.rt.stage.backspace();
        EXPECT_EQ(s.field().text(), "x");
        EXPECT_EQ(s.changes, 0);
    }
    // A label is not editable even when focused by hand.
    Fields s;
    s.rt.stage.focus(s.at("label"));
    s.rt.stage.type_text("abc");
    EXPECT_EQ(s.at("label")->text(), "");
}

// A pasted megabyte enters, filtered, in one go, and the screen still draws quickly.
TEST(TextEntry, PastedMegabyteNeitherCrashesNorStalls) {
    Fields s;
    s.rt.looks.add("box", Look{{Face{.shape = Shape::Rect, .fill = {1, 1, 1, 1}, .font_size = 20}}});
    s.field().set_restriction(kNameRestriction);
    std::string paste;
    while (paste.size() < (1u << 20)) paste += "\u0639\u0644\u064A 7 Ali, ";
    // Processor time, so that a machine busy with other jobs does not count.
    const std::clock_t start = std::clock();
    s.rt.stage.type_text(paste);
    Painter painter(s.rt.looks);
    Bitmap b(1280, 768);
    painter.paint(*s.root, b);
    painter.paint(*s.root, b);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(s.changes, 1);
    EXPECT_GT(s.field().text().size(), 700'000u);
    EXPECT_EQ(s.field().text().find_first_of("7,"), std::string::npos);
    EXPECT_LT(seconds, 2.0); // generous for the sanitizer build; a full layout takes far longer
    // The text stays inside its field.
    EXPECT_EQ(Bitmap::alpha(b.at(250, 95)), 0);
    EXPECT_EQ(Bitmap::alpha(b.at(250, 155)), 0);
}
