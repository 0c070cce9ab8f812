/*
 * Drives the app through its stage: a path is resolved to an item, the item's centre to root
 * coordinates, and the press goes to that point, whatever lies on top there.
 */
#include "harness/app_harness.h"

#include "assembly/app_timeline.h"
#include "platform/painter.h"

namespace testing_support {

// Needs the members declared in the order gallery, rt, app, since each is built from the one
// before.
AppHarness::AppHarness() : rt(gallery), app(rt) { app::assemble_timeline(app); }

void AppHarness::launch(bool to_home) {
    app.launch();
    // Stops at position 73, or after 200 frames without reporting it.
    if (to_home)
        for (int i = 0; i < 200 && position() != 73; ++i) frames(1);
}

TapResult AppHarness::tap(std::string_view path) {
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
    // The press is sent even when another item covers the target; that item's handler may run, so
    // handled also requires reached.
    r.handled = r.reached && rt.stage.last_tap_handled();
    return r;
}

void AppHarness::tap_at(double x, double y) {
    rt.stage.pointer_down(x, y);
    rt.stage.pointer_up(x, y);
}

void AppHarness::roll_over(std::string_view path) {
    if (plat::Item* t = item(path)) {
        double x, y;
        t->centre_in_root(x, y);
        rt.stage.pointer_move(x, y);
    }
}

void AppHarness::type(std::string_view path, std::string_view utf8) {
    tap(path);
    rt.stage.type_text(utf8);
}

TapResult AppHarness::sign_in(std::string_view student, std::string_view teacher) {
    tap("login_mc");
    type("msgLogin/txt_name", student);
    type("msgLogin/txt_tech", teacher);
    return tap("msgLogin/btnLogin");
}

double AppHarness::number(std::string_view name) const {
    auto v = field(name);
    // NaN equals nothing, so comparing a missing or non-double field for equality fails.
    if (!v) return NAN;
    if (auto* d = std::get_if<double>(&*v)) return *d;
    return NAN;
}

plat::Bitmap AppHarness::draw() {
    plat::Painter painter(rt.looks);
    plat::Bitmap b(1280, 768);
    painter.paint(app.root(), b);
    return b;
}

} // namespace testing_support
