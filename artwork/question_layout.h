#pragma once
// Where the items of a question clip stand (in the clip's own coordinates) and
// the look keys they are drawn with. The clip itself is placed on its exam
// screen at kClipBox, left of the question grid.
#include <string>

#include "platform/item.h"

namespace artwork::question {

inline constexpr plat::Rect kClipBox{30, 96, 800, 640};

// Across the top, the page's heading on the reading side beside the help
// icon, and the result mark on the other (a worded pill, not a round mark in
// the corner, where it could pass for a close button). Under them the
// question text, then the four options, one under another; the page's buttons
// along the bottom, next and previous on either side of close.
inline constexpr plat::Rect kPageNumber{336, 6, 364, 56}; // «السؤال 2 من 25»
inline constexpr plat::Rect kResultMark{8, 10, 88, 48};
// Beside the wrong mark of a question left unanswered, in review.
inline constexpr plat::Rect kUnanswered{104, 10, 224, 48};
inline constexpr plat::Rect kHelpIcon{720, 6, 56, 56};
inline constexpr plat::Rect kHelpIconClip{712, 64, 72, 46}; // centred under the icon
inline constexpr plat::Rect kTitle{90, 64, 620, 116}; // two lines
inline constexpr plat::Rect kNext{24, 574, 200, 56};
inline constexpr plat::Rect kClose{320, 574, 160, 56};
inline constexpr plat::Rect kPrev{576, 574, 200, 56};

// The tag that says what an option's look means stands on its bottom edge,
// reaching below it.
inline constexpr double kOptionTagTop = 66;
inline constexpr double kOptionTagHeight = 27;

// The help popup's hide button, centred under its text.
inline constexpr double kHelpHideWidth = 200;
inline constexpr double kHelpHideHeight = 56;
inline constexpr double kHelpHideGap = 14; // below it, inside the popup

// Option k (1 to 4) of a page.
inline plat::Rect option_box(int k) { return {100, 184 + (k - 1) * 94.0, 600, 80}; }

// Look keys.
inline constexpr const char* kPanelLook = "question.panel";
inline constexpr const char* kTitleLook = "question.title";
inline constexpr const char* kOptionLook = "question.option";   // frames: 1 idle, 2 chosen, 3 keyed
inline constexpr const char* kResultLook = "question.result";   // frames: 1 right, 2 wrong
inline constexpr const char* kHelpIconLook = "question.help_icon";
inline constexpr const char* kHelpIconClipLook = "question.help_icon_clip";
inline constexpr const char* kHelpPopupLook = "question.help_popup";
inline constexpr const char* kHelpHideLook = "question.help_hide";
inline constexpr const char* kNextLook = "question.next";
inline constexpr const char* kPrevLook = "question.prev";
inline constexpr const char* kCloseLook = "question.close";
inline constexpr const char* kPageNumberLook = "question.page_number";
inline constexpr const char* kUnansweredLook = "question.unanswered";
// The item of a review page that says the question was left unanswered.
inline constexpr const char* kUnansweredItem = "unanswered";

// The wording of a page: the exam's question file where it has one, else a
// stand-in that carries the exam and question number.
std::string question_text(int exam, int q);
std::string option_text(int exam, int q, int k);
std::string help_text(int exam, int q);
inline std::string page_number_text(int q) { return "السؤال " + std::to_string(q) + " من 25"; }
inline constexpr const char* kUnansweredText = "لم تُجب عن هذا السؤال";

} // namespace artwork::question
