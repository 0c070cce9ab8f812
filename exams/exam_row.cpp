/*
 * Turns the compact rows from exam_rows() into full tables of names, one per exam. exam_names()
 * builds them together on its first call: build() walks the questions, composes each name from a
 * prefix and the question number or from the option rule, and lets an irregular entry override it.
 * The results sit in one function-local table, so callers get references that stay valid. Both
 * lookups take the exam number counted from 1 and throw when it is out of range.
 */
#include "exams/exam_row.h"

#include <algorithm>

namespace app {

namespace {

std::string numbered(const char* prefix, int q) { return prefix + std::to_string(q); }

std::string option_item(const OptionNaming& o, int q, int k) {
    // q picks the letter: 1 gives a, 25 gives y. With letters = 2, question 9 and option 3 give
    // ii3, or ii_3 when the joiner is an underscore.
    return o.before + std::string(static_cast<std::size_t>(o.letters), static_cast<char>('a' + q - 1)) + o.after +
           o.joiner + std::to_string(k);
}

const IrregularQuestion* irregular(const ExamRow& row, int q) {
    for (const IrregularQuestion& i : row.irregular)
        if (i.question == q) return &i;
    return nullptr;
}

ExamNames build(const ExamRow& row) {
    ExamNames names;
    names.menu_button = "btn" + std::to_string(row.exam);
    names.menu_handler = "Click" + std::to_string(row.exam + 5);
    for (int q = 1; q <= kQuestions; ++q) {
        QuestionNames& n = names.questions[static_cast<std::size_t>(q - 1)];
        const IrregularQuestion* odd = irregular(row, q);
        for (int k = 1; k <= kOptions; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            n.options[i] = option_item(row.option, q, k);
            // Overrides work per option: a null entry keeps the rule, so in exam 5 question 12 has
            // Funiteml1 first, then Funliteml2.
            n.handlers[i] = odd && odd->handlers[i] ? odd->handlers[i] : "Fun" + n.options[i];
            n.chosen[i] = odd && odd->chosen[i] ? odd->chosen[i] : "Pus" + n.options[i];
        }
        n.correct = numbered(row.correct, q);
        n.mark = numbered(row.mark, q);
        if (*row.copy) n.copy = numbered(row.copy, q);
        n.page_result = numbered(row.page_result, q);
        n.grid_button = numbered(row.grid, q);
        n.grid_handler = numbered(row.grid_handler, q);
        n.marker = numbered(row.marker, q);
        n.screen_result = numbered(row.screen_result, q);
        // The continue leaves help unset, so a step that concerns questions without help must stay
        // above it.
        if (std::find(row.no_help.begin(), row.no_help.end(), q) != row.no_help.end()) continue;
        const std::string suffix = q == 1 && !row.first_help_numbered ? "" : std::to_string(q);
        HelpNames h;
        h.icon = numbered(row.help_icon, q);
        h.popup = odd && odd->help_popup ? odd->help_popup : numbered(row.help_popup, q);
        h.hide = numbered(row.help_hide, q);
        h.show_handler = "sqrOver" + suffix;
        h.hide_handler = "sqrOut" + suffix;
        if (row.help_icon_clips) h.icon_clip = numbered("iconH", q);
        n.help = h;
    }
    const std::string s = row.nav_suffix;
    names.nav = {"nxtBtn" + s, "prevBtn" + s, row.close_button, "btnOver" + s, "btnOut" + s,
                 "btn_Over" + s, "btn_Out" + s, "nxt" + s, "prv" + s};
    return names;
}

} // namespace

const ExamRow& exam_row(int exam) { return exam_rows().at(static_cast<std::size_t>(exam - 1)); }

const ExamNames& exam_names(int exam) {
    static const std::array<ExamNames, kExams> all = [] {
        std::array<ExamNames, kExams> out;
        for (const ExamRow& row : exam_rows()) out[static_cast<std::size_t>(row.exam - 1)] = build(row);
        return out;
    }();
    return all.at(static_cast<std::size_t>(exam - 1));
}

} // namespace app
