#include <benchmark/benchmark.h>

#include "bench/busy_screen.h"
#include "platform/gallery.h"
#include "platform/painter.h"
#include "platform/runtime.h"

namespace {

struct BusyScene {
    plat::HeadlessGallery backend;
    plat::Runtime rt{backend};
    plat::ItemPtr root;
    BusyScene() {
        bench_support::add_busy_looks(rt.looks);
        root = bench_support::make_busy_screen(rt.stage);
        // Answered questions have their markers dimmed, as on a real exam screen.
        for (int n = 1; n <= 25; n += 2) root->find("mk" + std::to_string(n))->set_alpha(0.4);
        root->find("dialog")->set_alpha(0.9);
    }
};

// A full frame of the busy screen, as the window and the saved picture draw it.
void BM_DrawBusyScreen(benchmark::State& state) {
    BusyScene s;
    plat::Painter painter(s.rt.looks);
    plat::Bitmap out(1280, 768);
    painter.paint(*s.root, out);
    for (auto _ : state) {
        painter.paint(*s.root, out);
        benchmark::DoNotOptimize(out.pixels.data());
    }
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

void BM_DrawBusyScreenAt1920x1080(benchmark::State& state) {
    BusyScene s;
    plat::Painter painter(s.rt.looks);
    plat::Bitmap out(1800, 1080);
    painter.paint(*s.root, out, 1080.0 / 768);
    for (auto _ : state) {
        painter.paint(*s.root, out, 1080.0 / 768);
        benchmark::DoNotOptimize(out.pixels.data());
    }
}
BENCHMARK(BM_DrawBusyScreenAt1920x1080)->Unit(benchmark::kMillisecond);

// The window's frame when only the busy screen's clock text and bar changed.
void BM_BusyScreenClockAndBar(benchmark::State& state) {
    BusyScene s;
    plat::Painter painter(s.rt.looks);
    plat::Bitmap out(1280, 768);
    painter.repaint(s.rt.stage, out);
    plat::Item* clock = s.root->find("clock");
    plat::Item* bar = s.root->find("bar");
    int left = 1800;
    for (auto _ : state) {
        left = left > 0 ? left - 1 : 1800;
        clock->set_text("الوقت المتبقي " + std::to_string(left / 60) + ":" + std::to_string(left % 60));
        bar->set_scale_x(left / 1800.0);
        benchmark::DoNotOptimize(painter.repaint(s.rt.stage, out));
    }
}
BENCHMARK(BM_BusyScreenClockAndBar)->Unit(benchmark::kMillisecond);

// The same with a clock whose text changes every frame, as a running countdown does.
void BM_DrawBusyScreenTicking(benchmark::State& state) {
    BusyScene s;
    plat::Painter painter(s.rt.looks);
    plat::Bitmap out(1280, 768);
    plat::Item* clock = s.root->find("clock");
    int secs = 0;
    for (auto _ : state) {
        secs = (secs + 1) % 1800;
        clock->set_text("الوقت المتبقي " + std::to_string(secs / 60) + ":" + std::to_string(secs % 60));
        painter.paint(*s.root, out);
        benchmark::DoNotOptimize(out.pixels.data());
    }
}
BENCHMARK(BM_DrawBusyScreenTicking)->Unit(benchmark::kMillisecond);

// A field holding a pasted megabyte.
void BM_DrawHugeField(benchmark::State& state) {
    BusyScene s;
    plat::Painter painter(s.rt.looks);
    plat::Bitmap out(1280, 768);
    std::string huge;
    while (huge.size() < (1u << 20)) huge += "نص طويل جدا ";
    s.root->find("student")->set_text(huge);
    for (auto _ : state) {
        painter.paint(*s.root, out);
        benchmark::DoNotOptimize(out.pixels.data());
    }
}
BENCHMARK(BM_DrawHugeField)->Unit(benchmark::kMillisecond);

// A tap: hit test, press, release and one handler.
void BM_TapPath(benchmark::State& state) {
    BusyScene s;
    plat::Item* btn = s.root->find("btn13");
    int taps = 0;
    btn->wire(plat::Event::Tap, "count", [&](const plat::EventInfo&) { ++taps; });
    double x, y;
    btn->centre_in_root(x, y);
    for (auto _ : state) {
        s.rt.stage.pointer_down(x, y);
        s.rt.stage.pointer_up(x, y);
    }
    benchmark::DoNotOptimize(taps);
}
BENCHMARK(BM_TapPath);

void BM_HitTest(benchmark::State& state) {
    BusyScene s;
    double x, y;
    s.root->find("btn13")->centre_in_root(x, y);
    for (auto _ : state) benchmark::DoNotOptimize(s.rt.stage.hit_test(x, y));
}
BENCHMARK(BM_HitTest);

} // namespace

BENCHMARK_MAIN();
