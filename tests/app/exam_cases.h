#pragma once
// What each of the ten exams should be, written out from the exams' own
// descriptions and independent of the app's rows: a wrong name or key in a row
// shows up here as a test that taps nothing or reads the wrong field.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "harness/app_harness.h"
#include "exams/exam_row.h"

namespace exam_tests {

inline std::string letters(int q, int n) { return std::string(static_cast<std::size_t>(n), static_cast<char>('a' + q - 1)); }

struct ExamCase {
    int exam;
    int position;            // its screen on the root timeline
    const char* menu_button; // on the home screen (exams 6 to 10 on the menu's second page)
    std::array<int, 25> key; // the keyed option of questions 1 to 25
    std::array<int, 4> same_option_total; // the total when option 1, 2, 3 or 4 is chosen everywhere

    // The record: prefixes followed by the question number.
    const char* correct;
    const char* mark;
    const char* copy; // empty where the exam keeps no copy
    const char* submitted;
    const char* total;
    const char* counter;
    // Option items, their handlers and their chosen-option flags.
    std::function<std::string(int q, int k)> option;
    std::function<std::string(int q, int k)> handler;
    std::function<std::string(int q, int k)> chosen;

    // The question clip.
    const char* clip;
    const char* close;
    const char* next;
    const char* prev;
    std::array<const char*, 6> nav_handlers; // next over, next out, previous over, previous out, next, previous
    const char* page_result;                 // + question number
    const char* help_icon;                   // + question number
    const char* help_popup;                  // + question number
    const char* help_hide;                   // + question number
    const char* first_help_popup;            // question 1's popup where it breaks the family, or empty
    std::set<int> no_help;
    const char* first_help_handler; // question 1's show handler
    bool help_in_review_only;
    bool traces_page_3; // "ssaa" at every arrival at page 3 in review

    // The exam screen: prefixes followed by the question number, then single items.
    const char* grid;
    const char* grid_handler;
    const char* marker;
    const char* screen_result;
    const char* submit;
    const char* home;
    const char* countdown;
    const char* report_panel;
    const char* report_score;
    const char* report_student;
    const char* score_bar;
    const char* mark_mask;
    const char* swipe;
    bool shows_names;
    // The handlers the screen's entry binds: submit, confirmation yes (and the
    // time-up button), confirmation no, home, leave yes, leave no.
    std::array<const char*, 6> screen_handlers;
    std::vector<const char*> close_handlers; // on the clip's close button, in order
    std::array<const char*, 2> steps;        // previous-page and next-page steps of a swipe

