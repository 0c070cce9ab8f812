#include "shell/state.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace app {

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

void State::clear_chosen_options() {
    for (auto& exam : exams.chosen)
        for (auto& question : exam)
            for (double& flag : question) flag = 0;
}

std::string chosen_name(int exam, int q, int k) {
    const std::string L(1, question_letter(q));
    const std::string d = std::to_string(k);
    switch (exam) {
    case 1: return "Pus" + L + d;
    case 2: return "Pus" + L + L + d;
    case 3: return "Pus" + L + L + L + d;
    case 4: return q == 9 ? "Pus_ii" + d : "Pus" + L + "i" + d;
    case 5: return "Pusitem" + L + d;
    default: return "Pus" + std::string(static_cast<std::size_t>(exam - 5), question_letter(q)) + "_" + d;
    }
}

std::string correct_name(int exam, int q) {
    static const char* prefix[kExams] = {"correct",   "correctb",  "correctc",  "correctd",  "correctu",
                                         "correct6_", "correct7_", "correct8_", "correct9_", "correct10_"};
    return prefix[exam - 1] + std::to_string(q);
}

std::string mark_name(int exam, int q) {
    static const char* prefix[kExams] = {"MarkQ",   "MarkQr",  "MarkQt",  "MarkQa",  "MarkQu",
                                         "MarkQ6_", "MarkQ7_", "MarkQ8_", "MarkQ9_", "MarkQ10_"};
    return prefix[exam - 1] + std::to_string(q);
}

std::string copy_name(int exam, int q) {
    static const char* prefix[kExams] = {"", "varQr", "varQn", "varQm", "varQu", "", "", "", "", ""};
    const std::string p = prefix[exam - 1];
    return p.empty() ? std::string{} : p + std::to_string(q);
}

std::string submitted_name(int exam) {
    static const char* names[kExams] = {"Loc", "Locb", "Locc", "Locd", "Locu", "Loc6", "Loc7", "Loc8", "Loc9", "Loc10"};
    return names[exam - 1];
}

std::string total_name(int exam) {
    static const char* names[kExams] = {"TotlExam",  "TotlExam1", "TotlExam2", "TotlExam4", "TotlExam5",
                                        "TotlExam6", "TotlExam7", "TotlExam8", "TotlExam9", "TotlExam10"};
    return names[exam - 1];
}

const char* counter_name(int exam) {
    static const char* names[kExams] = {"i", "h", "l", "p", "d", "f", "g", "s", "t", "e"};
    return names[exam - 1];
}

namespace {

enum class Kind { LogTxt, VarTxt1, VarTxt2, LastPosition, DispMins, DispSecs, Counter, Chosen, Correct, Mark, Copy, Submitted, Total };

struct Slot {
    Kind kind;
    int exam = 0; // 0-based
    int q = 0;    // 0-based
    int k = 0;    // 0-based
};

struct NameTable {
    std::unordered_map<std::string, Slot> slots;
    std::vector<std::string> order;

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
        for (int e = 1; e <= kExams; ++e) {
            add(counter_name(e), {Kind::Counter, e - 1});
            for (int q = 1; q <= kQuestions; ++q) {
                for (int k = 1; k <= kOptions; ++k) add(chosen_name(e, q, k), {Kind::Chosen, e - 1, q - 1, k - 1});
                add(correct_name(e, q), {Kind::Correct, e - 1, q - 1});
                add(mark_name(e, q), {Kind::Mark, e - 1, q - 1});
                if (auto c = copy_name(e, q); !c.empty()) add(c, {Kind::Copy, e - 1, q - 1});
            }
            add(submitted_name(e), {Kind::Submitted, e - 1});
            add(total_name(e), {Kind::Total, e - 1});
        }
    }
};

const NameTable& table() {
    static const NameTable t;
    return t;
}

} // namespace

const std::vector<std::string>& all_field_names() { return table().order; }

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

double* State::required_slot(std::string_view name, std::string_view owner) {
    double* slot = number_slot(name);
    if (!slot) {
        std::fprintf(stderr, "%.*s: '%.*s' is not a numeric field of AppRoot\n", static_cast<int>(owner.size()),
                     owner.data(), static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return slot;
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
        if (auto* d = std::get_if<double>(&v)) counters[static_cast<std::size_t>(s.exam)] = static_cast<std::int32_t>(*d);
        return true;
    default:
        if (auto* d = std::get_if<double>(&v)) {
            *number_slot(name) = *d;
            return true;
        }
        return false;
    }
}

} // namespace app
