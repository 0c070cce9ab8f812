#include "exams/exams_6_10_rows.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows610::ExamNames names;
    names.exam = 8;
    names.instance = "ex8_msg";
    names.class_name = "SymbolExam8_2128";
    names.submitted = "Loc8";
    // The question letter written three times: aaa_1 to aaa_4 on question 1 ... yyy_1 to yyy_4 on 25.
    names.letter_count = 3;
    names.correct = "correct8_";
    names.mark = "MarkQ8_";
    names.marker = "q8_";
    names.result = "cor8_";
    names.help_icon = "IconQ8_";
    names.help_popup = "help_mc8_";
    names.help_hide = "hBtnQ8_";
    names.close = "exit_mc8";
    // Exam 8's key, questions 1 to 25.
    names.key = {3, 1, 3, 2, 1, 3, 2, 1, 2, 4, 4, 3, 1, 1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 4, 2};
    return rows610::build_row(names);
}

} // namespace

const QuestionClipTable* exam8_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
