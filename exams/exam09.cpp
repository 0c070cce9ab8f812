#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 9;
    n.instance = "ex9_msg";
    // The digits of the class name are not the exam number: this is exam 9.
    n.class_name = "SymbolExam10_2486";
    n.submitted = "Loc9";
    n.key = {2, 3, 2, 3, 2, 2, 3, 4, 3, 3, 2, 4, 3, 1, 1, 3, 1, 1, 3, 4, 3, 2, 3, 2, 4};
    n.option = {.letter_count = 4, .joiner = "_"};
    n.correct = "correct9_";
    n.mark = "MarkQ9_";
    n.marker = "q9_";
    n.result = "cor9_";
    n.help_icon = "IconQ9_";
    n.help_popup = "help_mc9_";
    n.help_hide = "hBtnQ9_";
    n.first_help_numbered = true;
    n.help_icon_clips = true;
    n.nav = rows::navigation("", "exit_mc9");
    // Help opens only after submission.
    n.help_shown = HelpShown::ReviewOnly;
    return rows::build_row(n);
}

} // namespace

const QuestionClipTable* exam9_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
