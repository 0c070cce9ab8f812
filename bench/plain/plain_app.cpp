// A plain SDL2 + cairo + pango program doing the app's work in the most direct
// way, for side-by-side figures in the Speed table; it is not part of the app.
//
//   plain-app home      first frame, music, a home screen with text; then idle
//   plain-app exam      the same with an exam screen whose clock and bar change
//                       every second (only their rectangles are redrawn)
//   plain-app session   home, exam, a report saved as a PNG, then quit
//
// With EXAM_APP_TIMING set it prints the same marks as the app:
// "first frame on screen", "picture on disk after the tap", "peak memory".
#include <SDL.h>
#include <cairo.h>
#include <fcntl.h>
#include <pango/pangocairo.h>
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Set while the program's globals are initialised, before main runs, so the first-frame figure
// includes starting SDL and creating the window.
const Clock::time_point g_start = Clock::now();
const bool g_timing = std::getenv("EXAM_APP_TIMING") != nullptr;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Durations come from the steady clock, whose zero means nothing outside the process; the wall
// time in microseconds is added so that a line can be placed against events logged elsewhere.
void mark(const char* what, double value, const char* unit) {
    if (!g_timing) return;
    const auto wall =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "plain timing: %s %.1f %s (wall %lld us)\n", what, value, unit, static_cast<long long>(wall));
}

constexpr int kW = 1280, kH = 768;

// Music: a mono 22,050 Hz loop mixed into 48 kHz stereo floats, as simply as it goes.
struct Music {
    // Must not be empty, since pull takes an index modulo its size. It is filled before the device
    // opens and left alone afterwards, as the callback reads it on SDL's audio thread without a
    // lock.
    std::vector<std::int16_t> samples;
    // Counts output frames at 48 kHz, not source samples; only pull touches it.
    std::size_t cursor = 0;
    static void pull(void* self, Uint8* stream, int bytes) {
        auto* m = static_cast<Music*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        // One frame is two 4-byte floats, so a 1,024-frame buffer arrives as 8,192 bytes.
        const int frames = bytes / 8;
        for (int i = 0; i < frames; ++i) {
            // Multiplying before dividing keeps the rate exact in integers: frames 0, 1 and 2 give
            // sample 0, frame 3 gives 66150 / 48000 = 1, and frame 48,000 gives sample 22,050.
            // Samples are repeated, not interpolated, and the modulo wraps the loop. Dividing by
            // 32768 brings 16-bit values into -1 to 1.
            const float v = m->samples[(m->cursor * 22050 / 48000) % m->samples.size()] / 32768.0f;
            out[2 * i] = out[2 * i + 1] = v;
            ++m->cursor;
        }
    }
};

