/*
 * Holds the fixed table behind the ten exam screens: each row gives one screen's timeline
 * position, its label, and the names of its items and handlers. make_rows lists the names exam by
 * exam, and make_row turns each list into a ScreenRow, adding what follows from the exam number
 * alone. The table is built once, on the first call to screen_rows, and callers share it by const
 * reference. Exams count from 1 while the arrays count from 0, so lookups subtract one.
 */
#include "screens/screen_table.h"

#include "shell/positions.h"

namespace app {

namespace {

// One exam's names in the order that make_rows writes them. The braces in make_rows fill these
// members by position, so adding or moving a member means changing all ten lists. Nearly all
// members are plain strings, so two swapped names still compile and simply end up in the wrong
// ScreenRow field.
struct Names {
    const char *clip, *close_button, *countdown, *anchor;
    const char *grid, *marker, *result, *grid_handler;
    const char *submit, *home, *report, *score, *student, *bar, *mask;
    const char *confirm_show, *submission, *confirm_no;
    const char *leave_show, *leave_yes, *leave_no;
    // Handlers in running order. A bare {"exitMc"} keeps CloseHandler's default of whole = true;
    // only an entry that adds false, as exam 2's first does, hides the clip and nothing more.
    std::vector<CloseHandler> close;
    const char *swipe, *step_prev, *step_next;
};

// Expects an exam from 1 to 10. The position and label come from index exam - 1, so exam 3 reads
// element 2 of both arrays, and the two arrays must keep the same order.
ScreenRow make_row(int exam, const Names& n) {
    ScreenRow r;
    r.exam = exam;
    r.position = pos::kExam[static_cast<std::size_t>(exam - 1)];
    r.label = pos::kExamLabel[static_cast<std::size_t>(exam - 1)];
    r.clip = n.clip;
    r.close_button = n.close_button;
    r.countdown = n.countdown;
    r.anchor = n.anchor;
    // These four are prefixes, completed later by ScreenRow's helpers. Exam 1's "bt" gives bt7 for
    // question 7, while exam 7's "btnEx7_" gives btnEx7_7; the underscore keeps the exam number
    // apart from the question number.
    r.grid_prefix = n.grid;
    r.marker_prefix = n.marker;
    r.result_prefix = n.result;
    r.grid_handler_prefix = n.grid_handler;
    r.submit_button = n.submit;
    r.home_button = n.home;
    r.report_panel = n.report;
    r.report_score = n.score;
    r.report_student = n.student;
    r.score_bar = n.bar;
    r.mark_mask = n.mask;
    r.confirm_show = n.confirm_show;
    r.submission = n.submission;
    r.confirm_no = n.confirm_no;
    r.leave_show = n.leave_show;
    r.leave_yes = n.leave_yes;
    r.leave_no = n.leave_no;
    r.close_handlers = n.close;
    r.swipe = n.swipe;
    r.step_prev = n.step_prev;
    r.step_next = n.step_next;
    // Exam 1 is the one screen without the name fields.
    r.shows_names = exam >= 2;
    // Matches the placing of ex_mc on the screens of exams 5 to 10; exams 1 to 4 have no such item
    // to hide.
    r.hides_exit_clip = exam >= 5;
    return r;
}

// The names are spelled out because their suffixes follow no single rule. Exam 3 uses LocBtn2 but
// exam 4 uses LocBtn4, and exam 5 uses swipeGallery4 while exam 6 uses swipeGallery6. Working a
// name out from the exam number would therefore miss some items. Rows must stay in exam order,
// since screen_row finds them by index.
std::array<ScreenRow, 10> make_rows() {
    return {
        make_row(1, {"ex1_msg", "exit_mc", "TimeExam1", "P1", "bt", "N", "RL", "bt_show", "LocBtn", "iconHome",
                     "report_txt", "nespa", "student", "nespaBar", "markMask2", "LockedMsg", "Locked", "LockedNo",
                     "homeMsgs", "homeYes", "homeNo", {{"exitMc"}}, "swipeGallery", "moveGalleryLeft",
                     "moveGalleryRight"}),
        // Exam 2's close button carries two handlers: the first only hides.
        make_row(2, {"ex2_msg", "exit_mc2", "TimeExam2", "P2", "btn", "nm", "ic", "btn_show", "LocBtn1", "iconHome1",
                     "report_txt1", "nespa1", "student1", "nespaBar1", "markMask3", "LockedMsg1", "Locked1",
                     "LocbkedNo1", "homeMsgs1", "homeYes1", "homeNo1", {{"exitMc2", false}, {"exitMc1"}},
                     "swipeGallery1", "moveGalleryLeft1", "moveGalleryRight1"}),
        make_row(3, {"ex3_msg", "exit_mc3", "TimeExam3", "P3", "b", "nb", "io", "b_show", "LocBtn2", "iconHome2",
                     "report_txt2", "nespa2", "student2", "nespaBar2", "markMask4", "LockedMsg2", "Locked2",
                     "LocbkedNo2", "homeMsgs2", "homeYes2", "homeNo2", {{"exitMc3"}, {"exit3"}}, "swipeGallery2",
                     "moveGalleryLeft2", "moveGalleryRight2"}),
        make_row(4, {"ex4_msg", "exit_mc4", "TimeExam4", "P4", "button", "nf", "ik", "button_show", "LocBtn4",
                     "iconHome4", "report_txt4", "nespa4", "student4", "nespaBar4", "markMask5", "LockedMsg4",
                     "Locked4", "LocbkedNo4", "homeMsgs4", "homeYes4", "homeNo4", {{"exitMc4"}, {"exit4"}},
                     "swipeGallery3", "moveGalleryLeft3", "moveGalleryRight3"}),
        // Exams 4 and 5 both call their mark-mask clip markMask5.
        make_row(5, {"ex5_msg", "exit_mc5", "TimeExam5", "P5", "bto", "nu", "t", "bto_show", "LocBtn5", "iconHome5",
                     "report_txt5", "nespa5", "student5", "nespaBar5", "markMask5", "LockedMsg5", "Locked5",
                     "LocbkedNo5", "homeMsgs5", "homeYes5", "homeNo5", {{"exitMc5"}, {"exit5"}}, "swipeGallery4",
                     "moveGalleryLeft4", "moveGalleryRight4"}),
        make_row(6, {"ex6_msg", "exit_mc6", "TimeExam6", "P6", "btnEx", "q6_", "icons", "btnEx_show", "LocBtn6",
                     "iconHome6", "report_txt6", "nespa6", "student6", "nespaBar6", "markMask6", "Locked6Msg",
                     "Locked6", "LockedNo6", "homeMsgs6", "homeYes6", "homeNo6", {{"exit6"}}, "swipeGallery6",
                     "moveGalleryLeft6", "moveGalleryRight6"}),
        make_row(7, {"ex7_msg", "exit_mc7", "TimeExam7", "P7", "btnEx7_", "q7_", "icon7_", "btnEx7_show", "LocBtn7",
                     "iconHome7", "report_txt7", "nespa7", "student7", "nespaBar7", "markMask7", "Locked7Msg",
                     "Locked7", "LockedNo7", "homeMsgs7", "homeYes7", "homeNo7", {{"exit7"}}, "swipeGallery7",
                     "moveGalleryLeft7", "moveGalleryRight7"}),
        make_row(8, {"ex8_msg", "exit_mc8", "TimeExam8", "P8", "btnEx8_", "q8_", "icon8_", "btnEx8_show", "LocBtn8",
                     "iconHome8", "report_txt8", "nespa8", "student8", "nespaBar8", "markMask8", "Locked8Msg",
                     "Locked8", "LockedNo8", "homeMsgs8", "homeYes8", "homeNo8", {{"exit8"}}, "swipeGallery8",
                     "moveGalleryLeft8", "moveGalleryRight8"}),
        make_row(9, {"ex9_msg", "exit_mc9", "TimeExam9", "P9", "btnEx9_", "q9_", "icon9_", "btnEx9_show", "LocBtn9",
                     "iconHome9", "report_txt9", "nespa9", "student9", "nespaBar9", "markMask9", "Locked9Msg",
                     "Locked9", "LockedNo9", "homeMsgs9", "homeYes9", "homeNo9", {{"exit9"}}, "swipeGallery9",
                     "moveGalleryLeft9", "moveGalleryRight9"}),
        make_row(10, {"ex10_msg", "exit_mc10", "TimeExam10", "P10", "btnEx10_", "q10_", "icon10_", "btnEx10_show",
                      "LocBtn10", "iconHome10", "report_txt10", "nespa10", "student10", "nespaBar10", "markMask10",
                      "Locked10Msg", "Locked10", "LockedNo10", "homeMsgs10", "homeYes10", "homeNo10", {{"exit10"}},
                      "swipeGallery10", "moveGalleryLeft10", "moveGalleryRight10"}),
    };
}

} // namespace

const std::array<ScreenRow, 10>& screen_rows() {
    // A function-local static is built on first use, and later calls return the same array, so
    // references to its rows stay valid until the program ends.
    static const std::array<ScreenRow, 10> rows = make_rows();
    return rows;
}

// at() checks the range: exam 11 gives index 10, and exam 0 wraps to a huge unsigned index, so
// both throw std::out_of_range.
const ScreenRow& screen_row(int exam) { return screen_rows().at(static_cast<std::size_t>(exam - 1)); }

} // namespace app
