// The same drawing work done by plain cairo and pango calls, the most direct
// way (every text laid out again each frame with one reused layout), for
// figures beside the painter's in the same run. Not part of the app.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <string>
#include <tuple>

#include "bench/memory.h"

namespace {

// Paints an exam screen in a 1280 by 768 scene through one cairo surface and context, one Pango
// layout and one font, all owned here and shared by every call. round_rect and ellipse only leave
// a path for the caller to colour and fill, while panel and text paint at once. busy_screen draws
// a whole frame; clock_and_bar_only redraws two areas of it, so a whole frame must be on the
// surface first. Both apply the scale for their own duration, which lets the helpers work in scene
// units. The benchmarks time these two, and the last one also reports memory growth.
struct Plain {
    int width, height;
    double scale;
    // Members are initialised in the order declared here, so the surface must follow width and
    // height, the context the surface, and the layout the context.
    cairo_surface_t* surface;
    cairo_t* cr;
    PangoLayout* layout;
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Arabic, DejaVu Sans");

    explicit Plain(double s = 1)
        : width(static_cast<int>(1280 * s)), height(static_cast<int>(768 * s)), scale(s),
          surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface)),
          layout(pango_cairo_create_layout(cr)) {
        pango_layout_set_auto_dir(layout, TRUE);
        // Lines break between words, and inside a word only when it is wider than the layout by
        // itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    ~Plain() {
        g_object_unref(layout);
        pango_font_description_free(font);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    void rgba(double r, double g, double b, double a = 1) { cairo_set_source_rgba(cr, r, g, b, a); }
    void round_rect(double x, double y, double w, double h, double r) {
        // Text leaves a current point behind, and cairo_arc would draw a line from it to the first
        // corner. The arcs run clockwise from the top right, and cairo joins them with the
        // straight sides.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    void ellipse(double x, double y, double w, double h) {
        cairo_save(cr);
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring undoes the stretched unit circle's transform but keeps the path, which is not
        // part of the saved state.
        cairo_restore(cr);
    }
    void panel(double x, double y, double w, double h, double r, double line) {
        round_rect(x, y, w, h, r);
        rgba(1, 1, 1);
        // Keeps the path for the outline, which is centred on the edge: half of the line width
        // falls outside the given rectangle.
        cairo_fill_preserve(cr);
        rgba(0.2, 0.3, 0.5);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
    }
    void text(const std::string& s, double x, double y, double w, double h, double size, bool bold,
              PangoAlignment align = PANGO_ALIGN_CENTER) {
        // Font, width and alignment are set on each call because the shared layout still holds
        // those of the previous text.
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_alignment(layout, align);
        pango_layout_set_text(layout, s.data(), static_cast<int>(s.size()));
        int lw, lh;
        pango_layout_get_size(layout, &lw, &lh);
        // Centres the laid-out lines vertically, with lh converted from Pango units: 30 high in a
        // box of 56 starts 13 below y. Text taller than the box starts above it.
        cairo_move_to(cr, x, y + (h - lh / double(PANGO_SCALE)) / 2);
        pango_cairo_show_layout(cr, layout);
    }

    // The busy exam-like screen of bench/busy_screen.h.
    void busy_screen(const std::string& clock) {
        // Paired with the restore at the end; without it the scale would build up from frame to
        // frame, 1.40625 becoming about 1.98 on the second.
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        rgba(0.93, 0.95, 0.98);
        cairo_paint(cr);
        panel(30, 96, 800, 640, 16, 2);
        rgba(0.1, 0.1, 0.1);
        text("ما هو الحرف الذي يأتي بعد الباء في الأبجدية العربية؟ اختر الإجابة الصحيحة من بين الخيارات التالية", 60, 120,
             740, 120, 26, true, PANGO_ALIGN_RIGHT);
        const char* options[] = {"التاء", "الثاء", "الجيم", "الحاء"};
        for (int k = 0; k < 4; ++k) {
            round_rect(80, 270.0 + 90 * k, 700, 70, 12);
            rgba(0.9, 0.93, 1);
            cairo_fill(cr);
            rgba(0.1, 0.1, 0.1);
            text(std::string("الخيار ") + std::to_string(k + 1) + ": " + options[k], 80, 270.0 + 90 * k, 700, 70, 22, false,
                 PANGO_ALIGN_RIGHT);
        }
        for (int n = 1; n <= 25; ++n) {
            // Numbers run from right to left, five to a row: 13 gives row 2, column 2, so x is
            // 1040, y is 290 and the cell spans 980 to 1044.
            const int row = (n - 1) / 5, col = (n - 1) % 5;
            const double x = 1200 - col * 80, y = 110.0 + row * 90;
            round_rect(x - 60, y, 64, 64, 8);
            rgba(0.2, 0.4, 0.7);
            cairo_fill(cr);
            rgba(1, 1, 1);
            text(std::to_string(n), x - 60, y, 64, 64, 24, true);
            ellipse(x - 62, y - 4, 14, 14);
            rgba(0.1, 0.7, 0.3, n % 2 ? 0.4 : 1);
            cairo_fill(cr);
            ellipse(x - 10, y + 44, 22, 22);
            rgba(0.1, 0.6, 0.2);
            cairo_fill(cr);
            rgba(1, 1, 1);
            text("✓", x - 10, y + 44, 22, 22, 14, false);
            rgba(0.1, 0.1, 0.1);
            text("سؤال", x - 60, y + 64, 64, 20, 26, true, PANGO_ALIGN_RIGHT);
        }
        clock_and_bar(clock, 0.72);
        for (auto [x, y, s] : {std::tuple{870.0, 620.0, "الطالب: أحمد علي"}, std::tuple{870.0, 670.0, "المعلم: سارة محمود"}}) {
            panel(x, y, 380, 44, 6, 1);
            rgba(0.1, 0.1, 0.1);
            text(s, x, y, 380, 44, 22, false, PANGO_ALIGN_RIGHT);
        }
        for (auto [x, y, s] : {std::tuple{30.0, 20.0, "تسليم"}, std::tuple{230.0, 20.0, "الرئيسية"}, std::tuple{420.0, 440.0, "نعم"},
                               std::tuple{680.0, 440.0, "لا"}}) {
            // The dialog is painted once, just before the first of its two buttons, so the 420
            // entry must stay ahead of the 680 one or the dialog would cover that button.
            // Comparing doubles exactly works because the values are these same literals.
            if (y == 440) {
                // The translucent dialog goes under its buttons.
                if (x == 420) {
                    // Fill and outline are drawn opaque into a group and blended once at 0.9;
                    // blended separately, the fill would show through the inner half of the
                    // outline. The text comes after the group and stays opaque.
                    cairo_push_group(cr);
                    panel(360, 234, 560, 300, 16, 2);
                    cairo_pop_group_to_source(cr);
                    cairo_paint_with_alpha(cr, 0.9);
                    rgba(0.1, 0.1, 0.1);
                    text("هل تريد تسليم الاختبار الآن؟ لن تتمكن من تغيير إجاباتك بعد التسليم", 390, 260, 500, 140, 26, true,
                         PANGO_ALIGN_RIGHT);
                }
            }
            round_rect(x, y, 180, 60, 14);
            rgba(0.95, 0.6, 0.1);
            cairo_fill(cr);
            rgba(0.1, 0.1, 0.1);
            text(s, x, y, 180, 60, 24, true);
        }
        cairo_restore(cr);
        // Completes pending drawing before the benchmarks take the pixel pointer directly.
        cairo_surface_flush(surface);
    }

    // Expects the scale to be set already and a fraction from 0 to 1; 0.72 fills 273.6 of the
    // bar's 380 units.
    void clock_and_bar(const std::string& clock, double fraction) {
        panel(870, 20, 300, 56, 6, 1);
        rgba(0.1, 0.1, 0.1);
        text(clock, 870, 20, 300, 56, 22, false, PANGO_ALIGN_RIGHT);
        cairo_rectangle(cr, 870, 580, 380, 24);
        rgba(0, 0, 0, 0.1);
        cairo_fill(cr);
        cairo_rectangle(cr, 870, 580, 380 * fraction, 24);
        rgba(0.2, 0.7, 0.3);
        cairo_fill(cr);
    }

    // Only the clock's and the bar's rectangles, redrawn over the backdrop.
    void clock_and_bar_only(const std::string& clock, double fraction) {
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        // Two units wider than the clock's panel on each side, to take in the outer half of its
        // outline. Both rectangles form a single clip, which the restore removes again.
        cairo_rectangle(cr, 868, 18, 304, 60);
        cairo_rectangle(cr, 870, 580, 380, 24);
        cairo_clip(cr);
        // The bar's track is translucent black, so without a fresh backdrop it would darken with
        // every redraw.
        rgba(0.93, 0.95, 0.98);
        cairo_paint(cr);
        clock_and_bar(clock, fraction);
        cairo_restore(cr);
        cairo_surface_flush(surface);
    }
};

