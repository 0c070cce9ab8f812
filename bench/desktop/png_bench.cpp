// Encoding the saved picture: the exam 1 report as the save paints it, into a
// PNG in memory, in one band and in bands on several threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/png_file.h"
#include "harness/app_harness.h"

namespace {

plat::Bitmap report_picture() {
    testing_support::AppHarness h;
    h.launch();
    h.sign_in("سارة", "عمر");
    h.tap("btn1");
    h.frames(5);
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

} // namespace
