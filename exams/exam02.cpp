/*
 * Describes exam 2 by its name prefixes, answer key and page behaviour, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 2;
    n.instance = "ex2_msg";
    n.class_name = "ex2gdf_595";
    n.submitted = "Locb";
    n.key = {4, 2, 4, 1, 3, 1, 4, 3, 1, 4, 3, 2, 3, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 4, 3};
    n.option = {.letter_count = 2}; // aa1 .. yy4
    n.correct = "correctb";
    n.mark = "MarkQr";
    n.copy = "varQr";
    n.marker = "nm";
    n.result = "cor2_";
    n.help_icon = "IconQ2_";
    n.help_popup = "help_mc2_";
    n.help_hide = "hBtnQ2_";
    n.no_help = {10, 23, 24, 25};
    // The navigation suffix is 1 although this is exam 2, while the close button does carry the 2.
    n.nav = rows::navigation("1", "exit_mc2");
    n.first_page_next = FirstPageNext::Shown;
    n.trace = rows::page3_review_trace();
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam2_table() {
    // Built once, on the first call; later calls return the same address, which stays valid until
    // the process ends.
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
