// The answer path: a tap on an option records the choice, its correctness and
// its mark, and the submission sums the marks into the total and the report.
// One iteration is 1,000 choose-and-submit cycles on exam 1's screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "harness/app_harness.h"

namespace {

void tap(plat::Item* item) {
    plat::EventInfo info;
    info.type = plat::Event::Tap;
    info.target = item;
    info.current = item;
    item->dispatch(info);
}

// Exam 1 with question 7 open, its zoom-in done.
std::unique_ptr<testing_support::AppHarness> open_question_7() {
    auto h = std::make_unique<testing_support::AppHarness>();
    h->launch();
    h->sign_in();
    h->tap("btn1");
    h->tap("bt7");
    h->advance_ms(150);
    return h;
}

void BM_ChooseAndSubmit(benchmark::State& state) {
    auto h = open_question_7();
    plat::Item* options[4];
    for (int k = 1; k <= 4; ++k) options[k - 1] = h->item("ex1_msg/g" + std::to_string(k));
    plat::Item* yes = h->item("EexamMsg/qYes");
    for (auto _ : state) {
        for (int cycle = 0; cycle < 1000; ++cycle) {
            tap(options[cycle % 4]);
            // A fresh attempt for the next cycle, without rebuilding the screen.
            h->app.state.exams.submitted[0] = 0;
            tap(yes);
        }
    }
    // The last cycle chose option 4 of question 7, which is not keyed.
    state.counters["marks_q7"] = h->app.state.exams.mark[0][6];
    state.counters["submitted"] = h->app.state.exams.submitted[0];
}
BENCHMARK(BM_ChooseAndSubmit)->Unit(benchmark::kMillisecond);

// The taps alone: 1,000 choices on one open page, no submission.
void BM_Choose(benchmark::State& state) {
    auto h = open_question_7();
    plat::Item* options[4];
    for (int k = 1; k <= 4; ++k) options[k - 1] = h->item("ex1_msg/g" + std::to_string(k));
    for (auto _ : state)
        for (int cycle = 0; cycle < 1000; ++cycle) tap(options[cycle % 4]);
    state.counters["chosen_q7"] = h->app.state.exams.chosen[0][6][3];
}
BENCHMARK(BM_Choose)->Unit(benchmark::kMillisecond);

} // namespace
