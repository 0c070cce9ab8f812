// The app's own exam screen, signed in and with a question open, drawn as the
// window draws it every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "harness/app_harness.h"
#include "platform/painter.h"

namespace {

std::unique_ptr<testing_support::AppHarness> exam_screen() {
    auto h = std::make_unique<testing_support::AppHarness>();
    h->launch();
    h->tap("login_mc");
    h->type("msgLogin/txt_name", "سارة");
    h->type("msgLogin/txt_tech", "عمر");
    h->tap("msgLogin/btnLogin");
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

} // namespace