std::string clock_text(int seconds_left) {
    return "الوقت المتبقي " + std::to_string(seconds_left / 60) + ":" + std::to_string(seconds_left % 60);
}

void BM_PlainBusyScreen(benchmark::State& state) {
    Plain p;
    for (auto _ : state) {
        p.busy_screen(clock_text(1799));
        benchmark::DoNotOptimize(cairo_image_surface_get_data(p.surface));
    }
}
BENCHMARK(BM_PlainBusyScreen)->Unit(benchmark::kMillisecond);

void BM_PlainBusyScreenAt1920x1080(benchmark::State& state) {
    // The factor is 1.40625, which makes the surface 1800 by 1080: the scene's own proportions at
    // full height, not 1920 wide.
    Plain p(1080.0 / 768);
    for (auto _ : state) {
        p.busy_screen(clock_text(1799));
        benchmark::DoNotOptimize(cairo_image_surface_get_data(p.surface));
    }
}
BENCHMARK(BM_PlainBusyScreenAt1920x1080)->Unit(benchmark::kMillisecond);

void BM_PlainClockAndBar(benchmark::State& state) {
    Plain p;
    p.busy_screen(clock_text(1800));
    int left = 1800;
    for (auto _ : state) {
        // Counts 1799 down to 0, then starts again at 1800, so the text changes each frame and the
        // fraction stays within 0 to 1.
        left = left > 0 ? left - 1 : 1800;
        p.clock_and_bar_only(clock_text(left), left / 1800.0);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(p.surface));
    }
}
BENCHMARK(BM_PlainClockAndBar)->Unit(benchmark::kMillisecond);

// Half an hour of a clock drawn once a second: what memory that adds.
void BM_PlainThirtyMinuteClock(benchmark::State& state) {
    for (auto _ : state) {
        Plain p;
        p.busy_screen(clock_text(1800));
        // Read after a full frame, so the surface and what that first drawing loaded are not
        // counted, only what the 1800 redraws add.
        const double before = bench_support::resident_mb();
        for (int left = 1799; left >= 0; --left) p.clock_and_bar_only(clock_text(left), left / 1800.0);
        state.counters["growth_MB"] = bench_support::resident_mb() - before;
    }
}
// A single iteration already is the whole half hour; more would repeat it and overwrite the
// counter.
BENCHMARK(BM_PlainThirtyMinuteClock)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
