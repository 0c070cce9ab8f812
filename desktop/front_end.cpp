#include "desktop/front_end.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assembly/app_timeline.h"
#include "desktop/compose_cache.h"
#include "desktop/folder_gallery.h"
#include "desktop/pictures_folder.h"
#include "desktop/pointer_gestures.h"
#include "desktop/session_end.h"
#include "desktop/sound_library.h"
#include "desktop/view_transform.h"
#include "desktop/window_system.h"
#include "platform/bitmap.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "platform/text_setup.h"
#include "shell/app_root.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSceneWidth = static_cast<int>(plat::Stage::kWidth);
constexpr int kSceneHeight = static_cast<int>(plat::Stage::kHeight);
// The longest single sleep of the loop (its milliseconds must fit an int).
constexpr plat::Micros kLongestWait = 60'000'000;

// Measurement marks on stderr, only when EXAM_APP_TIMING is set.
class Timing {
public:
    Timing() : m_start(Clock::now()), m_on(std::getenv("EXAM_APP_TIMING") != nullptr) {}
    bool on() const { return m_on; }
    plat::Micros since_start() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_start).count();
    }
    void mark(const char* what, double ms, const std::string& extra = {}) const {
        if (!m_on) return;
        const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
        std::fprintf(stderr, "exam-app timing: %s %.1f ms (wall %lld us)%s%s\n", what, ms, static_cast<long long>(wall),
                     extra.empty() ? "" : " ", extra.c_str());
    }

    // The most memory the process has held (its peak resident set).
    void mark_peak_memory() const {
        if (!m_on) return;
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (!f) return;
        char line[256];
        long kb = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
        std::fclose(f);
        if (kb >= 0) std::fprintf(stderr, "exam-app timing: peak memory %.1f MiB\n", static_cast<double>(kb) / 1024.0);
    }

private:
    Clock::time_point m_start;
    bool m_on;
};

// Hands recognised pointer input to the stage, and shows a hand over items
// that ask for one and the text cursor over a field that takes typing.
class StageInput final : public PointerSink {
public:
    explicit StageInput(plat::Stage& stage) : m_stage(stage) {}
    ~StageInput() override {
        for (SDL_Cursor* c : m_cursors)
            if (c) SDL_FreeCursor(c);
    }

    void pointer_down(ScenePoint p) override { m_stage.pointer_down(p.x, p.y); }
    void pointer_up(ScenePoint p) override { m_stage.pointer_up(p.x, p.y); }
    void pointer_move(ScenePoint p) override {
        m_stage.pointer_move(p.x, p.y);
        update_cursor(p);
    }
    void pointer_leave() override { m_stage.pointer_leave(); }
    void swipe(int direction) override { m_stage.swipe(direction); }

private:
    enum Shape { kArrow, kHand, kText };
    void update_cursor(ScenePoint p) {
        const Shape shape = m_stage.over_text_field(p.x, p.y)   ? kText
                            : m_stage.shows_hand_cursor(p.x, p.y) ? kHand
                                                                  : kArrow;
        if (shape == m_shape) return;
        m_shape = shape;
        static constexpr SDL_SystemCursor kSystem[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
        if (!m_cursors[shape]) m_cursors[shape] = SDL_CreateSystemCursor(kSystem[shape]);
        if (m_cursors[shape]) SDL_SetCursor(m_cursors[shape]);
    }

    plat::Stage& m_stage;
    SDL_Cursor* m_cursors[3] = {};
    Shape m_shape = kArrow;
};

struct AudioOut {
    plat::Mixer* mixer = nullptr;
    int rate = 48000;
    SDL_AudioDeviceID device = 0;
    bool paused = true; // a device opens paused

