#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 4;
    n.instance = "ex4_msg";
    n.class_name = "Symbol1ssssssssssssssssss_897";
    n.submitted = "Locd";
    n.key = {4, 4, 1, 2, 3, 3, 2, 2, 1, 4, 3, 1, 2, 3, 4, 2, 1, 1, 2, 1, 2, 1, 4, 3, 3};
    n.option = {.after = "i"}; // ai1 .. yi4
    n.correct = "correctd";
    n.mark = "MarkQa";
    n.copy = "varQm";
    n.marker = "nf";
    n.result = "cor4_";
    n.help_icon = "IconQ4_";
    n.help_popup = "help_mc4_";
    n.help_hide = "hBtnQ4_";
    n.nav = rows::navigation("4", "exit_mc4");
    n.first_page_next = FirstPageNext::Shown;
    n.trace = rows::page3_review_trace();
    QuestionClipTable t = rows::build_row(n);
    // Question 9's flags would be exam 2's Pusii1..Pusii4 by the rule; exam 4 has its own.
    t.questions[8].chosen = {"Pus_ii1", "Pus_ii2", "Pus_ii3", "Pus_ii4"};
    // Question 14's handlers break the rule (the options stay ni1..ni4).
    t.questions[13].handlers = {"Funin1", "Funin2", "Funin3", "Funin4"};
    return t;
}

} // namespace

const QuestionClipTable* exam4_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
