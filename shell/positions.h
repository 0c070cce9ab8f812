#pragma once
// AppRoot's timeline: its positions and labels, as named constants.
#include <array>

#include "platform/item.h"

namespace app::pos {

constexpr int kStartApp = 1;        // startApp
constexpr int kIntroLast = 69;      // 2 to 69: the intro animation
constexpr int kStartMusic = 70;     // startMusic
constexpr int kPrepareGallery = 71; // prepareGallery
constexpr int kClearChosen = 72;    // clearChosenOptions
constexpr int kHome = 73;           // enterHome
constexpr int kLast = 176;

// The exam screens are not evenly spaced: exam 6 is at 134, exam 10 at 176.
constexpr std::array<int, 10> kExam = {85, 95, 105, 115, 125, 134, 145, 155, 165, 176};

constexpr plat::Label kHomeLabel{"home"};
constexpr std::array<plat::Label, 10> kExamLabel = {
    plat::Label{"exam1"}, plat::Label{"exam2"}, plat::Label{"exam3"}, plat::Label{"exam4"},
    plat::Label{"exam5"}, plat::Label{"exam6"}, plat::Label{"exam7"}, plat::Label{"exam8"},
    plat::Label{"exam9"}, plat::Label{"exam10"}};

} // namespace app::pos
