#include "exams/exams_6_10_rows.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows610::ExamNames names;
    names.exam = 7;
    names.instance = "ex7_msg";
    names.class_name = "SymbolExam7_1743";
    names.submitted = "Loc7";
    // The question letter written twice: aa_1 to aa_4 on question 1 ... yy_1 to yy_4 on 25.
    names.letter_count = 2;
    names.correct = "correct7_";
    names.mark = "MarkQ7_";
    names.marker = "q7_";
    names.result = "cor7_";
    names.help_icon = "IconQ7_";
    names.help_popup = "help_mc7_";
    names.help_hide = "hBtnQ7_";
    names.close = "exit_mc7";
    // Exam 7's key, questions 1 to 25.
    names.key = {3, 2, 4, 1, 3, 2, 4, 1, 4, 3, 3, 4, 1, 4, 1, 2, 3, 3, 4, 1, 3, 4, 1, 2, 4};
    return rows610::build_row(names);
}

} // namespace

const QuestionClipTable* exam7_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
