#pragma once
// Small helpers for writing the rows of exams 2 to 5. Each exam's file spells
// out its own naming rule and patches its own exceptions; these helpers only
// fill the fields that every row carries in the same shape.
#include <array>
#include <string>

#include "question/question_table.h"

namespace app::rows {

inline std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

// The four names prefix + "1" ... prefix + "4".
inline std::array<std::string, 4> four(const std::string& prefix) {
    return {prefix + "1", prefix + "2", prefix + "3", prefix + "4"};
}

// The per-question families that carry the question number q.
struct NumberedFamilies {
    std::string correct;     // correctb
    std::string mark;        // MarkQr
    std::string copy;        // varQr
    std::string marker;      // nm
    std::string result_mark; // cor2_
};

inline void fill_numbered(QuestionNames& names, const NumberedFamilies& f, int q) {
    names.correct = numbered(f.correct, q);
    names.mark = numbered(f.mark, q);
    names.copy = numbered(f.copy, q);
    names.marker = numbered(f.marker, q);
    names.result_mark = numbered(f.result_mark, q);
}

// The help items of question q: icon_prefix + q, popup_prefix + q, hide_prefix + q,
// with the handlers given whole (question 1's carry no number in some exams).
inline HelpNames help(const std::string& icon_prefix, const std::string& popup_prefix,
                      const std::string& hide_prefix, int q, std::string show_handler,
                      std::string hide_handler) {
    HelpNames h;
    h.icon = numbered(icon_prefix, q);
    h.popup = numbered(popup_prefix, q);
    h.hide = numbered(hide_prefix, q);
    h.show_handler = std::move(show_handler);
    h.hide_handler = std::move(hide_handler);
    return h;
}

// The debug trace that page 3 writes at every arrival in review.
inline PageTrace page3_review_trace() { return PageTrace{3, "ssaa", true}; }

} // namespace app::rows
