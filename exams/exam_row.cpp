#include "exams/exam_row.h"

namespace app::rows {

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
        QuestionNames& n = t.questions[static_cast<std::size_t>(q - 1)];
        for (int k = 1; k <= 4; ++k) {
            const std::string option = names.option(q, k);
            const auto i = static_cast<std::size_t>(k - 1);
            n.options[i] = option;
            n.handlers[i] = "Fun" + option;
            n.chosen[i] = "Pus" + option;
        }
        n.correct = numbered(names.correct, q);
        n.mark = numbered(names.mark, q);
        n.copy = names.copy.empty() ? std::string{} : numbered(names.copy, q);
        n.marker = numbered(names.marker, q);
        n.result_mark = numbered(names.result, q);
        if (names.no_help.count(q)) continue;
        const std::string suffix = q == 1 && !names.first_help_numbered ? "" : std::to_string(q);
        HelpNames h;
        h.icon = numbered(names.help_icon, q);
        h.popup = numbered(names.help_popup, q);
        h.hide = numbered(names.help_hide, q);
        h.show_handler = "sqrOver" + suffix;
        h.hide_handler = "sqrOut" + suffix;
        if (names.help_icon_clips) h.icon_clip = numbered("iconH", q);
        n.help = h;
    }
    t.nav = names.nav;
    t.first_page_next = names.first_page_next;
    t.help_shown = names.help_shown;
    t.trace = names.trace;
    return t;
}

NavigationNames navigation(const std::string& s, const std::string& close_button) {
    return {"nxtBtn" + s, "prevBtn" + s, close_button, "btnOver" + s, "btnOut" + s,
            "btn_Over" + s, "btn_Out" + s, "nxt" + s, "prv" + s};
}

} // namespace app::rows