    static void pull(void* self, Uint8* stream, int bytes) {
        auto* a = static_cast<AudioOut*>(self);
        a->mixer->render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), a->rate);
    }

    // Without a usable device the app simply runs silent, and says so once.
    void open(plat::Mixer& m, plat::System& system) {
        mixer = &m;
        silence_sound_library_messages();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            system.trace(std::string("exam-app: no sound device, running silent (") + SDL_GetError() + ")");
            return;
        }
        SDL_AudioSpec want{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &AudioOut::pull;
        want.userdata = this;
        SDL_AudioSpec have{};
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device == 0) {
            system.trace(std::string("exam-app: no sound device, running silent (") + SDL_GetError() + ")");
            return;
        }
        rate = have.freq;
        follow_mixer();
    }
    // With nothing to mix (the music paused, no click or clip sounding) the
    // device is paused, so its thread no longer mixes silence.
    void follow_mixer() {
        if (!device) return;
        const bool quiet = mixer->live_channels() == 0;
        if (quiet == paused) return;
        paused = quiet;
        SDL_PauseAudioDevice(device, quiet ? 1 : 0);
    }
    void close() {
        if (device) SDL_CloseAudioDevice(device);
        device = 0;
    }
};

class DesktopApp {
public:
    DesktopApp(const Timing& timing, SDL_Window* window)
        : m_timing(timing), m_window(window),
          m_gallery(app_pictures_folder(process_env, &m_folder_problem)), m_rt(m_gallery), m_app(m_rt), m_painter(m_rt.looks, m_rt.paint_caches), m_input(m_rt.stage),
          m_gestures(m_input), m_view(1, 1, kSceneWidth, kSceneHeight) {
        app::assemble_timeline(m_app);
        m_gallery.set_on_finished([this](bool ok, const std::filesystem::path& file) {
            if (ok && m_timing.on()) {
                const double ms = static_cast<double>(m_timing.since_start() - m_last_release.load()) / 1000.0;
                m_timing.mark("picture on disk after the tap:", ms, file.string());
            }
            // Wake the loop so the completion is handled now, not at the next frame.
            m_waker.wake();
        });
        if (const char* ms = std::getenv("EXAM_APP_SLOW_SAVE_MS")) m_gallery.set_write_delay(std::chrono::milliseconds(std::atoi(ms)));
        // A signal wakes the loop, which then leaves in order.
        EndingSignals::watch([this] { m_waker.wake(); });
        // The loop, waiting for events that no longer come, is woken to end.
        watch_display_connection(m_window, [this] { m_waker.wake(); }, [this] { m_gallery.flush(); });
        m_rt.system.on_trace = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        if (!m_folder_problem.empty()) m_rt.system.trace(m_folder_problem);
        m_rt.system.on_full_screen = [this] {
            m_full_screen_wanted = true;
            if (m_first_frame_shown) enter_full_screen();
        };
        m_rt.system.on_exit = [this] { m_quit = true; };
        update_view();
    }
    ~DesktopApp() { EndingSignals::stop_watching(); }
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // How the loop ended: by the app, the window or a signal, or by the loss of the display.
    enum class Ending { Orderly, DisplayLost };

    Ending run() {
        m_rt.loop.advance_to(m_timing.since_start());
        m_app.launch();
        present();
        m_timing.mark("first frame on screen", static_cast<double>(m_timing.since_start()) / 1000.0);
        m_first_frame_shown = true;
        // The fonts load on a thread of their own from here, ready for the
        // first text; a first frame without text did not wait for them.
        m_painter.start_fonts();
        if (const std::string& problem = plat::interface_fonts_problem(); !problem.empty()) m_rt.system.trace(problem);
        if (m_full_screen_wanted) enter_full_screen();
        // The device opens after the first frame: the window matters more, and
        // the sounds started so far only wait for it, nothing of them is lost.
        m_audio.open(m_rt.mixer, m_rt.system);
        // So is the gallery's worker, with its folder (cleared of what an
        // earlier run left half-written), well before any save.
        m_gallery.prepare();

        while (!m_quit && !ending_from_outside()) {
            m_rt.loop.advance_to(m_timing.since_start());
            if (m_quit) break;
            if (m_dirty || m_rt.stage.revision() != m_drawn_revision) present();
            update_text_input();
            m_audio.follow_mixer();
            wait_and_handle_events();
        }
        // A confirmed picture is never lost to the exit.
        m_gallery.flush();
        m_timing.mark_peak_memory();
        m_audio.close();
        if (display_connection_lost()) return Ending::DisplayLost;
        if (m_scene) SDL_FreeSurface(m_scene);
        return Ending::Orderly;
    }

private:
    static bool ending_from_outside() { return EndingSignals::received() != 0 || display_connection_lost(); }

