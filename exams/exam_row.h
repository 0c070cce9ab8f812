#pragma once
// One row per exam: where its screen stands on AppRoot's timeline, the names of
// its record fields, of its question clip's items and handlers and of its
// screen's items and handlers, and the few facts in which the ten exams behave
// differently. The ten rows are written out in exams/exam_rows.cpp; the names
// that follow a family's rule are built from the row (exam_names), and the
// names that break it are written in the row as they stand.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/item.h"

namespace app {

// The number of exams: the size of the list of rows (exam_rows), which every
// loop over the exams, the home menu and the tests take as their one source.
constexpr int kExams = 10;
constexpr int kQuestions = 25;
constexpr int kOptions = 4;

// How an exam names the option items of its questions: before, the question's
// letter written `letters` times, after, joiner, then the option digit
// ("aa1" in exam 2, "ai1" in exam 4, "itema1" in exam 5, "a_1" in exam 6).
struct OptionNaming {
    const char* before = "";
    int letters = 1;
    const char* after = "";
    const char* joiner = "";
};

// Names of one question that its exam's rule does not give; null keeps the rule.
struct IrregularQuestion {
    int question = 0;                       // 1 to 25
    std::array<const char*, 4> chosen{};    // chosen-option flags
    std::array<const char*, 4> handlers{};  // option handlers
    const char* help_popup = nullptr;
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

// A debug line a page writes on its arrival.
struct PageTrace {
    int page = 0;
    const char* text = "";
    bool review_only = true;
};

// The home menu's pages: page 1, and page 2 behind its next button.
constexpr int kMenuPages = 2;

// Where an exam's button stands on the home menu.
struct MenuPlace {
    int page = 1; // the first menu page that shows it (1 to kMenuPages); a later page keeps showing it
    int slot = 0; // its place in the menu's grid, 0 at the top right, five a row
};

struct CloseHandler {
    const char* name = "";
    bool whole = true; // false: only hides the clip
};

struct ExamRow {
    int exam = 0; // 1 to kExams

    // The home menu's button: "btn" + exam, tapped through "Click" + (exam + 5).
    MenuPlace menu;

    // AppRoot's timeline.
    int position = 0;
    plat::Label label;

    // The record: chosen-option flags are "Pus" + the option item's name.
    const char* correct = "";   // correct flags: prefix + question number
    const char* mark = "";      // marks
    const char* copy = "";      // write-only copies of the correct flags, or empty
    const char* submitted = ""; // the submitted flag
    const char* total = "";     // the total
    const char* counter = "";   // the screen entry's loop counter
    std::array<int, kQuestions> key{}; // the keyed option 1 to 4 of each question

    // The question clip.
    const char* clip_instance = "";
    const char* clip_class = "";
    OptionNaming option; // option items; their handlers are "Fun" + the item's name
    const char* page_result = ""; // the page's result mark: prefix + question number
    const char* help_icon = "";   // help button, popup and hide button: prefix + question number
    const char* help_popup = "";
    const char* help_hide = "";
    std::vector<int> no_help;     // questions without help
    bool first_help_numbered = false; // question 1's help handlers: sqrOver1 rather than sqrOver
    bool help_icon_clips = false;     // an iconH<q> clip shown with each help button
    HelpShown help_mode = HelpShown::Always;
    const char* nav_suffix = "";  // nxtBtn<s>, prevBtn<s>, btnOver<s> ...
    const char* close_button = "";
    FirstPageNext first_page_next = FirstPageNext::Untouched;
    std::optional<PageTrace> trace;
    std::vector<IrregularQuestion> irregular;

    // The exam screen: families of 25 are prefix + question number.
    const char* countdown = "";
    const char* anchor = "";
    const char* grid = "";
    const char* grid_handler = "";
    const char* marker = "";        // the answered marker under each grid button
    const char* screen_result = ""; // the result mark on each grid button
    const char* submit_button = "";
    const char* home_button = "";
    const char* report_panel = "";
    const char* report_score = "";
    const char* report_student = "";
    const char* score_bar = "";
    const char* mark_mask = "";
    // The screen's handlers.
    const char* confirm_show = "";
    const char* submission = "";
    const char* confirm_no = "";
    const char* leave_show = "";
    const char* leave_yes = "";
    const char* leave_no = "";
    std::vector<CloseHandler> close_handlers; // on the clip's close button, in the order they run
    const char* swipe = "";
    const char* step_prev = "";
    const char* step_next = "";
    bool shows_names = false;     // s1 and s2 carry the student and teacher names
    bool hides_exit_clip = false; // the screen carries ex_mc and hides it on entry
};

// Exams 1 to kExams, in order.
const std::array<ExamRow, kExams>& exam_rows();
const ExamRow& exam_row(int exam);

// The names an exam's row gives, spelt out once per exam.
struct HelpNames {
    std::string icon;         // help button, e.g. IconQ1_3
    std::string popup;        // e.g. helpMc3
    std::string hide;         // hide button, e.g. hBtnQ1_3
    std::string show_handler; // e.g. sqrOver3
    std::string hide_handler; // e.g. sqrOut3
    std::string icon_clip;    // extra help icon clip shown with the button (iconH3), or empty
};

struct QuestionNames {
    std::array<std::string, kOptions> options;  // option items, e.g. a1..a4
    std::array<std::string, kOptions> handlers; // option handlers, e.g. Funa1..Funa4
    std::array<std::string, kOptions> chosen;   // chosen-option flags: "Pus" + the option's name
    std::string correct;                        // correct flag
    std::string mark;                           // mark
    std::string copy;                           // copy of the correct flag, or empty
    std::string page_result;                    // e.g. cor1, in the clip
    std::optional<HelpNames> help;              // none where the question has no help
    // On the exam screen.
    std::string grid_button;  // e.g. bt1
    std::string grid_handler; // e.g. bt_show1
    std::string marker;       // e.g. N1
    std::string screen_result; // e.g. RL1
};

struct NavigationNames {
    std::string next_button, prev_button, close_button;
    std::string next_over, next_out, prev_over, prev_out; // roll-over and roll-out handlers
    std::string next, prev;                               // tap handlers
};

struct ExamNames {
    std::string menu_button;  // on the home screen, e.g. btn1
    std::string menu_handler; // e.g. Click6
    std::array<QuestionNames, kQuestions> questions;
    NavigationNames nav;
};

// Built from the row on first use and kept for the app's life.
const ExamNames& exam_names(int exam);

} // namespace app
