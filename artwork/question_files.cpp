// The embedded question files, parsed once. The build refuses a file that does
// not parse or fails its checks (tools/check_questions.cpp), so every exam's
// content is here when the app runs.
#include <cstdio>

#include "artwork/question_content.h"
#include "exams/exam_row.h"

namespace artwork::questions {

const Exam* exam_content(int exam) {
    struct All {
        std::array<std::optional<Exam>, app::kExams> exams;
        All() {
            for (int n = 1; n <= app::kExams; ++n) {
                Parsed p = parse_exam(n, embedded_file(n));
                if (p.ok())
                    exams[static_cast<std::size_t>(n - 1)] = std::move(p.exam);
                else
                    std::fprintf(stderr, "question file: %s\n", p.error.c_str());
            }
        }
    };
    static const All all;
    if (exam < 1 || exam > app::kExams) return nullptr;
    const auto& e = all.exams[static_cast<std::size_t>(exam - 1)];
    return e ? &*e : nullptr;
}

} // namespace artwork::questions
