/*
 * Holds the start values of the exam records and gives access to every state field by its name. A
 * table built once from the exam rows maps a name to a Slot, a kind plus indices, and get, set and
 * number_slot each look up the slot and switch on its kind to reach the real member. The table
 * holds no values, so one table serves every State object.
 */
#include "shell/state.h"

#include <unordered_map>

namespace app {

// NaN marks a number not yet written; it equals nothing, so is_set is false for it. The totals
// need no loop, as a Value starts out with no value.
ExamRecords::ExamRecords() {
    for (int e = 0; e < kExams; ++e) {
        for (int q = 0; q < kQuestions; ++q) {
            for (int k = 0; k < kOptions; ++k) chosen[e][q][k] = kNaN;
            correct[e][q] = kNaN;
            mark[e][q] = kNaN;
            copy[e][q] = kNaN;
        }
        submitted[e] = kNaN;
    }
}

// Covers 10 exams × 25 questions × 4 options. Correct, mark and submitted entries keep what they
// had, NaN included.
void State::clear_chosen_options() {
    for (auto& exam : exams.chosen)
        for (auto& question : exam)
            for (double& flag : question) flag = 0;
}

namespace {

// A new kind needs a case in get, and also in set unless number_slot returns storage for it.
enum class Kind { LogTxt, VarTxt1, VarTxt2, LastPosition, DispMins, DispSecs, Counter, Chosen, Correct, Mark, Copy, Submitted, Total };

// Indices a kind does not use stay 0: a total uses only exam, a mark exam and q.
struct Slot {
    Kind kind;
    int exam = 0; // 0-based
    int q = 0;    // 0-based
    int k = 0;    // 0-based
};

struct NameTable {
    std::unordered_map<std::string, Slot> slots;
    std::vector<std::string> order;

    // The name is copied into order before it is moved into the map. For a repeated name, emplace
    // keeps the first slot while order lists it twice.
    void add(std::string name, Slot s) {
        order.push_back(name);
        slots.emplace(std::move(name), s);
    }

    NameTable() {
        add("Log_txt", {Kind::LogTxt});
        add("varTxt1", {Kind::VarTxt1});
        add("varTxt2", {Kind::VarTxt2});
        add("lastPosition", {Kind::LastPosition});
        add("dispMins", {Kind::DispMins});
        add("dispSecs", {Kind::DispSecs});
        for (const ExamRow& row : exam_rows()) {
            // Rows number exams from 1 and the arrays from 0, so exam 10 is stored at index 9.
            const int e = row.exam - 1;
            const ExamNames& names = exam_names(row.exam);
            add(row.counter, {Kind::Counter, e});
            for (int q = 0; q < kQuestions; ++q) {
                const QuestionNames& n = names.questions[static_cast<std::size_t>(q)];
                for (int k = 0; k < kOptions; ++k) add(n.chosen[static_cast<std::size_t>(k)], {Kind::Chosen, e, q, k});
                add(n.correct, {Kind::Correct, e, q});
                add(n.mark, {Kind::Mark, e, q});
                // An empty name means the question has no copy field, so none is registered.
                if (!n.copy.empty()) add(n.copy, {Kind::Copy, e, q});
            }
            add(row.submitted, {Kind::Submitted, e});
            add(row.total, {Kind::Total, e});
        }
    }
};

// Built on first use, so the exam rows are not read during static initialization.
const NameTable& table() {
    static const NameTable t;
    return t;
}

} // namespace

const std::vector<std::string>& all_field_names() { return table().order; }

// An unknown name gives nullopt, while a known field that is still unset gives a Value holding no
// value. The result is a copy, and counters are widened to double.
std::optional<Value> State::get(std::string_view name) const {
    auto it = table().slots.find(std::string(name));
    if (it == table().slots.end()) return std::nullopt;
    const Slot& s = it->second;
    switch (s.kind) {
    case Kind::LogTxt: return Value{Log_txt};
    case Kind::VarTxt1: return varTxt1;
    case Kind::VarTxt2: return varTxt2;
    case Kind::LastPosition: return Value{lastPosition};
    case Kind::DispMins: return dispMins;
    case Kind::DispSecs: return dispSecs;
    case Kind::Counter: return Value{static_cast<double>(counters[static_cast<std::size_t>(s.exam)])};
    case Kind::Chosen: return Value{exams.chosen[s.exam][s.q][s.k]};
    case Kind::Correct: return Value{exams.correct[s.exam][s.q]};
    case Kind::Mark: return Value{exams.mark[s.exam][s.q]};
    case Kind::Copy: return Value{exams.copy[s.exam][s.q]};
    case Kind::Submitted: return Value{exams.submitted[s.exam]};
    case Kind::Total: return exams.total[s.exam];
    }
    return std::nullopt;
}

// The pointer leads into this State object and lasts only as long as it does. Counters are 32-bit
// integers and the Value fields may hold text, so they give nullptr like an unknown name.
double* State::number_slot(std::string_view name) {
    auto it = table().slots.find(std::string(name));
    if (it == table().slots.end()) return nullptr;
    const Slot& s = it->second;
    switch (s.kind) {
    case Kind::LogTxt: return &Log_txt;
    case Kind::LastPosition: return &lastPosition;
    case Kind::Chosen: return &exams.chosen[s.exam][s.q][s.k];
    case Kind::Correct: return &exams.correct[s.exam][s.q];
    case Kind::Mark: return &exams.mark[s.exam][s.q];
    case Kind::Copy: return &exams.copy[s.exam][s.q];
    case Kind::Submitted: return &exams.submitted[s.exam];
    default: return nullptr;
    }
}

bool State::set(std::string_view name, const Value& v) {
    auto it = table().slots.find(std::string(name));
    if (it == table().slots.end()) return false;
    const Slot& s = it->second;
    switch (s.kind) {
    case Kind::VarTxt1: varTxt1 = v; return true;
    case Kind::VarTxt2: varTxt2 = v; return true;
    case Kind::DispMins: dispMins = v; return true;
    case Kind::DispSecs: dispSecs = v; return true;
    case Kind::Total: exams.total[s.exam] = v; return true;
    case Kind::Counter:
        // The fraction is dropped: 3.9 is stored as 3.
        if (auto* d = std::get_if<double>(&v)) counters[static_cast<std::size_t>(s.exam)] = static_cast<std::int32_t>(*d);
        return true;
    // The kinds that arrive here are exactly those for which number_slot returns storage, so its
    // result can be dereferenced. Anything but a number is refused and the field keeps its value.
    default:
        if (auto* d = std::get_if<double>(&v)) {
            *number_slot(name) = *d;
            return true;
        }
        return false;
    }
}

} // namespace app
