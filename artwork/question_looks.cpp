#include "artwork/artwork.h"
#include "artwork/palette.h"
#include "artwork/question_layout.h"

namespace artwork {

namespace {

using plat::Badge;
using plat::Face;
using plat::Look;
using plat::Shape;
using plat::Side;
namespace p = palette;

Face box(plat::Color fill, plat::Color stroke, plat::Color ink, const char* label = "") {
    Face f;
    f.shape = Shape::RoundRect;
    f.fill = fill;
    f.stroke = stroke;
    f.stroke_width = 3;
    f.radius = 16;
    f.ink = ink;
    f.label = label;
    f.font_size = p::kBody;
    f.bold = true;
    return f;
}

Face round(plat::Color fill, const char* label, double size) {
    Face f;
    f.shape = Shape::Ellipse;
    f.fill = fill;
    f.label = label;
    f.ink = {1, 1, 1, 1};
    f.font_size = size;
    f.bold = true;
    return f;
}

// Question texts run to two lines; the options' texts keep clear of their
// rounded corners and of the knob at their right end.
constexpr double kQuestionSize = 26;
constexpr plat::Insets kOptionPadding{18, 4, 58, 4};

std::shared_ptr<Face> shared(Face f) { return std::make_shared<Face>(std::move(f)); }

// The option's round knob at its right end, where a right-to-left line starts:
// empty while idle, filled when chosen, ticked when it is the right answer.
Badge knob(plat::Color stroke, plat::Color fill, const char* label = "") {
    Face f = round(fill, label, 20);
    f.stroke = stroke;
    f.stroke_width = 3;
    return Badge{Side::Right, 14, 22, 36, 36, shared(f)};
}

// A tag on the option's bottom edge that says in words what the look means;
// it stands out below the option, where the help popup over the options hides it whole.
Badge tag(plat::Color fill, const char* label, double width) {
    Face f = round(fill, label, 20);
    f.shape = Shape::RoundRect;
    f.radius = 10;
    f.single_line = true;
    return Badge{Side::Left, 14, question::kOptionTagTop, width, question::kOptionTagHeight, shared(f)};
}

Face option(plat::Color fill, plat::Color stroke, double stroke_width) {
    Face f = box(fill, stroke, p::kInk);
    f.stroke_width = stroke_width;
    f.padding = kOptionPadding;
    return f;
}

// Next and previous are the page's way on: filled, with an arrow pointing
// where they go. They rest dimmed until the mouse is over them, so their fill
// is a light blue whose dimmed tint still reads as a filled button, and their
// words and arrow stay at full strength in dark ink, readable either way.
Face page_button(const char* label) {
    Face f = box(p::kPageTurn, p::kPrimary, p::kInk, label);
    f.stroke_width = 2;
    f.font_size = 26;
    f.text_opacity_floor = 1;
    return f;
}

Face verdict(bool right) {
    Face f = box(right ? p::kRight : p::kWrong, {1, 1, 1, 0}, p::kPrimaryInk, right ? "✓ صح" : "✗ خطأ");
    f.stroke_width = 0;
    f.radius = right ? 24 : 8;
    f.font_size = 20;
    return f;
}

} // namespace

void add_question_looks(plat::LookBook& book) {
    Face panel = box(p::kPanel, p::kPanelBorder, p::kInk);
    panel.radius = 24;
    book.add(question::kPanelLook, Look{{panel}});

    Face title;
    title.shape = Shape::None;
    title.font_size = kQuestionSize;
    title.bold = true;
    title.ink = p::kInk;
    book.add(question::kTitleLook, Look{{title}});

    // Idle, chosen, keyed: told apart by the knob, the border's weight and a
    // worded tag, not by colour alone.
    Face idle = option({0.98, 0.99, 1, 1}, p::kPanelBorder, 2);
    idle.badges = {knob(p::kMutedInk, p::kPanel)};
    Face chosen = option(p::kAccentTint, p::kAccentDeep, 5);
    chosen.badges = {knob(p::kAccentDeep, p::kAccentDeep, "●"), tag(p::kAccentDeep, "اختيارك", 96)};
    Face keyed = option(p::kRightTint, p::kRight, 5);
    keyed.badges = {knob(p::kRight, p::kRight, "✓"), tag(p::kRight, "الإجابة الصحيحة", 170)};
    // In review, where the options take no taps, a choice that is not the
    // right answer is marked wrong on the option itself.
    Face wrong = option({1.00, 0.91, 0.91, 1}, p::kWrong, 5);
    wrong.badges = {knob(p::kWrong, p::kWrong, "✗"), tag(p::kWrong, "✗ اختيارك", 118)};
    Look options{{idle, chosen, keyed}};
    options.disabled = {idle, wrong, keyed};
    book.add(question::kOptionLook, options);
    book.add(question::kResultLook, Look{{verdict(true), verdict(false)}});

    book.add(question::kHelpIconLook, Look{{round(p::kPrimary, "؟", 34)}});
    Face bulb;
    bulb.shape = Shape::None;
    bulb.label = "مساعدة";
    bulb.font_size = p::kSmall;
    bulb.ink = p::kPrimary;
    bulb.bold = true;
    book.add(question::kHelpIconClipLook, Look{{bulb}});
    Face popup = box({1, 0.98, 0.86, 1}, p::kAccentDeep, p::kInk);
    popup.bold = false;
    // The text keeps clear of the rounded corners and of the hide button.
    popup.padding = {20, 14, 20, question::kHelpHideGap + question::kHelpHideHeight + 8};
    book.add(question::kHelpPopupLook, Look{{popup}});
    book.add(question::kHelpHideLook, Look{{box(p::kPanel, p::kMutedInk, p::kInk, "إخفاء")}});

    // Next points left and previous right: a right-to-left book turns that way.
    book.add(question::kNextLook, Look{{page_button("التالي ←")}});
    book.add(question::kPrevLook, Look{{page_button("→ السابق")}});
    // The page's heading: which question of the whole, read first.
    Face heading;
    heading.shape = Shape::None;
    heading.font_size = 30;
    heading.bold = true;
    heading.ink = p::kDeepPrimary;
    heading.single_line = true;
    heading.align = plat::TextAlign::Start;
    book.add(question::kPageNumberLook, Look{{heading}});
    Face unanswered = heading;
    unanswered.font_size = p::kSmall;
    unanswered.ink = p::kWrong;
    unanswered.align = plat::TextAlign::End; // beside the wrong mark
    unanswered.label = question::kUnansweredText;
    book.add(question::kUnansweredLook, Look{{unanswered}});
    // Closing the page is the quieter way out.
    Face close = box(p::kPanel, {0.72, 0.75, 0.80, 1}, p::kMutedInk, "إغلاق");
    close.stroke_width = 2;
    book.add(question::kCloseLook, Look{{close}});
}

} // namespace artwork
