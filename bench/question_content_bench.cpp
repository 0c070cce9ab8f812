// Reading the embedded question files, as the app does once at start-up.
#include <benchmark/benchmark.h>

#include "artwork/question_content.h"

namespace {

void BM_ParseAllQuestionFiles(benchmark::State& state) {
    int questions = 0;
    for (auto _ : state) {
        questions = 0;
        for (int exam = 1; exam <= 10; ++exam) {
            const auto parsed = artwork::questions::parse_exam(exam, artwork::questions::embedded_file(exam));
            questions += static_cast<int>(parsed.exam.questions.size());
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.counters["questions"] = questions;
}
BENCHMARK(BM_ParseAllQuestionFiles)->Unit(benchmark::kMicrosecond);

} // namespace