    void enter_full_screen() {
        if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP)
            SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        update_view();
    }

    void update_view() {
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        m_view = ViewTransform(w, h, kSceneWidth, kSceneHeight);
        m_dirty = true;
    }

    // The scene is painted at the window's own resolution (crisp text at any
    // size) into the letterboxed viewport, and only the areas the painter
    // redrew are sent to the display. No GPU driver to start.
    void present() {
        m_drawn_revision = m_rt.stage.revision();
        SDL_Surface* screen = SDL_GetWindowSurface(m_window);
        if (!screen) return;
        const bool whole = m_dirty;
        m_dirty = false;
        const PixelRect v = ViewTransform(screen->w, screen->h, kSceneWidth, kSceneHeight).viewport();
        if (v.w <= 0 || v.h <= 0) return;
        const double scale = v.w / static_cast<double>(kSceneWidth);
        std::vector<plat::PixelBox> redrawn;
        // The painter's premultiplied ARGB shown over black is the same words
        // read as XRGB. That is the usual framebuffer format: then the painter
        // draws straight into the window's framebuffer, with no bitmap of its
        // own and no copy. Any other (a 16-bit display) takes a bitmap that the
        // blit converts.
        if (screen->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(screen)) {
            if (m_scene) SDL_FreeSurface(m_scene);
            m_scene = nullptr;
            m_frame = plat::Bitmap();
            if (whole) {
                fill_bars(screen, v);
                m_painter.redraw_all();
            }
            auto* origin = static_cast<unsigned char*>(screen->pixels) + static_cast<std::ptrdiff_t>(v.y) * screen->pitch + v.x * 4;
            const plat::PixelTarget target{reinterpret_cast<std::uint32_t*>(origin), v.w, v.h, screen->pitch};
            redrawn = m_painter.repaint(m_rt.stage, target, scale);
        } else {
            if (m_frame.width != v.w || m_frame.height != v.h) {
                if (m_scene) SDL_FreeSurface(m_scene);
                m_scene = nullptr;
                m_frame = plat::Bitmap(v.w, v.h);
            }
            redrawn = m_painter.repaint(m_rt.stage, m_frame, scale);
            if (!m_scene) {
                m_scene = SDL_CreateRGBSurfaceWithFormatFrom(m_frame.pixels.data(), v.w, v.h, 32, v.w * 4, SDL_PIXELFORMAT_RGB888);
                if (!m_scene) return;
                SDL_SetSurfaceBlendMode(m_scene, SDL_BLENDMODE_NONE);
            }
            if (whole) {
                fill_bars(screen, v);
                SDL_Rect dest{v.x, v.y, v.w, v.h};
                SDL_BlitSurface(m_scene, nullptr, screen, &dest);
            } else {
                for (const plat::PixelBox& b : redrawn) {
                    SDL_Rect from{b.x, b.y, b.w, b.h};
                    SDL_Rect to{v.x + b.x, v.y + b.y, b.w, b.h};
                    SDL_BlitSurface(m_scene, &from, screen, &to);
                }
            }
        }
        if (whole) {
            SDL_UpdateWindowSurface(m_window);
            return;
        }
        if (redrawn.empty()) return;
        m_update_rects.clear();
        for (const plat::PixelBox& b : redrawn) m_update_rects.push_back(SDL_Rect{v.x + b.x, v.y + b.y, b.w, b.h});
        SDL_UpdateWindowSurfaceRects(m_window, m_update_rects.data(), static_cast<int>(m_update_rects.size()));
    }

    // The bars beside or above and below the viewport, black.
    static void fill_bars(SDL_Surface* screen, const PixelRect& v) {
        const SDL_Rect bars[] = {{0, 0, screen->w, v.y},
                                 {0, v.y + v.h, screen->w, screen->h - v.y - v.h},
                                 {0, v.y, v.x, v.h},
                                 {v.x + v.w, v.y, screen->w - v.x - v.w, v.h}};
        for (const SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_FillRect(screen, &r, SDL_MapRGB(screen->format, 0, 0, 0));
    }

    void update_text_input() {
        plat::Item* field = m_rt.stage.focused();
        const bool want = field && field->shown_on_screen();
        if (want && field != m_text_field) {
            // Input methods place their candidate window by this rectangle.
            double x = 0, y = 0;
            field->centre_in_root(x, y);
            const PixelRect v = m_view.viewport();
            const double s = v.w / static_cast<double>(kSceneWidth);
            SDL_Rect r{v.x + static_cast<int>((x - field->width() / 2) * s), v.y + static_cast<int>((y - field->height() / 2) * s),
                       static_cast<int>(field->width() * s), static_cast<int>(field->height() * s)};
            SDL_SetTextInputRect(&r);
        }
        m_text_field = want ? field : nullptr;
        if (want != m_text_on) {
            m_text_on = want;
            if (want)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
    }

    void wait_and_handle_events() {
        const plat::Micros now = m_timing.since_start();
        const plat::Micros next = m_rt.loop.next_event_time();
        // With no clip, tween or per-frame handler the next frame changes
        // nothing, so the wait lasts until input, a tick, a sound's end or a
        // gallery completion (which wakes it with its own event).
        const plat::Micros ahead = next == plat::EventLoop::kNever ? kLongestWait : std::min(next - now, kLongestWait);
        const int wait_ms = next <= now ? 0 : static_cast<int>((ahead + 999) / 1000);
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, wait_ms)) return;
        do {
            // Input takes its place in time order with the loop's own events.
            m_rt.loop.advance_to(m_timing.since_start());
            handle(e);
        } while (!m_quit && !ending_from_outside() && SDL_PollEvent(&e));
    }

    static MouseOrigin origin(Uint32 which) { return which == SDL_TOUCH_MOUSEID ? MouseOrigin::Touch : MouseOrigin::Device; }
    static Micros event_time(Uint32 timestamp_ms) { return static_cast<Micros>(timestamp_ms) * 1000; }

    void handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                update_view();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                m_dirty = true;
                break;
            case SDL_WINDOWEVENT_LEAVE:
                m_gestures.mouse_left_window();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                m_gestures.cancel();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                m_gestures.mouse_down(m_view.to_scene(e.button.x, e.button.y), event_time(e.button.timestamp), origin(e.button.which));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (e.button.which != SDL_TOUCH_MOUSEID) m_last_release = m_timing.since_start();
                m_gestures.mouse_up(m_view.to_scene(e.button.x, e.button.y), event_time(e.button.timestamp), origin(e.button.which));
            }
            break;
        case SDL_MOUSEMOTION:
            m_gestures.mouse_move(m_view.to_scene(e.motion.x, e.motion.y), origin(e.motion.which));
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                m_gestures.finger_down(e.tfinger.fingerId, m_view.finger_to_scene(e.tfinger.x, e.tfinger.y), event_time(e.tfinger.timestamp));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                m_last_release = m_timing.since_start();
                m_gestures.finger_up(e.tfinger.fingerId, m_view.finger_to_scene(e.tfinger.x, e.tfinger.y), event_time(e.tfinger.timestamp));
            }
            break;
        case SDL_TEXTINPUT:
            m_rt.stage.type_text(e.text.text);
            break;
        case SDL_KEYDOWN:
            handle_key(e.key);
            break;
        default:
            break;
        }
    }

    void handle_key(const SDL_KeyboardEvent& k) {
        const bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
        const bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
        const auto edit_key = [&]() -> std::optional<plat::EditKey> {
            switch (k.keysym.sym) {
            case SDLK_BACKSPACE: return plat::EditKey::Backspace;
            case SDLK_DELETE: return plat::EditKey::Delete;
            case SDLK_LEFT: return plat::EditKey::Left;
            case SDLK_RIGHT: return plat::EditKey::Right;
            case SDLK_HOME: return plat::EditKey::Home;
            case SDLK_END: return plat::EditKey::End;
            case SDLK_TAB: return shift ? plat::EditKey::BackTab : plat::EditKey::Tab;
            default: return std::nullopt;
            }
        }();
        if (edit_key) {
            m_rt.stage.press_key(*edit_key);
        } else if (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) {
            // Enter answers a message or sends the name dialog; a yes/no
            // confirmation has no Enter button, so a stray key decides nothing.
            if (!k.repeat) m_rt.stage.press_dialog_key(plat::DialogKey::Enter);
        } else if (k.keysym.sym == SDLK_ESCAPE) {
            // Escape is the dialog's no or cancel; it never quits the app.
            if (!k.repeat) m_rt.stage.press_dialog_key(plat::DialogKey::Escape);
        } else if ((ctrl && k.keysym.sym == SDLK_v) || (shift && k.keysym.sym == SDLK_INSERT)) {
            // Pasted text meets the same character restriction as typed text.
            if (!SDL_HasClipboardText()) return;
            if (char* text = SDL_GetClipboardText()) {
                m_rt.stage.type_text(text);
                SDL_free(text);
            }
        }
    }

    const Timing& m_timing;
    SDL_Window* m_window;
    SDL_Surface* m_scene = nullptr;
    // Before the gallery: its worker wakes the loop through it until it stops.
    LoopWaker m_waker;
    std::string m_folder_problem;
    FolderGallery m_gallery;
    plat::Runtime m_rt;
    app::AppRoot m_app;
    plat::Painter m_painter;
    StageInput m_input;
    PointerGestures m_gestures;
    AudioOut m_audio;
    plat::Bitmap m_frame;
    std::vector<SDL_Rect> m_update_rects;
    ViewTransform m_view;
    std::atomic<plat::Micros> m_last_release{0};
    std::uint64_t m_drawn_revision = ~std::uint64_t{0};
    plat::Item* m_text_field = nullptr;
    bool m_text_on = true;
    bool m_dirty = true;
    bool m_quit = false;
    bool m_full_screen_wanted = false;
    bool m_first_frame_shown = false;
};

} // namespace

