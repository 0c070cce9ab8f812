#pragma once
// Where the shell's items stand (root coordinates, 1280x768) and the Arabic
// wording of the home screen, the name dialog and the shell's messages. The
// interface reads right to left: the first exam button is the rightmost.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/dialog_layout.h"
#include "platform/item.h"

namespace artwork::layout {

using plat::Rect;

inline constexpr Rect kScreen{0, 0, 1280, 768};

// The music buttons and their anchors.
inline constexpr Rect kMusicButton{1196, 12, 72, 56};

// The screen but for one rectangle, as four strips: where a layer over the
// screen takes the presses and still lets the one control under the hole answer.
inline std::vector<Rect> screen_around(Rect hole) {
    const double right = hole.x + hole.w, bottom = hole.y + hole.h;
    return {Rect{0, 0, kScreen.w, hole.y}, Rect{0, bottom, kScreen.w, kScreen.h - bottom},
            Rect{0, hole.y, hole.x, hole.h}, Rect{right, hole.y, kScreen.w - right, hole.h}};
}

// A confirmation dims the whole screen and takes every press on it, so nothing
// behind it answers while it asks.
inline std::vector<Rect> confirmation_catches() { return {kScreen}; }

// Home screen.
inline constexpr Rect kTitle{240, 90, 800, 80};
inline constexpr Rect kLoginButton{960, 12, 220, 56};
// The signed-in name takes the whole width between the quit and logout buttons.
inline constexpr Rect kLoginName{184, 16, 756, 48};
inline constexpr Rect kExitButton{24, 12, 140, 56};
inline constexpr Rect kToyButton{24, 688, 180, 60};
inline constexpr Rect kMenuNext{460, 580, 170, 60}; // next lies to the left
inline constexpr Rect kMenuPrev{650, 580, 170, 60};
// The toy panel covers the exam buttons whole; its slides stand in its middle
// (panel coordinates), over the strip that hosts the self-advancing clips.
inline constexpr Rect kToyPanel{100, 84, 1080, 580};
inline constexpr Rect kToySlides{140, 30, 800, 510};
inline constexpr Rect kToyTips{140, 510, 800, 50};

// The exam buttons: rows of five by their menu slot, slot 0 at the top right.
inline Rect exam_button(int slot) {
    // Tall enough for the number over a topic of one line, wide enough for
    // the longest topic; the five of a row stay under the toy panel.
    const double w = 206, h = 152, gap = 12;
    const double right = 1280 - (1280 - (5 * w + 4 * gap)) / 2 - w;
    return Rect{right - (slot % 5) * (w + gap), 206 + (slot / 5) * (h + 20), w, h};
}

// The name dialog (panel coordinates for its children), its top edge clear of
// the home title's lowest strokes.
inline constexpr Rect kNameDialog{320, 178, 640, 440};
inline constexpr Rect kNameTitle{20, 16, 600, 50};
inline constexpr Rect kStudentLabel{420, 90, 200, 56};
inline constexpr Rect kStudentField{40, 90, 370, 56};
inline constexpr Rect kTeacherLabel{420, 170, 200, 56};
inline constexpr Rect kTeacherField{40, 170, 370, 56};
inline constexpr Rect kMissingHint{40, 242, 560, 50};
inline constexpr Rect kLoginOk{340, 330, 200, 64};
inline constexpr Rect kLoginCancel{100, 330, 200, 64};

// The exit clip: a band across the middle of the screen that covers both rows
// of exam buttons whole, clear of the quit button.
inline constexpr Rect kExitBand{0, 188, 1280, 368};
inline constexpr Rect kExitHalt{540, 452, 200, 64};
// While the clip shows it takes every press on the screen but those on the quit
// button, so no home control can call the app back; quitting again still can.
inline std::vector<Rect> exit_clip_catches() { return screen_around(kExitButton); }

// Saving the picture, on the exam screens: below the submit and home buttons.
inline constexpr Rect kPrintButton{862, 610, 404, 60};
inline constexpr Rect kSavedNotice{862, 690, 404, 56};

// The label of exam button K: the exam's number and its topic.
std::string exam_button_label(int exam);

namespace words {
inline constexpr std::string_view kTitle = "اختبارات الاختيار من متعدد";
inline constexpr std::string_view kIntroTitle = "اختبارات الاختيار من متعدد";
inline constexpr std::string_view kIntroSubtitle = "عشرة اختبارات، خمسة وعشرون سؤالاً في كل اختبار";
inline constexpr std::string_view kExam = "الاختبار "; // followed by the exam's number
inline constexpr std::string_view kNext = "التالي";
inline constexpr std::string_view kPrev = "السابق";
inline constexpr std::string_view kLogin = "تسجيل الدخول";
inline constexpr std::string_view kLogout = "تسجيل الخروج";
inline constexpr std::string_view kExit = "خروج";
inline constexpr std::string_view kToy = "شرائح";
inline constexpr std::string_view kClose = "إغلاق";
inline constexpr std::string_view kYes = "نعم";
inline constexpr std::string_view kNo = "لا";
inline constexpr std::string_view kOk = "حسناً";

inline constexpr std::string_view kNameTitle = "أدخل اسم الطالب واسم المعلم";
inline constexpr std::string_view kStudent = "اسم الطالب";
inline constexpr std::string_view kTeacher = "اسم المعلم";
inline constexpr std::string_view kStudentHint = "اكتب اسم الطالب هنا";
inline constexpr std::string_view kTeacherHint = "اكتب اسم المعلم هنا";
// The missing-name line, by the frame of its hint: both names, the student's, the teacher's.
inline constexpr std::string_view kMissingName = "يجب كتابة اسم الطالب واسم المعلم";
inline constexpr std::string_view kMissingStudent = "يجب كتابة اسم الطالب";
inline constexpr std::string_view kMissingTeacher = "يجب كتابة اسم المعلم";
inline constexpr std::string_view kSignIn = "دخول";
inline constexpr std::string_view kCancel = "إلغاء";

inline constexpr std::string_view kSignInFirst = "سجّل الدخول أولاً باسم الطالب واسم المعلم";
inline constexpr std::string_view kAskLogout = "هل تريد تسجيل الخروج؟";
inline constexpr std::string_view kAskQuit = "هل تريد الخروج من البرنامج؟";
inline constexpr std::string_view kAskSave = "هل تريد حفظ صورة النتيجة في معرض الصور؟";
inline constexpr std::string_view kSaved = "حُفظت الصورة في مجلد الصور";
inline constexpr std::string_view kSave = "حفظ الصورة";

inline constexpr std::string_view kGoodbye = "مع السلامة";
inline constexpr std::string_view kHalt = "انتظر"; // holds the goodbye clip: another word than the music's pause
inline constexpr std::string_view kRunOn = "متابعة";

inline constexpr std::string_view kGuide = "كيف تؤدي الاختبار";
inline constexpr std::string_view kPause = "إيقاف";
inline constexpr std::string_view kPlay = "تشغيل";
} // namespace words

} // namespace artwork::layout
