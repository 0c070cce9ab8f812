// Hundreds of virtual hours of use, painted as the window paints: one exam
// after another is opened, a question looked at, the countdown run for ten
// minutes, submitted, the report saved through the save dialog and once more
// through the PNG writer, and left, while the music loops and the window's
// painter redraws once a virtual second. The heap is read every ten virtual
// hours; it must level off.
//
// The pictures go to a gallery that paints each band by band, as the desktop's
// does, and keeps nothing: the headless driver's own gallery keeps every
// picture it is handed (for the tests to look at), which would grow the heap
// by each picture and its bookkeeping.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assembly/app_timeline.h"
#include "desktop/png_file.h"
#include "exams/exam_row.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "shell/app_root.h"
#include "shell/positions.h"

namespace {

double heap_mb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

class DroppingGallery : public plat::GalleryBackend {
public:
    using GalleryBackend::store;
    void store(plat::Bitmap, Done done) override { done(true, {}); }
    void store(const plat::PictureRows& picture, Done done) override {
        std::vector<unsigned char> png;
        desktop::encode_png(picture, png, &m_helpers);
        done(!png.empty(), {});
    }

private:
    desktop::BandHelpers m_helpers;
};

struct Session {
    DroppingGallery gallery;
    plat::Runtime rt{gallery};
    app::AppRoot app{rt};
    plat::Painter window{rt.looks, rt.paint_caches};
    plat::Bitmap frame{1280, 768};

    Session() { app::assemble_timeline(app); }
    void tap(std::string_view path) {
        if (plat::Item* target = app.item(path)) {
            double x = 0, y = 0;
            target->centre_in_root(x, y);
            rt.stage.pointer_down(x, y);
            rt.stage.pointer_up(x, y);
        }
    }
    // The window's painter brings its picture up to date once a second.
    void wait_ms(double ms) {
        for (double t = 0; t < ms; t += 1000) {
            rt.loop.advance_ms(1000);
            window.repaint(rt.stage, frame);
        }
    }
    void exam(int number) {
        const app::ExamRow& row = app::exam_row(number);
        if (row.menu.page > 1) tap("btn_next");
        tap("btn" + std::to_string(number));
        wait_ms(2000);
        tap(std::string(row.grid) + "1");
        wait_ms(1000);
        tap(std::string(row.clip_instance) + "/" + row.close_button);
        wait_ms(10 * 60'000);
        tap(row.submit_button);
        tap("EexamMsg/qYes");
        wait_ms(5000);
        tap("printReport");
        wait_ms(1000);
        tap("save_image/q_Yes");
        wait_ms(55'000);
        tap(row.home_button);
        tap("homeMsg/quite_Yes");
        wait_ms(9 * 60'000);
    }
};

// The argument: virtual hours.
void BM_PaintedSoakWithSaves(benchmark::State& state) {
    const double hours = static_cast<double>(state.range(0));
    for (auto _ : state) {
        Session s;
        s.app.launch();
        for (int i = 0; i < 200 && s.app.root().frame() != app::pos::kHome; ++i) s.rt.loop.run_frames(1);
        s.tap("login_mc");
        s.tap("msgLogin/txt_name");
        s.rt.stage.type_text("سارة");
        s.tap("msgLogin/txt_tech");
        s.rt.stage.type_text("عمر");
        s.tap("msgLogin/btnLogin");
        double at_10 = 0, low = 1e9, high = 0, next = 10;
        for (int n = 0; s.rt.loop.now_ms() < hours * 3'600'000; ++n) {
            s.exam(n % app::kExams + 1);
            const double h = s.rt.loop.now_ms() / 3'600'000;
            if (h < next) continue;
            next += 10;
            const double mb = heap_mb();
            if (at_10 == 0) at_10 = mb;
            low = std::min(low, mb);
            high = std::max(high, mb);
        }
        state.counters["heap_at_10h_MB"] = at_10;
        state.counters["heap_end_MB"] = heap_mb();
        state.counters["heap_range_after_10h_MB"] = high - low;
        state.counters["text_cache_MB"] = static_cast<double>(s.window.text_cache().bytes) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_PaintedSoakWithSaves)->Arg(400)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
