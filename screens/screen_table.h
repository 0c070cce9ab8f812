#pragma once
// One row per exam screen: its position and label on AppRoot, the names of its
// items and the names of the handlers its entry binds. The ten screens are one
// behaviour (screens/exam_screens.cpp) over these rows.
#include <array>
#include <string>
#include <vector>

#include "platform/item.h"

namespace app {

struct CloseHandler {
    std::string name;
    bool whole = true; // false: only hides the clip (exam 2's first close handler)
};

struct ScreenRow {
    int exam = 0;
    int position = 0;
    plat::Label label;
    std::string clip;          // ex1_msg
    std::string close_button;  // exit_mc, inside the clip
    std::string countdown;     // TimeExam1
    std::string anchor;        // P1
    // Families of 25: the prefix followed by the question number.
    std::string grid_prefix;   // bt
    std::string marker_prefix; // N
    std::string result_prefix; // RL
    std::string grid_handler_prefix; // bt_show
    std::string submit_button; // LocBtn
    std::string home_button;   // iconHome
    std::string report_panel;  // report_txt
    std::string report_score;  // nespa
    std::string report_student; // student
    std::string score_bar;     // nespaBar
    std::string mark_mask;     // markMask2
    // Handlers.
    std::string confirm_show, submission, confirm_no;
    std::string leave_show, leave_yes, leave_no;
    std::vector<CloseHandler> close_handlers; // in the order they run
    std::string swipe, step_prev, step_next;
    bool shows_names = false;     // s1 and s2 carry the student and teacher names
    bool hides_exit_clip = false; // the screen carries ex_mc and hides it on entry

    std::string grid_button(int n) const { return grid_prefix + std::to_string(n); }
    std::string marker(int n) const { return marker_prefix + std::to_string(n); }
    std::string result_mark(int n) const { return result_prefix + std::to_string(n); }
    std::string grid_handler(int n) const { return grid_handler_prefix + std::to_string(n); }
};

// Exams 1 to 10, in order.
const std::array<ScreenRow, 10>& screen_rows();
const ScreenRow& screen_row(int exam);

// The names the shared controls carry, for every exam.
inline constexpr const char* kSubmitDialog = "EexamMsg";
inline constexpr const char* kSubmitYes = "qYes";
inline constexpr const char* kSubmitNo = "qNo";
inline constexpr const char* kLeaveDialog = "homeMsg";
inline constexpr const char* kLeaveYes = "quite_Yes";
inline constexpr const char* kLeaveNo = "quite_No";
inline constexpr const char* kTimeUpDialog = "WrongMsg";
inline constexpr const char* kTimeUpButton = "BtnWrong";
inline constexpr const char* kReportClip = "s_report";

} // namespace app