// Draws with the context's current source colour, and x, y is the layout's top left corner, not
// its baseline. The one layout is reused for every string, so font and text are set on each call.
void text(cairo_t* cr, PangoLayout* layout, const char* utf8, double x, double y, double size) {
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Arabic, DejaVu Sans");
    // An absolute size is in device units, here pixels of the picture, so the text does not vary
    // with the screen's DPI.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout keeps its own copy of the description, so this one can be freed at once.
    pango_font_description_free(font);
    pango_layout_set_text(layout, utf8, -1);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

// Leaves its fill colour as the context's source, which is why callers set a colour again before
// drawing text over a box.
void box(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void draw_intro(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.1, 0.2, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.5, 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgb(cr, 1, 0.8, 0.2);
    cairo_arc(cr, kW / 2.0, kH / 2.0, 120, 0, 2 * M_PI);
    cairo_fill(cr);
}

void draw_home(cairo_t* cr, PangoLayout* layout) {
    box(cr, 0, 0, kW, kH, 0.93, 0.95, 0.98);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.4);
    text(cr, layout, "الاختبارات", 520, 40, 48);
    for (int k = 0; k < 5; ++k) {
        box(cr, 140 + 210.0 * k, 300, 180, 120, 0.2, 0.4, 0.7);
        cairo_set_source_rgb(cr, 1, 1, 1);
        text(cr, layout, ("الاختبار " + std::to_string(k + 1)).c_str(), 170 + 210.0 * k, 340, 26);
    }
    box(cr, 40, 660, 200, 70, 0.95, 0.6, 0.1);
    cairo_set_source_rgb(cr, 1, 1, 1);
    text(cr, layout, "تسجيل الدخول", 60, 675, 26);
}

// Everything here stays inside the rectangle 850,20 300x60, which main also uses as the area to
// refresh; if one is moved, the other must follow. The white box wipes the previous digits and bar
// first. With left = 900 the text is 15:00 and the bar 300 * 900 / 1800 = 150 pixels wide.
void draw_clock(cairo_t* cr, PangoLayout* layout, int left) {
    box(cr, 850, 20, 300, 60, 1, 1, 1);
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d", left / 60, left % 60);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, layout, t, 960, 24, 30);
    box(cr, 850, 66, 300, 10, 0.8, 0.8, 0.8);
    box(cr, 850, 66, 300.0 * left / 1800, 10, 0.2, 0.7, 0.3);
}

void draw_exam(cairo_t* cr, PangoLayout* layout, int left) {
    box(cr, 0, 0, kW, kH, 0.93, 0.95, 0.98);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    text(cr, layout, "الاختبار 1 — السؤال 1", 300, 130, 30);
    for (int k = 0; k < 4; ++k) {
        box(cr, 80, 270.0 + 90 * k, 700, 70, 0.9, 0.93, 1);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        text(cr, layout, ("الخيار " + std::to_string(k + 1)).c_str(), 600, 285.0 + 90 * k, 24);
    }
    for (int n = 1; n <= 25; ++n) {
        // Five to a row, filled from right to left: 1 is at 1140,110, 5 at 820,110, 6 starts the
        // next row at 1140,200 and 25 ends at 820,470.
        const double x = 1140 - ((n - 1) % 5) * 80, y = 110.0 + ((n - 1) / 5) * 90;
        box(cr, x, y, 64, 64, 0.2, 0.4, 0.7);
        cairo_set_source_rgb(cr, 1, 1, 1);
        text(cr, layout, std::to_string(n).c_str(), x + 18, y + 14, 24);
    }
    draw_clock(cr, layout, left);
}

struct Window {
    SDL_Window* window = nullptr;
    cairo_surface_t* surface = nullptr;
    // A view of the cairo surface's own pixels, not a copy, so it must be freed before that
    // surface is.
    SDL_Surface* scene = nullptr;

    // Puts the scene on screen: just the given rectangles when the window is exactly 1280x768,
    // otherwise the whole scene scaled, because the rectangles are in scene coordinates and match
    // the screen only at that size.
    void present(const SDL_Rect* rects = nullptr, int n = 0) {
        // Cairo may hold back drawing; flushing completes it before SDL reads the shared pixels.
        cairo_surface_flush(surface);
        // Fetched on each call because SDL invalidates the window's surface when the window is
        // resized.
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (!screen) return;
        if (screen->w == kW && screen->h == kH) {
            if (rects) {
                for (int i = 0; i < n; ++i) {
                    // A copy, since SDL_BlitSurface writes the clipped result back into its
                    // destination rectangle.
                    SDL_Rect r = rects[i];
                    SDL_BlitSurface(scene, &r, screen, &r);
                }
                SDL_UpdateWindowSurfaceRects(window, rects, n);
                return;
            }
            SDL_BlitSurface(scene, nullptr, screen, nullptr);
        } else {
            SDL_BlitScaled(scene, nullptr, screen, nullptr);
        }
        SDL_UpdateWindowSurface(window);
    }
};

bool save_png(cairo_surface_t* surface, const std::string& folder) {
    const auto t0 = Clock::now();
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The temporary file is in the target folder so that the final rename stays within one file
    // system and replaces plain.png in one step.
    std::string tmpl = folder + "/.saving-XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    std::FILE* out = fdopen(fd, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in any of the write calls below
    // ends in this branch.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, kW, kH, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    std::vector<png_byte> row(4 * kW);
    for (int y = 0; y < kH; ++y) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < kW; ++x) {
            // Each pixel is a native 32-bit 0xXXRRGGBB value: 0x00336699 becomes 33, 66, 99. The
            // top byte is unused in cairo's RGB24, so alpha is written as 255 instead of copied.
            row[4 * x] = static_cast<png_byte>(px[x] >> 16);
            row[4 * x + 1] = static_cast<png_byte>(px[x] >> 8);
            row[4 * x + 2] = static_cast<png_byte>(px[x]);
            row[4 * x + 3] = 255;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // fflush hands stdio's buffer to the kernel and fsync then sends it to the disk, so the order
    // matters; both come before the rename, so the final name is given to data already written
    // out.
    std::fflush(out);
    fsync(fd);
    std::fclose(out);
    const bool ok = std::rename(tmpl.c_str(), (folder + "/plain.png").c_str()) == 0;
    mark("picture on disk after the tap:", ms_since(t0), "ms");
    return ok;
}

// Runs on SDL's timer thread, so it draws nothing and only queues an event for main's loop. The
// event type travels inside the pointer argument. Returning the interval keeps the timer
// repeating; 0 would stop it.
Uint32 tick(Uint32 interval, void* event_type) {
    SDL_Event e{};
    e.type = static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(event_type));
    SDL_PushEvent(&e);
    return interval;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "home";
    // Asks SDL for a plain software window surface; it has to be set before present first fetches
    // that surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return 1;
    // The defaults stay in use if the display's bounds cannot be read.
    SDL_Rect display{0, 0, kW, kH};
    SDL_GetDisplayBounds(0, &display);
    Window w;
    w.window = SDL_CreateWindow("Plain App", display.x, display.y, display.w, display.h, SDL_WINDOW_BORDERLESS);
    if (!w.window) return 1;
    w.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    // RGB888 is SDL's 32-bit XRGB layout, the same as cairo's RGB24, so both libraries can work on
    // one buffer without conversion.
    w.scene = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(w.surface), kW, kH, 32,
                                                 cairo_image_surface_get_stride(w.surface), SDL_PIXELFORMAT_RGB888);
    cairo_t* cr = cairo_create(w.surface);
    // The intro contains no text, so the first frame is shown before pango or the audio device is
    // set up.
    draw_intro(cr);
    w.present();
    mark("first frame on screen", ms_since(g_start), "ms");

    Music music;
    // Thirty seconds of a 440 Hz tone make 13,200 whole cycles, so the loop's end meets its start
    // without a jump.
    music.samples.resize(22050 * 30);
    for (std::size_t i = 0; i < music.samples.size(); ++i)
        music.samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 2 * M_PI * 440 / 22050));
    // Stays 0 when audio cannot be started, and the program then runs on without sound.
    SDL_AudioDeviceID device = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &Music::pull;
        want.userdata = &music;
        // With no changes allowed, SDL converts to the hardware's format itself, so pull can count
        // on stereo floats at 48 kHz. The device opens paused.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }

    PangoLayout* layout = pango_cairo_create_layout(cr);
    draw_home(cr, layout);
    w.present();

    const Uint32 tick_event = SDL_RegisterEvents(1);
    int left = 1800;
    if (mode == "exam" || mode == "session") {
        draw_exam(cr, layout, left);
        w.present();
        SDL_AddTimer(1000, tick, reinterpret_cast<void*>(static_cast<std::uintptr_t>(tick_event)));
    }
    const auto session_start = Clock::now();
    bool quit = false;
    while (!quit) {
        SDL_Event e;
        // On a timeout SDL leaves no event in e, so its type is cleared before the tests below. A
        // session wakes at least every 100 ms to check its 3-second limit; the other modes can
        // sleep for up to a minute.
        if (!SDL_WaitEventTimeout(&e, mode == "session" ? 100 : 60000)) e.type = 0;
        if (e.type == SDL_QUIT) quit = true;
        if (e.type == tick_event) {
            --left;
            draw_clock(cr, layout, left);
            SDL_Rect r{850, 20, 300, 60};
            w.present(&r, 1);
        }
        if (mode == "session" && ms_since(session_start) > 3000) {
            const char* folder = std::getenv("XDG_PICTURES_DIR");
            save_png(w.surface, folder ? folder : "/tmp");
            quit = true;
        }
    }
    if (g_timing) {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        char line[256];
        while (f && std::fgets(line, sizeof line, f)) {
            long kb = 0;
            // VmHWM is the kernel's high-water mark of resident memory, so it still shows the peak
            // if memory has since been released; 20480 kB prints as 20.0.
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) mark("peak memory", kb / 1024.0, "MiB");
        }
        if (f) std::fclose(f);
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    // Closing the device ends the callbacks, which read music, a local of main.
    if (device) SDL_CloseAudioDevice(device);
    SDL_FreeSurface(w.scene);
    cairo_surface_destroy(w.surface);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
    return 0;
}
