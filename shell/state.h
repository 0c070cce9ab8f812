#pragma once
// Every state field of the app, as plain data. The exam records are tables
// indexed by exam, question and option, which the app reads and writes by index.
// One name table, built from the exam rows, maps each field's own name (Log_txt,
// a chosen-option flag, a mark, a total ...) to its slot, for tests and traces.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exams/exam_row.h"

namespace app {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An untyped field: no value, a number or a text.
using Value = std::variant<std::monostate, double, std::string>;

inline bool is_set(double flag) { return flag == 1.0; }

// One exam's part of the records, by reference: what its question clip and its
// screen may read and write, and nothing of the other exams'.
struct ExamRecord {
    double (&chosen)[kQuestions][kOptions];
    double (&correct)[kQuestions];
    double (&mark)[kQuestions];
    double (&copy)[kQuestions]; // written, never read (exams 2 to 5 only)
    double& submitted;
    Value& total;
    std::int32_t& counter; // the screen entry's loop counter
};

struct ExamRecords {
    // [exam 0..kExams-1][question 0..24][option 0..3]
    double chosen[kExams][kQuestions][kOptions];
    double correct[kExams][kQuestions];
    double mark[kExams][kQuestions];
    double copy[kExams][kQuestions]; // written, never read (exams 2 to 5 only)
    double submitted[kExams];
    Value total[kExams];
    ExamRecords();
};

struct State {
    // Sign-in.
    double Log_txt = kNaN;
    Value varTxt1;
    Value varTxt2;
    // Music.
    double lastPosition = kNaN;
    // Countdown, one pair for all screens.
    Value dispMins;
    Value dispSecs;
    // The exam screens' loop counters: i h l p d f g s t e for exams 1 to 10.
    std::array<std::int32_t, kExams> counters{};
    ExamRecords exams;

    // Exam 1 to kExams's part of the records.
    ExamRecord record(int exam) {
        const auto e = static_cast<std::size_t>(exam - 1);
        return {exams.chosen[e], exams.correct[e], exams.mark[e], exams.copy[e],
                exams.submitted[e], exams.total[e], counters.at(e)};
    }

    // clearChosenOptions: the 1,000 chosen-option flags to 0, nothing else.
    void clear_chosen_options();

    // Access by the field's own name. Reading an unknown name gives nothing.
    std::optional<Value> get(std::string_view name) const;
    bool set(std::string_view name, const Value& v);
    // A numeric field's storage (nullptr when the name is not a numeric field).
    double* number_slot(std::string_view name);
};

// Every field name the table knows, in a fixed order.
const std::vector<std::string>& all_field_names();

} // namespace app
