// Checks the question files before they are embedded into the app: each of the
// ten exams has exactly one file (examNN.txt), and every file parses and passes
// the checks against its exam's row (the answer key and the help set). Prints
// every fault, naming its exam, question and line, and exits with 1 when there
// is one, so the build stops on a broken file.
//   check-questions <dir>/exam01.txt ... <dir>/exam10.txt
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "artwork/question_check.h"
#include "artwork/question_content.h"
#include "exams/exam_row.h"

namespace {

namespace q = artwork::questions;

// The exam a file is for, from its name "examNN.txt"; 0 where the name is not
// of that form.
int exam_of(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() != 10 || name.rfind("exam", 0) != 0 || name.substr(6) != ".txt") return 0;
    const char a = name[4], b = name[5];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

q::ExamFacts facts_of(int exam) {
    q::ExamFacts f;
    const app::ExamRow& row = app::exam_row(exam);
    for (std::size_t i = 0; i < q::kQuestions; ++i) {
        f.key[i] = row.key[i];
        f.help[i] = app::exam_names(exam).questions[i].help.has_value();
    }
    f.hints = row.help_mode == app::HelpShown::Always;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> faults;
    std::vector<std::string> seen(app::kExams + 1);
    for (int i = 1; i < argc; ++i) {
        const std::string path = argv[i];
        const int exam = exam_of(path);
        if (exam < 1 || exam > app::kExams) {
            faults.push_back(path + ": not a question file of an exam (exam01.txt to exam" +
                             std::to_string(app::kExams) + ".txt)");
            continue;
        }
        if (!seen[static_cast<std::size_t>(exam)].empty()) {
            faults.push_back(path + ": a second file for exam " + std::to_string(exam));
            continue;
        }
        seen[static_cast<std::size_t>(exam)] = path;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            faults.push_back(path + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const q::Parsed parsed = q::parse_exam(exam, text.str());
        if (!parsed.ok()) {
            faults.push_back(path + ": " + parsed.error);
            continue;
        }
        for (const std::string& f : q::check_exam(parsed.exam, facts_of(exam))) faults.push_back(path + ": " + f);
    }
    for (int exam = 1; exam <= app::kExams; ++exam)
        if (seen[static_cast<std::size_t>(exam)].empty())
            faults.push_back("exam " + std::to_string(exam) + " has no question file (exam" + (exam < 10 ? "0" : "") +
                             std::to_string(exam) + ".txt)");
    for (const std::string& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
    return faults.empty() ? 0 : 1;
}
