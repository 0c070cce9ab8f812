/*
 * Describes exam 6 by its name prefixes, answer key and review-only help, has the shared builder
 * turn that into a question clip table, and hands out the one table built on the first request.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 6;
    n.instance = "ex6_msg";
    n.class_name = "exam6a_1233";
    n.submitted = "Loc6";
    n.key = {2, 3, 1, 3, 2, 1, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 1, 4, 1, 1, 3, 2, 2};
    // The underscore keeps these item names apart from exam 1's: a_1 here, a1 there.
    n.option = {.letter_count = 1, .joiner = "_"};
    n.correct = "correct6_";
    n.mark = "MarkQ6_";
    n.marker = "q6_";
    // This prefix carries no exam number, unlike cor7_ or cor8_ in the exams that follow.
    n.result = "cor_";
    n.help_icon = "IconQ6_";
    n.help_popup = "help_mc6_";
    n.help_hide = "hBtnQ6_";
    n.first_help_numbered = true;
    n.help_icon_clips = true;
    n.nav = rows::navigation("", "exit_mc6");
    // Help opens only after submission.
    n.help_shown = HelpShown::ReviewOnly;
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam6_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
