/*
 * Describes exam 10 by its name prefixes, answer key and review-only help, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 10;
    n.instance = "ex10_msg";
    // The "copy" in the name matters: SymbolExam10_2486, without it, is the class of exam 9.
    n.class_name = "SymbolExam10copy_2918";
    n.submitted = "Loc10";
    n.key = {4, 2, 2, 2, 1, 4, 4, 3, 1, 2, 3, 3, 2, 4, 2, 2, 4, 2, 4, 1, 1, 3, 2, 3, 4};
    // Five letters and an underscore, so question 1's first option is aaaaa_1.
    n.option = {.letter_count = 5, .joiner = "_"};
    n.correct = "correct10_";
    n.mark = "MarkQ10_";
    n.marker = "q10_";
    n.result = "cor10_";
    n.help_icon = "IconQ10_";
    n.help_popup = "help_mc10_";
    n.help_hide = "hBtnQ10_";
    n.first_help_numbered = true;
    n.help_icon_clips = true;
    n.nav = rows::navigation("", "exit_mc10");
    // Help opens only after submission.
    n.help_shown = HelpShown::ReviewOnly;
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam10_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