int run_app() {
    Timing timing;
    // Before any thread starts, so that every thread leaves these signals to
    // the one that turns them into the app's own exit.
    EndingSignals::block();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The software renderer starts in a few milliseconds and needs no GPU
    // driver; the environment (SDL_RENDER_DRIVER) can still choose another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Keeps the window's framebuffer in plain memory: asking for an accelerated
    // one starts a GL driver, which costs far more than it saves for one blit.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Status 2: the app could not open its window and did nothing.
    constexpr int kNoWindow = 2;
    if (!process_env("SDL_VIDEODRIVER")) {
        const std::string drivers = window_system_drivers();
        if (drivers.empty()) {
            std::fprintf(stderr, "%s\n", no_window_message(process_env, {}).c_str());
            return kNoWindow;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // SDL_Init opens the X input method, which reads the Compose table.
    use_compose_cache();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s\n", no_window_message(process_env, SDL_GetError()).c_str());
        return kNoWindow;
    }
    // The window opens borderless over the whole display; the window manager's
    // full-screen state follows right after the first frame (without a window
    // manager, asking for it first would hold the first frame back by 100 ms).
    SDL_Rect display{0, 0, kSceneWidth, kSceneHeight};
    SDL_GetDisplayBounds(0, &display);
    SDL_Window* window = SDL_CreateWindow("Exam App", display.x, display.y, display.w, display.h, SDL_WINDOW_BORDERLESS);
    if (!window) {
        std::fprintf(stderr, "%s\n", no_window_message(process_env, SDL_GetError()).c_str());
        SDL_Quit();
        return kNoWindow;
    }
    auto app = std::make_unique<DesktopApp>(timing, window);
    if (app->run() == DesktopApp::Ending::DisplayLost) {
        // The pictures are on disk; anything more (freeing the window, closing
        // SDL) would talk to a display that is gone. Status 1, as the X
        // library itself ends a client whose display went away.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    app.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    EndingSignals::end_process_as_signalled();
    return 0;
}

} // namespace desktop
