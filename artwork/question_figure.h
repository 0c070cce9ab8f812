#pragma once
// A question's figure on its page: left of the options (the text reads from
// the right), over the height of the four, the options narrowed to make room.
#include <algorithm>
#include <memory>
#include <string>

#include "artwork/question_layout.h"
#include "platform/drawing.h"

namespace artwork::question {

inline constexpr double kFigureLeft = 24;
inline constexpr double kFigureWidth = 282;
inline constexpr double kFigureGap = 16;
// A figure's labels are drawn at least this big on the page, where a wider
// place up to kFigureMaxWidth allows it (a long ruler).
inline constexpr double kFigureLabelSize = 20;
inline constexpr double kFigureMaxWidth = 400;

// The usual place of a figure.
inline plat::Rect figure_box() {
    const plat::Rect first = option_box(1), last = option_box(4);
    return {kFigureLeft, first.y, kFigureWidth, last.y + last.h - first.y};
}

// The drawing of question q's figure in an exam, built once; null where the
// question has none, or names a figure the artwork cannot draw (which the
// tests refuse).
std::shared_ptr<const plat::Drawing> question_figure(int exam, int q);

// Where question q's figure stands: the usual place, made wider where that
// brings its smallest label up to kFigureLabelSize.
plat::Rect figure_box(int exam, int q);

// Where option k stands on the page of question q: beside the figure where
// the question has one.
inline plat::Rect page_option_box(int exam, int q, int k) {
    const plat::Rect b = option_box(k);
    if (!question_figure(exam, q)) return b;
    const plat::Rect f = figure_box(exam, q);
    const double x = f.x + f.w + kFigureGap;
    return {x, b.y, kClipBox.w - kFigureLeft - x, b.h};
}

// While it shows, a question's help covers the page's four options whole,
// their tags included, so a tap on the edge of any of them lands on the help
// and changes no answer; the question and its figure stay in sight.
inline plat::Rect help_popup_box(int exam, int q) {
    constexpr double kAround = 8, kAbove = 4, kBelow = 3;
    const plat::Rect first = page_option_box(exam, q, 1), last = page_option_box(exam, q, 4);
    const double bottom = last.y + std::max(last.h, kOptionTagTop + kOptionTagHeight) + kBelow;
    return {first.x - kAround, first.y - kAbove, first.w + 2 * kAround, bottom - first.y + kAbove};
}
inline plat::Rect help_hide_box(int exam, int q) {
    const plat::Rect p = help_popup_box(exam, q);
    return {p.x + (p.w - kHelpHideWidth) / 2, p.y + p.h - kHelpHideGap - kHelpHideHeight, kHelpHideWidth,
            kHelpHideHeight};
}

// The look that draws question q's figure.
inline std::string figure_look(int exam, int q) {
    return "question.figure." + std::to_string(exam) + "." + std::to_string(q);
}

} // namespace artwork::question
