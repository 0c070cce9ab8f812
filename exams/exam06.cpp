#include "exams/exams_6_10_rows.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows610::ExamNames names;
    names.exam = 6;
    names.instance = "ex6_msg";
    names.class_name = "exam6a_1233";
    names.submitted = "Loc6";
    // The question letter written once: a_1 to a_4 on question 1 ... y_1 to y_4 on 25.
    names.letter_count = 1;
    names.correct = "correct6_";
    names.mark = "MarkQ6_";
    names.marker = "q6_";
    names.result = "cor_";
    names.help_icon = "IconQ6_";
    names.help_popup = "help_mc6_";
    names.help_hide = "hBtnQ6_";
    names.close = "exit_mc6";
    // Exam 6's key, questions 1 to 25.
    names.key = {2, 3, 1, 3, 2, 1, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 1, 4, 1, 1, 3, 2, 2};
    return rows610::build_row(names);
}

} // namespace

const QuestionClipTable* exam6_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
