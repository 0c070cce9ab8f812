#pragma once
// The headless driver over the whole app: launches it on a virtual clock and
// drives it through the input path (taps on items by path, typing, swipes,
// frames and time), then reads items, state fields, sounds, pictures and traces.
// The tests, the benchmarks and the window probe all drive the app through it.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/gallery.h"
#include "platform/runtime.h"
#include "shell/app_root.h"

namespace testing_support {

struct TapResult {
    bool reached = false; // the press landed on the item (or inside it)
    bool handled = false; // at least one tap handler ran
};

class AppHarness {
public:
    // A new app with its whole timeline, not yet launched.
    AppHarness();

    // Launches and plays the start-up positions through to the home screen.
    void launch(bool to_home = true);

    void frames(int n) { rt.loop.run_frames(n); }
    void advance_ms(double ms) { rt.loop.advance_ms(ms); }
    double now_ms() const { return rt.loop.now_ms(); }

    plat::Item* item(std::string_view path) { return app.item(path); }
    bool exists(std::string_view path) { return item(path) != nullptr; }
    bool visible(std::string_view path) {
        auto* i = item(path);
        return i && i->shown_on_screen();
    }
    int frame(std::string_view path) {
        auto* i = item(path);
        return i ? i->frame() : 0;
    }
    double alpha(std::string_view path) {
        auto* i = item(path);
        return i ? i->alpha() : NAN;
    }
    std::string text(std::string_view path) {
        auto* i = item(path);
        return i ? i->text() : std::string{};
    }
    int position() { return app.root().frame(); }

    // A press and release at the item's centre, as a finger would.
    TapResult tap(std::string_view path);
    void tap_at(double x, double y);
    void roll_over(std::string_view path);
    void roll_out() { rt.stage.pointer_leave(); }
    // Taps the field, then types into whatever has the focus: a field that the
    // tap cannot reach takes nothing.
    void type(std::string_view path, std::string_view utf8);
    // Opens the name dialog from home, types both names and taps the sign-in
    // button, as a pupil does; returns that last tap.
    TapResult sign_in(std::string_view student = "Sara", std::string_view teacher = "Omar");
    void swipe(int direction) { rt.stage.swipe(direction); }

    std::optional<app::Value> field(std::string_view name) const { return app.state.get(name); }
    double number(std::string_view name) const;

    plat::Bitmap draw();

    plat::HeadlessGallery gallery;
    plat::Runtime rt;
    app::AppRoot app;
};

} // namespace testing_support
