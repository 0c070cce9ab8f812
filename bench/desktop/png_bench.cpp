// Encoding the saved picture: exam 1's screen as the save paints it, into a
// PNG in memory, in one band and in bands on several threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/png_file.h"
#include "harness/app_harness.h"
#include "platform/painter.h"

namespace {

// The picture the benchmarks encode: exam 1's screen after signing in.
void open_exam_screen(testing_support::AppHarness& h) {
    h.launch();
    h.sign_in("سارة", "عمر");
    h.tap("btn1");
    h.frames(5);
}

plat::Bitmap report_picture() {
    testing_support::AppHarness h;
    open_exam_screen(h);
    return h.draw();
}

void BM_EncodePicture(benchmark::State& state) {
    const plat::Bitmap picture = report_picture();
    desktop::BandHelpers helpers;
    std::size_t bytes = 0;
    for (auto _ : state) {
        char* data = nullptr;
        std::size_t size = 0;
        std::FILE* f = open_memstream(&data, &size);
        desktop::write_png(picture, f, &helpers, static_cast<int>(state.range(0)));
        std::fclose(f);
        bytes = size;
        std::free(data);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
// 0: as the gallery writes it (bands chosen by size and cores); 1: one band on one thread.
BENCHMARK(BM_EncodePicture)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The save's own path: the report painted band by band as it is encoded (the
// argument: rows per band, 0 the usual), and painting alone, whole and in bands.
void BM_EncodePaintedPicture(benchmark::State& state) {
    testing_support::AppHarness h;
    open_exam_screen(h);
    plat::Painter painter(h.rt.looks);
    const plat::PictureRows rows{1280, 768, [&](int first_row, const plat::PixelTarget& band) {
                                     painter.paint_rows(h.app.root(), band, first_row, plat::PaintOptions{.pointer_marks = false});
                                 }};
    desktop::BandHelpers helpers;
    std::vector<unsigned char> png;
    for (auto _ : state) desktop::encode_png(rows, png, &helpers, static_cast<int>(state.range(0)));
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_EncodePaintedPicture)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond);

// The check of a finished file before it is named: its CRCs, and its image
// data inflated with the Adler-32 checked.
void BM_CheckEncodedPicture(benchmark::State& state) {
    const plat::Bitmap picture = report_picture();
    desktop::BandHelpers helpers;
    std::vector<unsigned char> png;
    desktop::encode_png(picture, png, &helpers);
    for (auto _ : state) benchmark::DoNotOptimize(desktop::check_png(png));
}
BENCHMARK(BM_CheckEncodedPicture)->Unit(benchmark::kMillisecond);

void BM_PaintPictureInBands(benchmark::State& state) {
    testing_support::AppHarness h;
    open_exam_screen(h);
    plat::Painter painter(h.rt.looks);
    const int rows = static_cast<int>(state.range(0));
    plat::Bitmap band(1280, rows);
    for (auto _ : state)
        for (int y = 0; y < 768; y += rows)
            painter.paint_rows(h.app.root(), plat::PixelTarget::of(band), y, plat::PaintOptions{.pointer_marks = false});
}
BENCHMARK(BM_PaintPictureInBands)->Arg(768)->Arg(64)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace
