// The texts the pages, the exam titles and the home menu take from the
// question files.
#include "artwork/exam_layout.h"
#include "artwork/home_layout.h"
#include "artwork/question_content.h"
#include "artwork/question_layout.h"

namespace artwork {

namespace {

using questions::exam_content;
using questions::isolate_expressions;

// Questions are numbered from 1 and stored from 0, so q = 1 reads questions[0]. Null means the
// exam has no content or q lies outside 1 to the number of questions; callers answer it with a
// numbered placeholder.
const questions::Question* question_of(int exam, int q) {
    const questions::Exam* e = exam_content(exam);
    if (!e || q < 1 || q > static_cast<int>(e->questions.size())) return nullptr;
    return &e->questions[static_cast<std::size_t>(q - 1)];
}

std::string numbered_topic(int exam) {
    std::string s = std::string(layout::words::kExam) + std::to_string(exam);
    // The topic goes on a second line. An exam without content keeps just the first line.
    if (const questions::Exam* e = exam_content(exam)) s += "\n" + isolate_expressions(e->topic);
    return s;
}

} // namespace

// The build embeds every exam's file and refuses one that does not parse, so a
// page always has its question; a number outside the exam has no text.
std::string question::question_text(int exam, int q) {
    const questions::Question* item = question_of(exam, q);
    return item ? isolate_expressions(item->text) : std::string();
}

std::string question::option_text(int exam, int q, int k) {
    const questions::Question* item = question_of(exam, q);
    if (!item || k < 1 || k > questions::kOptions) return {};
    return isolate_expressions(item->options[static_cast<std::size_t>(k - 1)]);
}

std::string question::help_text(int exam, int q) {
    const questions::Question* item = question_of(exam, q);
    if (!item) return {};
    std::string s;
    for (const std::string& line : item->help) {
        if (!s.empty()) s += '\n';
        s += isolate_expressions(line);
    }
    return s;
}

std::string exam::exam_title(int exam) { return std::string(layout::words::kExam) + std::to_string(exam); }

std::string exam::exam_topic(int exam) {
    const questions::Exam* e = exam_content(exam);
    return e ? isolate_expressions(e->topic) : std::string{};
}

std::string layout::exam_button_label(int exam) { return numbered_topic(exam); }

} // namespace artwork
