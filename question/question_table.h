#pragma once
// One row per exam: every name of an exam's question clip and the facts in which
// the ten clips differ. The names are stored as they stand, not derived, because
// several exams break their own patterns. The one question-clip behaviour is
// built from a row (question/question_clip.h).
#include <array>
#include <optional>
#include <string>

namespace app {

struct HelpNames {
    std::string icon;         // help button, e.g. IconQ1_3
    std::string popup;        // e.g. helpMc3
    std::string hide;         // hide button, e.g. hBtnQ1_3
    std::string show_handler; // e.g. sqrOver3
    std::string hide_handler; // e.g. sqrOut3
    std::string icon_clip;    // extra help icon clip shown with the button (iconH3), or empty
};

struct QuestionNames {
    std::array<std::string, 4> options;  // option items, e.g. a1..a4
    std::array<std::string, 4> handlers; // option handlers, e.g. Funa1..Funa4
    std::array<std::string, 4> chosen;   // chosen-option flags on AppRoot, e.g. Pusa1..Pusa4
    std::string correct;                 // correct flag, e.g. correct1
    std::string mark;                    // mark, e.g. MarkQ1
    std::string copy;                    // write-only copy of the correct flag, or empty
    std::string marker;                  // answered marker on the exam screen, e.g. N1
    std::string result_mark;             // the page's result mark, e.g. cor1
    std::optional<HelpNames> help;       // none where the question has no help
};

// When the help button (and its icon clip) can be seen.
enum class HelpShown {
    Always,     // never hidden or shown by the page: visible whenever its page is
    ReviewOnly, // hidden on every entry, shown only in review
};

// What page 1's entry does to the next button.
enum class FirstPageNext {
    Untouched, // left as it was (it is shown all the same: every road to page 1 passes a page that shows it)
    Shown,
};

struct NavigationNames {
    std::string next_button;  // nxtBtn, nxtBtn1 ...
    std::string prev_button;  // prevBtn, prevBtn1 ...
    std::string close_button; // exit_mc, exit_mc2 ...
    std::string next_over, next_out, prev_over, prev_out; // roll-over and roll-out handlers
    std::string next, prev;                               // tap handlers
};

struct PageTrace {
    int page = 0;
    std::string text;
    bool review_only = true;
};

struct QuestionClipTable {
    int exam = 0;              // 1 to 10
    std::string instance;      // ex1_msg ...
    std::string class_name;    // Symbol2ssss_326 ...
    std::string submitted;     // the exam's submitted flag, e.g. Loc
    std::array<QuestionNames, 25> questions;
    std::array<int, 25> key{}; // the AnswerKey: keyed option 1 to 4 of each question
    NavigationNames nav;
    FirstPageNext first_page_next = FirstPageNext::Untouched;
    HelpShown help_shown = HelpShown::Always;
    std::optional<PageTrace> trace;
};

// The row of exam 1 to 10, or nullptr while that exam's clip is not built.
const QuestionClipTable* question_table(int exam);

} // namespace app
