/*
 * Describes exam 3 by its name prefixes, answer key and page behaviour, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 3;
    n.instance = "ex3_msg";
    n.class_name = "Symbol1ffaaa_743";
    n.submitted = "Locc";
    n.key = {4, 3, 1, 2, 1, 2, 4, 2, 3, 3, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 1, 3, 2, 3, 1};
    n.option = {.letter_count = 3}; // aaa1 .. yyy4
    n.correct = "correctc";
    n.mark = "MarkQt";
    n.copy = "varQn";
    n.marker = "nb";
    n.result = "cor3_";
    n.help_icon = "IconQ3_";
    n.help_popup = "help_mc3_";
    n.help_hide = "hBtnQ3_";
    n.no_help = {14, 15};
    // The navigation suffix runs one behind the exam number here, so it cannot be derived from
    // n.exam.
    n.nav = rows::navigation("2", "exit_mc3");
    n.first_page_next = FirstPageNext::Shown;
    n.trace = rows::page3_review_trace();
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam3_table() {
    // The local static is initialised once even if threads race to the first call, and the
    // returned pointer stays valid until the process ends.
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
