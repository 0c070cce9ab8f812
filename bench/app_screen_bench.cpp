// The app's own exam screen, signed in and with a question open, drawn as the
// window draws it every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/memory.h"
#include "harness/app_harness.h"
#include "platform/painter.h"

namespace {

std::unique_ptr<testing_support::AppHarness> exam_screen() {
    auto h = std::make_unique<testing_support::AppHarness>();
    h->launch();
    h->sign_in("سارة", "عمر");
    h->tap("btn1");
    h->frames(5);
    return h;
}

void BM_DrawExamScreen(benchmark::State& state) {
    auto h = exam_screen();
    plat::Painter painter(h->rt.looks);
    plat::Bitmap out(1280, 768);
    for (auto _ : state) {
        h->frames(1); // the countdown moves on
        painter.paint(h->app.root(), out);
        benchmark::DoNotOptimize(out.pixels.data());
    }
    state.counters["position"] = h->position();
}
BENCHMARK(BM_DrawExamScreen)->Unit(benchmark::kMillisecond);

// The same full frame on a 1920x1080 screen: the scene drawn at its resolution
// into the 1800x1080 viewport.
void BM_DrawExamScreenAt1920x1080(benchmark::State& state) {
    auto h = exam_screen();
    plat::Painter painter(h->rt.looks);
    plat::Bitmap out(1800, 1080);
    for (auto _ : state) {
        h->frames(1);
        painter.paint(h->app.root(), out, 1080.0 / 768);
        benchmark::DoNotOptimize(out.pixels.data());
    }
}
BENCHMARK(BM_DrawExamScreenAt1920x1080)->Unit(benchmark::kMillisecond);

// A frame of the window where only the countdown's clock and bar changed: the
// painter redraws their areas alone.
void BM_ExamScreenClockAndBarFrame(benchmark::State& state) {
    auto h = exam_screen();
    plat::Painter painter(h->rt.looks);
    plat::Bitmap out(1280, 768);
    painter.repaint(h->rt.stage, out);
    plat::Item* clock = h->item("TimeExam1/timerDisplay");
    plat::Item* bar = h->item("TimeExam1/bar_mc");
    if (!clock || !bar) {
        state.SkipWithError("no countdown on the exam screen");
        return;
    }
    int left = 1799;
    double pixels = 0;
    for (auto _ : state) {
        left = left > 1 ? left - 1 : 1799;
        clock->set_text((left / 60 < 10 ? "0" : "") + std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
                        std::to_string(left % 60));
        bar->set_scale_x(left / 1800.0);
        for (const plat::PixelBox& b : painter.repaint(h->rt.stage, out)) pixels += static_cast<double>(b.w) * b.h;
        benchmark::DoNotOptimize(out.pixels.data());
    }
    state.counters["redrawn_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExamScreenClockAndBarFrame)->Unit(benchmark::kMillisecond);

// A whole 30-minute exam with the countdown running to its end and the screen
// drawn once a second: what the process's memory grows by over it.
void BM_ThirtyMinuteExamMemory(benchmark::State& state) {
    for (auto _ : state) {
        auto h = exam_screen();
        plat::Painter painter(h->rt.looks);
        plat::Bitmap out(1280, 768);
        painter.paint(h->app.root(), out);
        const double before = bench_support::resident_mb();
        for (int second = 0; second < 1800; ++second) {
            h->advance_ms(1000);
            painter.paint(h->app.root(), out);
        }
        state.counters["growth_MB"] = bench_support::resident_mb() - before;
        state.counters["text_cache_MB"] = static_cast<double>(painter.text_cache().bytes) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_ThirtyMinuteExamMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
