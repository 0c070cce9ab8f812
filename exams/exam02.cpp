#include "exams/exams_2_5_rows.h"

namespace app {

namespace {

// Exam 2's key, questions 1 to 25.
constexpr std::array<int, 25> kKey = {4, 2, 4, 1, 3, 1, 4, 3, 1, 4, 3, 2, 3, 2, 1, 2, 3, 4, 1, 2, 3, 4, 1, 4, 3};

// Questions 10 and 23 to 25 have no help items at all.
bool has_help(int q) { return q != 10 && q < 23; }

QuestionClipTable build() {
    QuestionClipTable t;
    t.exam = 2;
    t.instance = "ex2_msg";
    t.class_name = "ex2gdf_595";
    t.submitted = "Locb";
    t.key = kKey;
    const rows::NumberedFamilies numbered{"correctb", "MarkQr", "varQr", "nm", "cor2_"};
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[q - 1];
        // The question letter written twice: aa for question 1 ... yy for 25.
        const std::string letters(2, static_cast<char>('a' + q - 1));
        n.options = rows::four(letters);
        n.handlers = rows::four("Fun" + letters);
        n.chosen = rows::four("Pus" + letters);
        rows::fill_numbered(n, numbered, q);
        if (has_help(q)) {
            // Question 1's help handlers carry no number.
            const std::string suffix = q == 1 ? "" : std::to_string(q);
            n.help = rows::help("IconQ2_", "help_mc2_", "hBtnQ2_", q, "sqrOver" + suffix, "sqrOut" + suffix);
        }
    }
    t.nav = {"nxtBtn1", "prevBtn1", "exit_mc2", "btnOver1", "btnOut1", "btn_Over1", "btn_Out1", "nxt1", "prv1"};
    t.first_page_next = FirstPageNext::Shown;
    t.help_shown = HelpShown::Always;
    t.trace = rows::page3_review_trace();
    return t;
}

} // namespace

const QuestionClipTable* exam2_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
