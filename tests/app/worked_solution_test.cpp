// Where an exam opens help only in review, the help of every question is a
// worked solution that ends on the keyed answer: with a check form, the last
// number of its last line equals the form's value; without one, the last
// line names the keyed option (its number, or its words).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork/question_check.h"
#include "artwork/question_content.h"
#include "exams/exam_row.h"

namespace {

namespace q = artwork::questions;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The last number written in a line, as an option would be read: whole,
// decimal, fraction or mixed number ("= 1 1/2" is one and a half).
std::optional<q::OptionValue> last_number(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && !is_digit(line[end - 1])) --end;
    if (end == 0) return std::nullopt;
    std::size_t start = end;
    while (start > 0 && (is_digit(line[start - 1]) || line[start - 1] == '.' || line[start - 1] == '/')) --start;
    if (line.find('/', start) < end && start >= 2 && line[start - 1] == ' ' && is_digit(line[start - 2])) {
        std::size_t whole = start - 1;
        while (whole > 0 && is_digit(line[whole - 1])) --whole;
        if (whole == 0 || !(is_digit(line[whole - 1]) || line[whole - 1] == '.' || line[whole - 1] == '/')) start = whole;
    }
    return q::option_value(line.substr(start, end - start), false);
}

// Why question `item`'s help does not end on its answer, or empty.
std::string solution_fault(const q::Question& item) {
    if (item.help.empty()) return "no worked solution";
    const std::string& last = item.help.back();
    const std::string& keyed = item.options[static_cast<std::size_t>(item.right - 1)];
    const auto written = last_number(last);
    if (!item.check.empty()) {
        std::string error;
        const auto value = q::evaluate(item.check, error);
        if (!value) return "the check cannot be computed: " + error;
        if (!written) return "the last line writes no number, the check gives " + q::to_string(*value);
        if (written->value.number != value->number)
            return "the last line ends on " + q::to_string(written->value) + ", the check gives " +
                   q::to_string(*value);
        return "";
    }
    // A time (3:45) or a ratio (2 : 3) reads as more than its first number.
    const auto option = q::option_value(keyed, false);
    if (option && (option->unit.empty() || option->unit.front() != ':')) {
        if (!written || written->value != option->value)
            return "the last line does not end on the keyed option's number \"" + keyed + "\"";
    } else if (last.find(keyed) == std::string::npos) {
        return "the last line does not name the keyed option \"" + keyed + "\"";
    }
    return "";
}

q::Question question(const char* check, std::vector<std::string> options, int right, std::vector<std::string> help) {
    q::Question item;
    item.check = check;
    for (std::size_t k = 0; k < 4; ++k) item.options[k] = options[k];
    item.right = right;
    item.help = std::move(help);
    return item;
}

} // namespace

TEST(QuestionSolutions, EveryReviewOnlyHelpEndsOnTheKeyedAnswer) {
    int exams = 0;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        if (app::exam_row(exam).help_mode != app::HelpShown::ReviewOnly) continue;
        const q::Exam* content = q::exam_content(exam);
        ASSERT_TRUE(content) << "exam " << exam << " has no question file";
        ++exams;
        for (const q::Question& item : content->questions) {
            const std::string fault = solution_fault(item);
            EXPECT_EQ(fault, "") << q::where(exam, item.number, item.line) << fault;
        }
    }
    EXPECT_EQ(exams, 5);
}

TEST(QuestionSolutions, ASolutionThatMissesItsAnswerIsFound) {
    struct Case {
        q::Question item;
        bool sound;
    } cases[] = {
        {question("3 × 4", {"7", "12", "34", "1"}, 2, {"3 × 4 = 12"}), true},
        {question("3 × 4", {"7", "12", "34", "1"}, 2, {"3 × 4 = 13"}), false},
        {question("3 × 4", {"7", "12", "34", "1"}, 2, {"نضرب العددين."}), false},
        // The answer must be on the last line, not only on an earlier one.
        {question("3 × 4", {"7", "12", "34", "1"}, 2, {"3 × 4 = 12", "ثم نضيف 1"}), false},
        {question("3/8 × 4", {"12/32 كغ", "1 1/2 كغ", "7/8 كغ", "2 كغ"}, 2, {"12/8 = 1 4/8 = 1 1/2"}), true},
        {question("3/8 × 4", {"12/32 كغ", "1 1/2 كغ", "7/8 كغ", "2 كغ"}, 2, {"3/8 × 4 = 1/2"}), false},
        {question("5 − 1.5", {"3.5 م", "4.5 م", "6.5 م", "2 م"}, 1, {"5 − 1.5 = 3.5 م."}), true},
        {question("", {"حادة", "قائمة", "منفرجة", "مستقيمة"}, 2, {"فهي زاوية قائمة."}), true},
        {question("", {"حادة", "قائمة", "منفرجة", "مستقيمة"}, 2, {"فهي زاوية حادة."}), false},
        {question("", {"3:45", "9:15", "4:45", "3:09"}, 1, {"فالوقت 3:45"}), true},
        {question("", {"3:45", "9:15", "4:45", "3:09"}, 1, {"فالوقت 4:45"}), false},
        {question("", {"0.6", "0.85", "0.09", "0.799"}, 2, {"إذن الأكبر 0.85"}), true},
        {question("", {"0.6", "0.85", "0.09", "0.799"}, 2, {"إذن الأكبر 0.799"}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(solution_fault(c.item).empty(), c.sound) << c.item.help.back() << ": " << solution_fault(c.item);
}
