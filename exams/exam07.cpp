/*
 * Describes exam 7 by its name prefixes, answer key and review-only help, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 7;
    n.instance = "ex7_msg";
    n.class_name = "SymbolExam7_1743";
    n.submitted = "Loc7";
    n.key = {3, 2, 4, 1, 3, 2, 4, 1, 4, 3, 3, 4, 1, 4, 1, 2, 3, 3, 4, 1, 3, 4, 1, 2, 4};
    // Two letters are also exam 2's pattern; only the underscore separates aa_1 here from aa1
    // there.
    n.option = {.letter_count = 2, .joiner = "_"};
    n.correct = "correct7_";
    n.mark = "MarkQ7_";
    n.marker = "q7_";
    n.result = "cor7_";
    n.help_icon = "IconQ7_";
    n.help_popup = "help_mc7_";
    n.help_hide = "hBtnQ7_";
    n.first_help_numbered = true;
    n.help_icon_clips = true;
    n.nav = rows::navigation("", "exit_mc7");
    // Help opens only after submission.
    n.help_shown = HelpShown::ReviewOnly;
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam7_table() {
    // Built on the first call and then shared, so callers may keep the pointer.
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
