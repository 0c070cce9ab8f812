// Reading the embedded question files, as the app does once at start-up.
#include <benchmark/benchmark.h>

#include "artwork/question_content.h"
#include "artwork/question_layout.h"
#include "exams/exam_row.h"

namespace {

void BM_ParseAllQuestionFiles(benchmark::State& state) {
    int questions = 0;
    for (auto _ : state) {
        questions = 0;
        for (int exam = 1; exam <= app::kExams; ++exam) {
            const auto parsed = artwork::questions::parse_exam(exam, artwork::questions::embedded_file(exam));
            questions += static_cast<int>(parsed.exam.questions.size());
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.counters["questions"] = questions;
}
BENCHMARK(BM_ParseAllQuestionFiles)->Unit(benchmark::kMicrosecond);

// The texts every page of every exam is built with, made ready for the painter.
void BM_PageTextsOfAllExams(benchmark::State& state) {
    namespace layout = artwork::question;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int exam = 1; exam <= app::kExams; ++exam)
            for (int q = 1; q <= 25; ++q) {
                bytes += layout::question_text(exam, q).size() + layout::help_text(exam, q).size();
                for (int k = 1; k <= 4; ++k) bytes += layout::option_text(exam, q, k).size();
            }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PageTextsOfAllExams)->Unit(benchmark::kMicrosecond);

} // namespace
