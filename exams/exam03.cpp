#include "exams/exams_2_5_rows.h"

namespace app {

namespace {

// Exam 3's key, questions 1 to 25.
constexpr std::array<int, 25> kKey = {4, 3, 1, 2, 1, 2, 4, 2, 3, 3, 3, 1, 1, 2, 1, 2, 1, 2, 2, 3, 1, 3, 2, 3, 1};

// Questions 14 and 15 have no help items at all.
bool has_help(int q) { return q != 14 && q != 15; }

QuestionClipTable build() {
    QuestionClipTable t;
    t.exam = 3;
    t.instance = "ex3_msg";
    t.class_name = "Symbol1ffaaa_743";
    t.submitted = "Locc";
    t.key = kKey;
    const rows::NumberedFamilies numbered{"correctc", "MarkQt", "varQn", "nb", "cor3_"};
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[q - 1];
        // The question letter written three times: aaa for question 1 ... yyy for 25.
        const std::string letters(3, static_cast<char>('a' + q - 1));
        n.options = rows::four(letters);
        n.handlers = rows::four("Fun" + letters);
        n.chosen = rows::four("Pus" + letters);
        rows::fill_numbered(n, numbered, q);
        if (has_help(q)) {
            // Question 1's help handlers carry no number.
            const std::string suffix = q == 1 ? "" : std::to_string(q);
            n.help = rows::help("IconQ3_", "help_mc3_", "hBtnQ3_", q, "sqrOver" + suffix, "sqrOut" + suffix);
        }
    }
    t.nav = {"nxtBtn2", "prevBtn2", "exit_mc3", "btnOver2", "btnOut2", "btn_Over2", "btn_Out2", "nxt2", "prv2"};
    t.first_page_next = FirstPageNext::Shown;
    t.help_shown = HelpShown::Always;
    t.trace = rows::page3_review_trace();
    return t;
}

} // namespace

const QuestionClipTable* exam3_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
