#include "exams/exams_2_5_rows.h"

namespace app {

namespace {

// Exam 4's key, questions 1 to 25.
constexpr std::array<int, 25> kKey = {4, 4, 1, 2, 3, 3, 2, 2, 1, 4, 3, 1, 2, 3, 4, 2, 1, 1, 2, 1, 2, 1, 4, 3, 3};

QuestionClipTable build() {
    QuestionClipTable t;
    t.exam = 4;
    t.instance = "ex4_msg";
    t.class_name = "Symbol1ssssssssssssssssss_897";
    t.submitted = "Locd";
    t.key = kKey;
    const rows::NumberedFamilies numbered{"correctd", "MarkQa", "varQm", "nf", "cor4_"};
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[q - 1];
        // The question letter followed by i: ai for question 1 ... yi for 25.
        const std::string letters = std::string(1, static_cast<char>('a' + q - 1)) + "i";
        n.options = rows::four(letters);
        n.handlers = rows::four("Fun" + letters);
        n.chosen = rows::four("Pus" + letters);
        rows::fill_numbered(n, numbered, q);
        // Every question has help; question 1's handlers carry no number.
        const std::string suffix = q == 1 ? "" : std::to_string(q);
        n.help = rows::help("IconQ4_", "help_mc4_", "hBtnQ4_", q, "sqrOver" + suffix, "sqrOut" + suffix);
    }
    // Question 9's flags would be exam 2's Pusii1..Pusii4 by the rule; exam 4 has its own.
    t.questions[8].chosen = {"Pus_ii1", "Pus_ii2", "Pus_ii3", "Pus_ii4"};
    // Question 14's handlers break the rule (the options stay ni1..ni4).
    t.questions[13].handlers = {"Funin1", "Funin2", "Funin3", "Funin4"};
    t.nav = {"nxtBtn4", "prevBtn4", "exit_mc4", "btnOver4", "btnOut4", "btn_Over4", "btn_Out4", "nxt4", "prv4"};
    t.first_page_next = FirstPageNext::Shown;
    t.help_shown = HelpShown::Always;
    t.trace = rows::page3_review_trace();
    return t;
}

} // namespace

const QuestionClipTable* exam4_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
