/*
 * Describes exam 8 by its name prefixes, answer key and review-only help, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 8;
    n.instance = "ex8_msg";
    n.class_name = "SymbolExam8_2128";
    n.submitted = "Loc8";
    n.key = {3, 1, 3, 2, 1, 3, 2, 1, 2, 4, 4, 3, 1, 1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 4, 2};
    // Three letters are also exam 3's pattern; only the underscore separates aaa_1 here from aaa1
    // there.
    n.option = {.letter_count = 3, .joiner = "_"};
    n.correct = "correct8_";
    n.mark = "MarkQ8_";
    n.marker = "q8_";
    n.result = "cor8_";
    n.help_icon = "IconQ8_";
    n.help_popup = "help_mc8_";
    n.help_hide = "hBtnQ8_";
    n.first_help_numbered = true;
    n.help_icon_clips = true;
    n.nav = rows::navigation("", "exit_mc8");
    // Help opens only after submission.
    n.help_shown = HelpShown::ReviewOnly;
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam8_table() {
    // Built on the first call and then shared, so callers may keep the pointer.
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
