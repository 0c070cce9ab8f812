#pragma once
// Exams 6 to 10 share one shape of names: the question letter written a fixed
// number of times, then "_" and the option digit, and every other per-question
// name a family prefix followed by the question number. Each exam's file writes
// out its own prefixes, letter count and key; this builds the row from them.
#include <array>
#include <string>

#include "question/question_table.h"

namespace app::rows610 {

struct ExamNames {
    int exam = 0;
    std::string instance;   // ex6_msg
    std::string class_name; // exam6a_1233
    std::string submitted;  // Loc6
    int letter_count = 1;   // how often the question letter is written: a_1, aa_1 ...
    std::string correct;    // correct6_ + q
    std::string mark;       // MarkQ6_ + q
    std::string marker;     // q6_ + q, on the exam screen
    std::string result;     // cor_ + q, on the page
    std::string help_icon;  // IconQ6_ + q
    std::string help_popup; // help_mc6_ + q
    std::string help_hide;  // hBtnQ6_ + q
    std::string close;      // exit_mc6
    std::array<int, 25> key{};
};

QuestionClipTable build_row(const ExamNames& names);

} // namespace app::rows610
