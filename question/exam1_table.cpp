/*
 * Fills in the clip names, handler names and answer key of one exam with 25 questions, and hands
 * out a single shared table. Names that follow a question's letter or number are made in a loop.
 * The table is built on the first call of exam1_table, and later calls return the same address.
 */
#include <string>

#include "question/question_table.h"

namespace app {

namespace {

QuestionClipTable make_exam1() {
    QuestionClipTable t;
    t.exam = 1;
    t.instance = "ex1_msg";
    t.class_name = "Symbol2ssss_326";
    t.submitted = "Loc";
    t.key = {2, 1, 3, 1, 1, 4, 2, 1, 3, 3, 2, 4, 1, 2, 1, 1, 2, 4, 3, 1, 2, 4, 2, 1, 2};
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[static_cast<std::size_t>(q - 1)];
        // Questions 1 to 25 get the letters a to y, so question 3 has the options c1 to c4 and the
        // handlers Func1 to Func4.
        const std::string L(1, static_cast<char>('a' + q - 1));
        const std::string num = std::to_string(q);
        for (int k = 1; k <= 4; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            n.options[i] = L + std::to_string(k);
            n.handlers[i] = "Fun" + L + std::to_string(k);
            n.chosen[i] = "Pus" + L + std::to_string(k);
        }
        n.correct = "correct" + num;
        n.mark = "MarkQ" + num;
        n.marker = "N" + num;
        n.result_mark = "cor" + num;
        // Question 24 is the one question of this exam without help; question 1's
        // popup and handlers carry no number.
        if (q != 24) {
            const std::string suffix = q == 1 ? "" : num;
            n.help = HelpNames{"IconQ1_" + num, "helpMc" + suffix, "hBtnQ1_" + num,
                               "sqrOver" + suffix, "sqrOut" + suffix, ""};
        }
    }
    t.nav = NavigationNames{"nxtBtn", "prevBtn", "exit_mc", "btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"};
    t.first_page_next = FirstPageNext::Untouched;
    t.help_shown = HelpShown::Always;
    return t;
}

} // namespace

const QuestionClipTable* exam1_table() {
    static const QuestionClipTable table = make_exam1();
    return &table;
}

} // namespace app
