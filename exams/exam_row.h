#pragma once
// The rows of exams 2 to 10, written as data. Each exam's file states its own
// naming rule (how an option is named, the prefixes of its per-question families)
// and the settings in which its clip differs; build_row turns that into the
// exam's QuestionClipTable. Names that break an exam's own rule are patched in
// that exam's file, after the build, where they can be read.
#include <array>
#include <optional>
#include <set>
#include <string>

#include "question/question_table.h"

namespace app::rows {

// How an exam names the option items of its questions.
struct OptionNaming {
    std::string before; // written before the question letters ("item" in exam 5)
    int letter_count = 1;
    std::string after;  // written after the letters ("i" in exam 4)
    std::string joiner; // between that and the option digit ("_" in exams 6 to 10)

    std::string operator()(int q, int k) const {
        return before + std::string(static_cast<std::size_t>(letter_count), static_cast<char>('a' + q - 1)) + after +
               joiner + std::to_string(k);
    }
};

struct ExamNames {
    int exam = 0;
    std::string instance;   // ex2_msg
    std::string class_name; // ex2gdf_595
    std::string submitted;  // Locb
    std::array<int, 25> key{};

    // Option item, handler ("Fun" + item) and chosen flag ("Pus" + item).
    OptionNaming option;
    // Families followed by the question number.
    std::string correct; // correctb
    std::string mark;    // MarkQr
    std::string copy;    // varQr, or empty where the exam keeps no copy
    std::string marker;  // nm, on the exam screen
    std::string result;  // cor2_, on the page

    // Help: icon, popup and hide button followed by the question number.
    std::string help_icon;  // IconQ2_
    std::string help_popup; // help_mc2_
    std::string help_hide;  // hBtnQ2_
    std::set<int> no_help;  // questions without help
    bool first_help_numbered = false; // question 1's handlers: sqrOver1 rather than sqrOver
    bool help_icon_clips = false;     // an iconH<q> clip shown with each help button

    NavigationNames nav;
    FirstPageNext first_page_next = FirstPageNext::Untouched;
    HelpShown help_shown = HelpShown::Always;
    std::optional<PageTrace> trace;
};

QuestionClipTable build_row(const ExamNames& names);

// Navigation items and handlers that carry one suffix: nxtBtn<s>, btnOver<s> ...
NavigationNames navigation(const std::string& suffix, const std::string& close_button);

// The debug trace that page 3 writes at every arrival in review.
inline PageTrace page3_review_trace() { return PageTrace{3, "ssaa", true}; }

} // namespace app::rows