    int keyed(int q) const { return key[static_cast<std::size_t>(q - 1)]; }
    std::string popup(int q) const {
        return q == 1 && *first_help_popup ? std::string(first_help_popup) : help_popup + std::to_string(q);
    }
};

inline const std::array<ExamCase, app::kExams>& exam_cases() {
    auto with = [](const char* before, int n, const char* after) {
        return [=](int q, int k) { return before + letters(q, n) + after + std::to_string(k); };
    };
    static const std::array<ExamCase, 10> cases = {{
        {1, 85, "btn1", {2, 1, 3, 1, 1, 4, 2, 1, 3, 3, 2, 4, 1, 2, 1, 1, 2, 4, 3, 1, 2, 4, 2, 1, 2}, {36, 32, 16, 16},
         "correct", "MarkQ", "", "Loc", "TotlExam", "i", with("", 1, ""), with("Fun", 1, ""), with("Pus", 1, ""),
         "ex1_msg", "exit_mc", "nxtBtn", "prevBtn", {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor",
         "IconQ1_", "helpMc", "hBtnQ1_", "helpMc", {24}, "sqrOver", false, false,
         "bt", "bt_show", "N", "RL", "LocBtn", "iconHome", "TimeExam1", "report_txt", "nespa", "student", "nespaBar",
         "markMask2", "swipeGallery", false,
         {"LockedMsg", "Locked", "LockedNo", "homeMsgs", "homeYes", "homeNo"},
         {"exitMc"}, {"moveGalleryLeft", "moveGalleryRight"}},
        {2, 95, "btn2", {4, 2, 4, 1, 3, 1, 4, 3, 1, 4, 3, 2, 3, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 4, 3}, {24, 20, 28, 28},
         "correctb", "MarkQr", "varQr", "Locb", "TotlExam1", "h", with("", 2, ""), with("Fun", 2, ""),
         with("Pus", 2, ""), "ex2_msg", "exit_mc2", "nxtBtn1", "prevBtn1",
         {"btnOver1", "btnOut1", "btn_Over1", "btn_Out1", "nxt1", "prv1"}, "cor2_", "IconQ2_", "help_mc2_",
         "hBtnQ2_", "", {10, 23, 24, 25}, "sqrOver", false, true,
         "btn", "btn_show", "nm", "ic", "LocBtn1", "iconHome1", "TimeExam2", "report_txt1", "nespa1", "student1",
         "nespaBar1", "markMask3", "swipeGallery1", true,
         {"LockedMsg1", "Locked1", "LocbkedNo1", "homeMsgs1", "homeYes1", "homeNo1"},
         {"exitMc2", "exitMc1"}, {"moveGalleryLeft1", "moveGalleryRight1"}},
        {3, 105, "btn3", {4, 3, 1, 2, 1, 2, 4, 2, 3, 3, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 1, 3, 2, 3, 1}, {32, 32, 28, 8},
         "correctc", "MarkQt", "varQn", "Locc", "TotlExam2", "l", with("", 3, ""), with("Fun", 3, ""),
         with("Pus", 3, ""), "ex3_msg", "exit_mc3", "nxtBtn2", "prevBtn2",
         {"btnOver2", "btnOut2", "btn_Over2", "btn_Out2", "nxt2", "prv2"}, "cor3_", "IconQ3_", "help_mc3_",
         "hBtnQ3_", "", {14, 15}, "sqrOver", false, true,
         "b", "b_show", "nb", "io", "LocBtn2", "iconHome2", "TimeExam3", "report_txt2", "nespa2", "student2",
         "nespaBar2", "markMask4", "swipeGallery2", true,
         {"LockedMsg2", "Locked2", "LocbkedNo2", "homeMsgs2", "homeYes2", "homeNo2"},
         {"exitMc3", "exit3"}, {"moveGalleryLeft2", "moveGalleryRight2"}},
        {4, 115, "btn4", {4, 4, 1, 2, 3, 3, 2, 2, 1, 4, 3, 1, 2, 3, 4, 2, 1, 1, 2, 1, 2, 1, 4, 3, 3}, {28, 28, 24, 20},
         "correctd", "MarkQa", "varQm", "Locd", "TotlExam4", "p", with("", 1, "i"),
         [](int q, int k) { return q == 14 ? "Funin" + std::to_string(k) : "Fun" + letters(q, 1) + "i" + std::to_string(k); },
         [](int q, int k) { return q == 9 ? "Pus_ii" + std::to_string(k) : "Pus" + letters(q, 1) + "i" + std::to_string(k); },
         "ex4_msg", "exit_mc4", "nxtBtn4", "prevBtn4",
         {"btnOver4", "btnOut4", "btn_Over4", "btn_Out4", "nxt4", "prv4"}, "cor4_", "IconQ4_", "help_mc4_",
         "hBtnQ4_", "", {}, "sqrOver", false, true,
         "button", "button_show", "nf", "ik", "LocBtn4", "iconHome4", "TimeExam4", "report_txt4", "nespa4",
         "student4", "nespaBar4", "markMask5", "swipeGallery3", true,
         {"LockedMsg4", "Locked4", "LocbkedNo4", "homeMsgs4", "homeYes4", "homeNo4"},
         {"exitMc4", "exit4"}, {"moveGalleryLeft3", "moveGalleryRight3"}},
        {5, 125, "btn5", {2, 3, 1, 4, 1, 4, 2, 2, 3, 4, 1, 4, 4, 1, 3, 2, 1, 2, 3, 4, 1, 1, 4, 2, 3}, {28, 24, 20, 28},
         "correctu", "MarkQu", "varQu", "Locu", "TotlExam5", "d", with("item", 1, ""),
         [](int q, int k) {
             if (q == 12 && k > 1) return "Funliteml" + std::to_string(k);
             if (q == 14) return "Fuitemnn" + std::to_string(k);
             return "Funitem" + letters(q, 1) + std::to_string(k);
         },
         with("Pusitem", 1, ""), "ex5_msg", "exit_mc5", "nxtBtn5", "prevBtn5",
         {"btnOver5", "btnOut5", "btn_Over5", "btn_Out5", "nxt5", "prv5"}, "cor5_", "IconQ5_", "help_mc5_",
         "hBtnQ5_", "", {}, "sqrOver1", false, true,
         "bto", "bto_show", "nu", "t", "LocBtn5", "iconHome5", "TimeExam5", "report_txt5", "nespa5", "student5",
         "nespaBar5", "markMask5", "swipeGallery4", true,
         {"LockedMsg5", "Locked5", "LocbkedNo5", "homeMsgs5", "homeYes5", "homeNo5"},
         {"exitMc5", "exit5"}, {"moveGalleryLeft4", "moveGalleryRight4"}},
        {6, 134, "btn6", {2, 3, 1, 3, 2, 1, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 1, 4, 1, 1, 3, 2, 2}, {20, 24, 48, 8},
         "correct6_", "MarkQ6_", "", "Loc6", "TotlExam6", "f", with("", 1, "_"), with("Fun", 1, "_"),
         with("Pus", 1, "_"), "ex6_msg", "exit_mc6", "nxtBtn", "prevBtn",
         {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor_", "IconQ6_", "help_mc6_", "hBtnQ6_", "",
         {}, "sqrOver1", true, false,
         "btnEx", "btnEx_show", "q6_", "icons", "LocBtn6", "iconHome6", "TimeExam6", "report_txt6", "nespa6",
         "student6", "nespaBar6", "markMask6", "swipeGallery6", true,
         {"Locked6Msg", "Locked6", "LockedNo6", "homeMsgs6", "homeYes6", "homeNo6"},
         {"exit6"}, {"moveGalleryLeft6", "moveGalleryRight6"}},
        {7, 145, "btn7", {3, 2, 4, 1, 3, 2, 4, 1, 4, 3, 3, 4, 1, 4, 1, 2, 3, 3, 4, 1, 3, 4, 1, 2, 4}, {24, 16, 28, 32},
         "correct7_", "MarkQ7_", "", "Loc7", "TotlExam7", "g", with("", 2, "_"), with("Fun", 2, "_"),
         with("Pus", 2, "_"), "ex7_msg", "exit_mc7", "nxtBtn", "prevBtn",
         {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor7_", "IconQ7_", "help_mc7_", "hBtnQ7_", "",
         {}, "sqrOver1", true, false,
         "btnEx7_", "btnEx7_show", "q7_", "icon7_", "LocBtn7", "iconHome7", "TimeExam7", "report_txt7", "nespa7",
         "student7", "nespaBar7", "markMask7", "swipeGallery7", true,
         {"Locked7Msg", "Locked7", "LockedNo7", "homeMsgs7", "homeYes7", "homeNo7"},
         {"exit7"}, {"moveGalleryLeft7", "moveGalleryRight7"}},
        {8, 155, "btn8", {3, 1, 3, 2, 1, 3, 2, 1, 2, 4, 4, 3, 1, 1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 4, 2}, {20, 36, 32, 12},
         "correct8_", "MarkQ8_", "", "Loc8", "TotlExam8", "s", with("", 3, "_"), with("Fun", 3, "_"),
         with("Pus", 3, "_"), "ex8_msg", "exit_mc8", "nxtBtn", "prevBtn",
         {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor8_", "IconQ8_", "help_mc8_", "hBtnQ8_", "",
         {}, "sqrOver1", true, false,
         "btnEx8_", "btnEx8_show", "q8_", "icon8_", "LocBtn8", "iconHome8", "TimeExam8", "report_txt8", "nespa8",
         "student8", "nespaBar8", "markMask8", "swipeGallery8", true,
         {"Locked8Msg", "Locked8", "LockedNo8", "homeMsgs8", "homeYes8", "homeNo8"},
         {"exit8"}, {"moveGalleryLeft8", "moveGalleryRight8"}},
        {9, 165, "btn9", {2, 3, 2, 3, 2, 2, 3, 4, 3, 3, 2, 4, 3, 1, 1, 3, 1, 1, 3, 4, 3, 2, 3, 2, 4}, {16, 28, 40, 16},
         "correct9_", "MarkQ9_", "", "Loc9", "TotlExam9", "t", with("", 4, "_"), with("Fun", 4, "_"),
         with("Pus", 4, "_"), "ex9_msg", "exit_mc9", "nxtBtn", "prevBtn",
         {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor9_", "IconQ9_", "help_mc9_", "hBtnQ9_", "",
         {}, "sqrOver1", true, false,
         "btnEx9_", "btnEx9_show", "q9_", "icon9_", "LocBtn9", "iconHome9", "TimeExam9", "report_txt9", "nespa9",
         "student9", "nespaBar9", "markMask9", "swipeGallery9", true,
         {"Locked9Msg", "Locked9", "LockedNo9", "homeMsgs9", "homeYes9", "homeNo9"},
         {"exit9"}, {"moveGalleryLeft9", "moveGalleryRight9"}},
        {10, 176, "btn10", {4, 2, 2, 2, 1, 4, 4, 3, 1, 2, 3, 3, 2, 4, 2, 2, 4, 2, 4, 1, 1, 3, 2, 3, 4}, {16, 36, 20, 28},
         "correct10_", "MarkQ10_", "", "Loc10", "TotlExam10", "e", with("", 5, "_"), with("Fun", 5, "_"),
         with("Pus", 5, "_"), "ex10_msg", "exit_mc10", "nxtBtn", "prevBtn",
         {"btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"}, "cor10_", "IconQ10_", "help_mc10_",
         "hBtnQ10_", "", {}, "sqrOver1", true, false,
         "btnEx10_", "btnEx10_show", "q10_", "icon10_", "LocBtn10", "iconHome10", "TimeExam10", "report_txt10",
         "nespa10", "student10", "nespaBar10", "markMask10", "swipeGallery10", true,
         {"Locked10Msg", "Locked10", "LockedNo10", "homeMsgs10", "homeYes10", "homeNo10"},
         {"exit10"}, {"moveGalleryLeft10", "moveGalleryRight10"}},
    }};
    return cases;
}

inline const ExamCase& exam_case(int exam) { return exam_cases()[static_cast<std::size_t>(exam - 1)]; }

// As a pupil comes to an exam: from the home screen, sign in with both names
// through the name dialog, then the exam's menu button (exams 6 to 10 behind
// the menu's next page).
inline void sign_in_and_enter(testing_support::AppHarness& h, const ExamCase& c, std::string_view student = "Sara",
                              std::string_view teacher = "Omar") {
    ASSERT_EQ(h.position(), 73);
    ASSERT_TRUE(h.tap("login_mc").handled);
    h.type("msgLogin/txt_name", student);
    h.type("msgLogin/txt_tech", teacher);
    ASSERT_TRUE(h.tap("msgLogin/btnLogin").handled);
    ASSERT_EQ(h.number("Log_txt"), 1.0);
    if (app::exam_row(c.exam).menu.page > 1) {
        ASSERT_TRUE(h.tap("btn_next").handled);
    }
    ASSERT_TRUE(h.tap(c.menu_button).handled);
    ASSERT_EQ(h.position(), c.position);
}

} // namespace exam_tests
