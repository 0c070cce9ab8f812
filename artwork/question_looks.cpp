#include "artwork/artwork.h"
#include "artwork/palette.h"
#include "artwork/question_layout.h"

namespace artwork {

namespace {

using plat::Face;
using plat::Look;
using plat::Shape;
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

// Question texts run to three lines; the options' texts keep clear of their
// rounded corners.
constexpr double kQuestionSize = 26;
constexpr plat::Insets kOptionPadding{18, 4, 18, 4};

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

    // Idle, chosen, keyed.
    Look option{{box({0.97, 0.98, 1, 1}, p::kPanelBorder, p::kInk), box({1, 0.93, 0.78, 1}, p::kAccent, p::kInk),
                 box(p::kRight, {0.10, 0.40, 0.20, 1}, p::kPrimaryInk)}};
    for (Face& f : option.faces) f.padding = kOptionPadding;
    book.add(question::kOptionLook, option);
    book.add(question::kResultLook, Look{{round(p::kRight, "✓", 36), round(p::kWrong, "×", 36)}});

    book.add(question::kHelpIconLook, Look{{round(p::kPrimary, "؟", 34)}});
    Face bulb;
    bulb.shape = Shape::None;
    bulb.label = "مساعدة";
    bulb.font_size = p::kSmall;
    bulb.ink = p::kPrimary;
    bulb.bold = true;
    book.add(question::kHelpIconClipLook, Look{{bulb}});
    Face popup = box({1, 0.98, 0.86, 1}, p::kAccent, p::kInk);
    popup.bold = false;
    // The text keeps clear of the rounded corners and of the hide button.
    popup.padding = {20, 14, 20, question::kHelpPopup.y + question::kHelpPopup.h - question::kHelpHide.y + 8};
    book.add(question::kHelpPopupLook, Look{{popup}});
    book.add(question::kHelpHideLook, Look{{box(p::kMutedInk, p::kMutedInk, p::kPrimaryInk, "إخفاء")}});

    book.add(question::kNextLook, Look{{box(p::kPrimary, p::kPrimary, p::kPrimaryInk, "التالي")}});
    book.add(question::kPrevLook, Look{{box(p::kPrimary, p::kPrimary, p::kPrimaryInk, "السابق")}});
    book.add(question::kCloseLook, Look{{box(p::kWrong, p::kWrong, p::kPrimaryInk, "إغلاق")}});
}

} // namespace artwork
