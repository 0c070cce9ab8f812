/*
 * Describes exam 5 by its prefixes, key and page behaviour, lets the shared builder apply the
 * naming rule, then overwrites the handlers of two questions that depart from it. The finished
 * table is built once and shared by pointer.
 */
#include "exams/exam_row.h"

namespace app {

namespace {

QuestionClipTable build() {
    rows::ExamNames n;
    n.exam = 5;
    n.instance = "ex5_msg";
    n.class_name = "SymbolExam5_1095";
    n.submitted = "Locu";
    n.key = {2, 3, 1, 4, 1, 4, 2, 2, 3, 4, 1, 4, 4, 1, 3, 2, 1, 2, 3, 4, 1, 1, 4, 2, 3};
    n.option = {.before = "item"}; // itema1 .. itemy4
    n.correct = "correctu";
    n.mark = "MarkQu";
    n.copy = "varQu";
    n.marker = "nu";
    n.result = "cor5_";
    n.help_icon = "IconQ5_";
    n.help_popup = "help_mc5_";
    n.help_hide = "hBtnQ5_";
    n.first_help_numbered = true; // sqrOver1, sqrOut1
    n.nav = rows::navigation("5", "exit_mc5");
    n.first_page_next = FirstPageNext::Shown;
    n.trace = rows::page3_review_trace();
    // The overrides must follow the build, which fills in the regular names. The indexes count
    // from 0, so questions[11] is question 12, and its list is replaced whole, which is why its
    // regular first name is repeated.
    QuestionClipTable t = rows::build_row(n);
    // Seven handlers break the rule: question 12's options 2 to 4 and all of question 14's.
    t.questions[11].handlers = {"Funiteml1", "Funliteml2", "Funliteml3", "Funliteml4"};
    // The rule would give Funitemn1; these names drop the first n and double the last.
    t.questions[13].handlers = {"Fuitemnn1", "Fuitemnn2", "Fuitemnn3", "Fuitemnn4"};
    return t;
}

} // namespace

const QuestionClipTable* exam5_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
