#pragma once
// Where the items of an exam screen stand (root coordinates, 1280x768) and the
// look keys they are drawn with. The question clip takes the left side; the
// grid of question numbers the right, question 1 at the top right.
#include <string>
#include <vector>

#include "artwork/home_layout.h"
#include "platform/item.h"

namespace artwork::exam {

inline constexpr plat::Rect kScreen{0, 0, 1280, 768};
// The names stand in the top left corner, beside the title, each after its
// caption and over all the width left of it; the save-picture button and its
// notice sit below the submit and home buttons.
// The heading: the exam's number, large, over its topic, both flush with the
// right edge of the question's column. The font's lines are much taller than
// its letters, so the number's line box starts above the screen's edge and
// overlaps the topic's while their letters keep apart.
inline constexpr plat::Rect kTitle{562, -6, 268, 72};
inline constexpr plat::Rect kTopic{562, 52, 268, 43};
inline constexpr plat::Rect kStudentCaptionBox{470, 10, 84, 36};
inline constexpr plat::Rect kStudentName{14, 10, 450, 36};
inline constexpr plat::Rect kTeacherCaptionBox{470, 50, 84, 36};
inline constexpr plat::Rect kTeacherName{14, 50, 450, 36};
inline constexpr plat::Rect kAnchor{1196, 12, 72, 56};
inline constexpr plat::Rect kSubmit{1030, 520, 236, 64};
inline constexpr plat::Rect kHome{862, 520, 150, 64};
// The submit confirmation takes every press on the screen it dims; the leave
// confirmation all but those on the home icon, which asks again when tapped again.
inline std::vector<plat::Rect> submit_confirmation_catches() { return artwork::layout::confirmation_catches(); }
inline std::vector<plat::Rect> leave_confirmation_catches() { return artwork::layout::screen_around(kHome); }
inline constexpr plat::Rect kReport{130, 170, 600, 300};
inline constexpr plat::Rect kReportBanner{130, 110, 600, 48};
inline constexpr plat::Rect kScoreBar{130, 490, 600, 44};
inline constexpr plat::Rect kMarkMask{850, 90, 424, 410};

// Inside the report panel.
inline constexpr plat::Rect kReportTitle{0, 12, 600, 60};
inline constexpr plat::Rect kScoreCaption{310, 80, 260, 40};
inline constexpr plat::Rect kScoreValue{310, 130, 260, 120};
inline constexpr plat::Rect kStudentCaption{30, 80, 260, 40};
inline constexpr plat::Rect kStudentValue{30, 130, 260, 120};

// Grid cell of question n (1 to 25): five to a row, right to left.
inline plat::Rect grid_cell(int n) {
    const int row = (n - 1) / 5, col = (n - 1) % 5;
    return {1190.0 - col * 82.0, 100.0 + row * 80.0, 76, 66};
}
// The result mark sits on the cell's top right corner, clear of the top left
// where a right-to-left screen keeps its close buttons, and clear of the number.
inline plat::Rect result_mark_box(int n) {
    const plat::Rect c = grid_cell(n);
    return {c.x + c.w - 28, c.y - 10, 30, 30};
}

// The prompt shown in the question clip's place while no question is open.
inline constexpr plat::Rect kPrompt{130, 300, 600, 120};
// The warning three minutes before the end stands over the countdown.
inline constexpr plat::Rect kWarning{846, 16, 308, 66};

// The shared dialogs are the app's one set (artwork/dialog_layout.h) but for
// the time-up message.
// The time-up message is a band over the header (names and title), beside the
// countdown that reads 00:00: it covers no option, no grid number and no
// button, so the screen under it stays whole and in use.
inline constexpr plat::Rect kTimeUpBand{8, 4, 828, 88};
inline constexpr plat::Rect kTimeUpMessage{206, 4, 608, 80};
inline constexpr plat::Rect kTimeUpSubmit{14, 12, 180, 64};

// Look keys.
inline constexpr const char* kBackgroundLook = "exam.background";
inline constexpr const char* kTitleLook = "exam.title";
inline constexpr const char* kTopicLook = "exam.topic";
inline constexpr const char* kNameLook = "exam.name";
inline constexpr const char* kNameCaptionLook = "exam.name_caption";
inline constexpr const char* kGridMarkerLook = "exam.grid_marker";
inline constexpr const char* kGridButtonLook = "exam.grid_button";
inline constexpr const char* kResultLook = "exam.result"; // frames: 1 right, 2 wrong
inline constexpr const char* kSubmitLook = "exam.submit";
inline constexpr const char* kHomeLook = "exam.home";
inline constexpr const char* kReportLook = "exam.report";
inline constexpr const char* kReportTitleLook = "exam.report_title";
inline constexpr const char* kReportCaptionLook = "exam.report_caption";
inline constexpr const char* kReportValueLook = "exam.report_value";
inline constexpr const char* kScoreBarLook = "exam.score_bar"; // frames 1 to 100: that many hundredths filled
inline constexpr const char* kMarkMaskLook = "exam.mark_mask";
inline constexpr const char* kReportBannerLook = "exam.report_banner";
inline constexpr const char* kPromptLook = "exam.prompt";
inline constexpr const char* kWarningLook = "exam.warning"; // frames 2 to 11 show the warning
inline constexpr const char* kTimeUpLook = "dialog/time_up";
inline constexpr const char* kDialogSubmitLook = "dialog/submit_now";

// Frames of the clips played from frame 2 (the mark mask and the report banner):
// frame 1 and the last frame show nothing.
inline constexpr int kFlashFrames = 18;

inline constexpr int kScoreBarFrames = 100;

// Wording.
inline constexpr const char* kSubmitText = "هل تريد تسليم الاختبار؟ لن تتمكن من تغيير إجاباتك بعد التسليم.";
inline constexpr const char* kLeaveText = "هل تريد العودة إلى الصفحة الرئيسية؟ ستفقد هذه المحاولة.";
inline constexpr const char* kPromptText = "اختر رقم سؤال من الشبكة لتفتح صفحته";
inline constexpr const char* kWarningText = "بقيت ثلاث دقائق";
inline constexpr const char* kTimeUpText = "انتهى الوقت! اضغط الزر لتسليم الاختبار.";
// The exam's heading with its number, and its topic where its question file names one.
std::string exam_title(int exam);
std::string exam_topic(int exam);

} // namespace artwork::exam
