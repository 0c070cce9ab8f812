#pragma once
// Every state field of the app, as plain data, with one name table that maps each
// field's own name (Log_txt, Pusa1, correctb7, TotlExam4 ...) to its slot. The
// exam records are tables indexed by exam, question and option; their names are
// built from each exam's naming rule.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

constexpr int kExams = 10;
constexpr int kQuestions = 25;
constexpr int kOptions = 4;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An untyped field: no value, a number or a text.
using Value = std::variant<std::monostate, double, std::string>;

inline bool is_set(double flag) { return flag == 1.0; }

// The question letter: a for question 1 ... y for question 25.
inline char question_letter(int q) { return static_cast<char>('a' + q - 1); }

struct ExamRecords {
    // [exam 0..9][question 0..24][option 0..3]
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

    // clearChosenOptions: the 1,000 chosen-option flags to 0, nothing else.
    void clear_chosen_options();

    // Access by the field's own name. Reading an unknown name gives nothing.
    std::optional<Value> get(std::string_view name) const;
    bool set(std::string_view name, const Value& v);
    // A numeric field's storage, for code that resolves names once (nullptr when
    // the name is not a numeric field).
    double* number_slot(std::string_view name);
    // The same for a name the app's own tables must get right: a name that is
    // not a numeric field stops the app at start-up, naming `owner`.
    double* required_slot(std::string_view name, std::string_view owner);
};

// The names of the exam records, built from each exam's rule (exam 1 to 10,
// question 1 to 25, option 1 to 4).
std::string chosen_name(int exam, int q, int k);
std::string correct_name(int exam, int q);
std::string mark_name(int exam, int q);
std::string copy_name(int exam, int q); // empty where the exam has none
std::string submitted_name(int exam);
std::string total_name(int exam);
const char* counter_name(int exam);

// Every field name the table knows, in a fixed order.
const std::vector<std::string>& all_field_names();

} // namespace app
