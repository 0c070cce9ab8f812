#include "exams/exams_6_10_rows.h"

namespace app::rows610 {

namespace {

std::string numbered(const std::string& prefix, int q) { return prefix + std::to_string(q); }

} // namespace

QuestionClipTable build_row(const ExamNames& names) {
    QuestionClipTable t;
    t.exam = names.exam;
    t.instance = names.instance;
    t.class_name = names.class_name;
    t.submitted = names.submitted;
    t.key = names.key;
    for (int q = 1; q <= 25; ++q) {
        QuestionNames& n = t.questions[q - 1];
        const std::string letters(names.letter_count, static_cast<char>('a' + q - 1));
        for (int k = 1; k <= 4; ++k) {
            const std::string option = letters + "_" + std::to_string(k);
            n.options[k - 1] = option;
            n.handlers[k - 1] = "Fun" + option;
            n.chosen[k - 1] = "Pus" + option;
        }
        n.correct = numbered(names.correct, q);
        n.mark = numbered(names.mark, q);
        n.marker = numbered(names.marker, q);
        n.result_mark = numbered(names.result, q);
        // These exams keep no copy of the correct flag.
        n.copy.clear();
        // Every question has help, with a help icon clip beside its button; the
        // handlers carry the question number on question 1 too.
        HelpNames h;
        h.icon = numbered(names.help_icon, q);
        h.popup = numbered(names.help_popup, q);
        h.hide = numbered(names.help_hide, q);
        h.show_handler = numbered("sqrOver", q);
        h.hide_handler = numbered("sqrOut", q);
        h.icon_clip = numbered("iconH", q);
        n.help = h;
    }
    t.nav = {"nxtBtn", "prevBtn", names.close, "btnOver", "btnOut", "btn_Over", "btn_Out", "nxt", "prv"};
    // Page 1 hides the previous button and leaves the next one as it was.
    t.first_page_next = FirstPageNext::Untouched;
    // Help opens only after submission.
    t.help_shown = HelpShown::ReviewOnly;
    t.trace.reset();
    return t;
}

} // namespace app::rows610
