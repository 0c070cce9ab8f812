#include "exams/exams_6_10_rows.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows610::ExamNames names;
    names.exam = 9;
    names.instance = "ex9_msg";
    // The digits of the class name are not the exam number: this is exam 9.
    names.class_name = "SymbolExam10_2486";
    names.submitted = "Loc9";
    // The question letter written four times: aaaa_1 to aaaa_4 on question 1 ... yyyy_1 to yyyy_4 on 25.
    names.letter_count = 4;
    names.correct = "correct9_";
    names.mark = "MarkQ9_";
    names.marker = "q9_";
    names.result = "cor9_";
    names.help_icon = "IconQ9_";
    names.help_popup = "help_mc9_";
    names.help_hide = "hBtnQ9_";
    names.close = "exit_mc9";
    // Exam 9's key, questions 1 to 25.
    names.key = {2, 3, 2, 3, 2, 2, 3, 4, 3, 3, 2, 4, 3, 1, 1, 3, 1, 1, 3, 4, 3, 2, 3, 2, 4};
    return rows610::build_row(names);
}

} // namespace

const QuestionClipTable* exam9_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
