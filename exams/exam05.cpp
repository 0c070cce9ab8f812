#include "exams/exams_2_5_rows.h"

namespace app {

namespace {

// Exam 5's key, questions 1 to 25.
constexpr std::array<int, 25> kKey = {2, 3, 1, 4, 1, 4, 2, 2, 3, 4, 1, 4, 4, 1, 3, 2, 1, 2, 3, 4, 1, 1, 4, 2, 3};

QuestionClipTable build() {
    QuestionClipTable t;
    t.exam = 5;
    t.instance = "ex5_msg";
    t.class_name = "SymbolExam5_1095";
    t.submitted = "Locu";
    t.key = kKey;
    const rows::NumberedFamilies numbered{"correctu", "MarkQu", "varQu", "nu", "cor5_"};
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[q - 1];
        // The word item and the question letter: itema for question 1 ... itemy for 25.
        const std::string name = "item" + std::string(1, static_cast<char>('a' + q - 1));
        n.options = rows::four(name);
        n.handlers = rows::four("Fun" + name);
        n.chosen = rows::four("Pus" + name);
        rows::fill_numbered(n, numbered, q);
        // Every question has help, and here question 1's handlers carry the number too.
        const std::string suffix = std::to_string(q);
        n.help = rows::help("IconQ5_", "help_mc5_", "hBtnQ5_", q, "sqrOver" + suffix, "sqrOut" + suffix);
    }
    // Seven handlers break the rule: question 12's options 2 to 4 and all of question 14's.
    t.questions[11].handlers = {"Funiteml1", "Funliteml2", "Funliteml3", "Funliteml4"};
    t.questions[13].handlers = {"Fuitemnn1", "Fuitemnn2", "Fuitemnn3", "Fuitemnn4"};
    t.nav = {"nxtBtn5", "prevBtn5", "exit_mc5", "btnOver5", "btnOut5", "btn_Over5", "btn_Out5", "nxt5", "prv5"};
    t.first_page_next = FirstPageNext::Shown;
    t.help_shown = HelpShown::Always;
    t.trace = rows::page3_review_trace();
    return t;
}

} // namespace

const QuestionClipTable* exam5_table() {
    static const QuestionClipTable table = build();
    return &table;
}

} // namespace app
