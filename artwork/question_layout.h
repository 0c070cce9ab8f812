#pragma once
// Where the items of a question clip stand (in the clip's own coordinates) and
// the look keys they are drawn with. The clip itself is placed on its exam
// screen at kClipBox, left of the question grid.
#include <string>

#include "platform/item.h"

namespace artwork::question {

inline constexpr plat::Rect kClipBox{30, 96, 800, 640};

// The question text across the top, between the result mark and the help
// icon; the four options under it, one under another.
inline constexpr plat::Rect kTitle{100, 8, 600, 170}; // three lines
// A worded pill, not a round mark in the corner, where it could pass for a close button.
inline constexpr plat::Rect kResultMark{8, 24, 88, 48};
inline constexpr plat::Rect kHelpIcon{712, 20, 64, 64};
inline constexpr plat::Rect kHelpIconClip{702, 86, 84, 46};
// The popup opens over the options, leaving the question in sight; its hide
// button sits inside it, under its text.
inline constexpr plat::Rect kHelpPopup{130, 184, 540, 300};
inline constexpr plat::Rect kHelpHide{300, 412, 200, 56};
inline constexpr plat::Rect kNext{24, 564, 170, 56};
inline constexpr plat::Rect kClose{315, 564, 170, 56};
inline constexpr plat::Rect kPrev{606, 564, 170, 56};
// The page's number, in the gap between the close and previous buttons, so a
// pupil paging through keeps count.
inline constexpr plat::Rect kPageNumber{490, 564, 111, 56};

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

// The wording of a page: the exam's question file where it has one, else a
// stand-in that carries the exam and question number.
std::string question_text(int exam, int q);
std::string option_text(int exam, int q, int k);
std::string help_text(int exam, int q);
inline std::string page_number_text(int q) { return "السؤال " + std::to_string(q); }

} // namespace artwork::question
