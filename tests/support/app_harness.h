#pragma once
// A test driver over the whole app: launches it headless on a virtual clock and
// drives it through the input path (taps on items by path, typing, swipes,
// frames and time), then reads items, state fields, sounds, pictures and traces.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/gallery.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "shell/app_root.h"

namespace testing_support {

struct TapResult {
    bool reached = false; // the press landed on the item (or inside it)
    bool handled = false; // at least one tap handler ran
};

class AppHarness {
public:
    AppHarness() : rt(gallery), app(rt) {}

    // Launches and plays the start-up positions through to the home screen.
    void launch(bool to_home = true) {
        app.launch();
        if (to_home)
            for (int i = 0; i < 200 && position() != 73; ++i) frames(1);
    }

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

    TapResult tap(std::string_view path) {
        TapResult r;
        plat::Item* target = item(path);
        if (!target) return r;
        double x, y;
        target->centre_in_root(x, y);
        plat::Item* hit = rt.stage.hit_test(x, y);
        for (plat::Item* i = hit; i; i = i->parent())
            if (i == target) r.reached = true;
        rt.stage.pointer_down(x, y);
        rt.stage.pointer_up(x, y);
        r.handled = r.reached && rt.stage.last_tap_handled();
        return r;
    }
    void tap_at(double x, double y) {
        rt.stage.pointer_down(x, y);
        rt.stage.pointer_up(x, y);
    }
    void roll_over(std::string_view path) {
        if (plat::Item* t = item(path)) {
            double x, y;
            t->centre_in_root(x, y);
            rt.stage.pointer_move(x, y);
        }
    }
    void roll_out() { rt.stage.pointer_leave(); }
    // Focuses the field by tapping it, then types.
    void type(std::string_view path, std::string_view utf8) {
        tap(path);
        if (plat::Item* f = item(path)) rt.stage.focus(f);
        rt.stage.type_text(utf8);
    }
    void swipe(int direction) { rt.stage.swipe(direction); }

    std::optional<app::Value> field(std::string_view name) const { return app.state.get(name); }
    double number(std::string_view name) const {
        auto v = field(name);
        if (!v) return NAN;
        if (auto* d = std::get_if<double>(&*v)) return *d;
        return NAN;
    }

    plat::Bitmap draw() {
        plat::Painter painter(rt.looks);
        plat::Bitmap b(1280, 768);
        painter.paint(app.root(), b);
        return b;
    }

    plat::HeadlessGallery gallery;
    plat::Runtime rt;
    app::AppRoot app;
};

} // namespace testing_support
