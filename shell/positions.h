#pragma once
// AppRoot's timeline: its positions and labels, as named constants.
#include "platform/item.h"

namespace app::pos {

constexpr int kStartApp = 1;        // startApp
constexpr int kIntroLast = 69;      // 2 to 69: the intro animation
constexpr int kStartMusic = 70;     // startMusic
constexpr int kPrepareGallery = 71; // prepareGallery
constexpr int kClearChosen = 72;    // clearChosenOptions
constexpr int kHome = 73;           // enterHome

constexpr plat::Label kHomeLabel{"home"};
// The exam screens' positions and labels are in their rows (exams/exam_row.h);
// the last row's screen is the timeline's last position.

} // namespace app::pos
