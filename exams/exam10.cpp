#include "exams/exams_6_10_rows.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows610::ExamNames names;
    names.exam = 10;
    names.instance = "ex10_msg";
    names.class_name = "SymbolExam10copy_2918";
    names.submitted = "Loc10";
    // The question letter written five times: aaaaa_1 to aaaaa_4 on question 1 ... yyyyy_1 to yyyyy_4 on 25.
    names.letter_count = 5;
    names.correct = "correct10_";
    names.mark = "MarkQ10_";
    names.marker = "q10_";
    names.result = "cor10_";
    names.help_icon = "IconQ10_";
    names.help_popup = "help_mc10_";
    names.help_hide = "hBtnQ10_";
    names.close = "exit_mc10";
    // Exam 10's key, questions 1 to 25.
    names.key = {4, 2, 2, 2, 1, 4, 4, 3, 1, 2, 3, 3, 2, 4, 2, 2, 4, 2, 4, 1, 1, 3, 2, 3, 4};
    return rows610::build_row(names);
}

} // namespace

const QuestionClipTable* exam10_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
