#pragma once
// The questions of the exams as data: one text file per exam
// (artwork/questions/examNN.txt, its line format described at the top of each
// file), embedded into the binary when it is built and parsed on first use.
// Nothing is read from disk while the app runs.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace artwork::questions {

inline constexpr int kQuestions = 25;
inline constexpr int kOptions = 4;

// A picture drawn beside the question text: its kind ("rect", "clock" ...) and
// its arguments, as written.
struct Figure {
    std::string kind;
    std::vector<std::string> args;
};

struct Question {
    int number = 0; // 1 to 25
    std::string text;
    std::array<std::string, kOptions> options;
    int right = 0;      // the option marked right, 1 to 4
    std::string check;  // a form the checker can compute, or empty
    std::string unit;   // the unit the right option carries after its number
    std::optional<Figure> figure;
    std::vector<std::string> help; // one entry per help line; empty where the question has none

    // Where each part stands in its file (1-based lines), for the messages.
    int line = 0;
    std::array<int, kOptions> option_lines{};
    int check_line = 0;
    int figure_line = 0;
    std::vector<int> help_lines; // one per help line
};

struct Exam {
    int exam = 0;
    std::string topic;
    std::vector<Question> questions; // 25, in order, when the file parsed
};

struct Parsed {
    Exam exam;
    std::string error; // "exam 3, question 7, line 41: ..."; empty when the file parsed
    bool ok() const { return error.empty(); }
};

// Reads one exam's file. The first fault stops the reading and is reported
// with the exam, the question (0 before the first) and the line.
Parsed parse_exam(int exam, std::string_view text);

// The text of exam 1 to kExams as embedded at build time; empty for another
// number. The build embeds only files that parse and pass their checks, and
// one for every exam.
std::string_view embedded_file(int exam);

// The exam's content, parsed once; nullptr for a number outside 1 to kExams.
const Exam* exam_content(int exam);

// A text as the painter should get it: every run of digits and arithmetic
// (37 + 48, 3/4, 2 1/3, (5 + 3) × 2) is isolated left to right, so it reads in
// its written order inside an Arabic sentence.
std::string isolate_expressions(std::string_view text);

// The message prefix that names where a fault is.
std::string where(int exam, int question, int line);

} // namespace artwork::questions
