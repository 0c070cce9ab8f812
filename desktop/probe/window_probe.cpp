// A helper for the real-window test: replays a list of steps on the headless
// app and says where items are on a screen of the given size, and whether a
// screenshot of the real window shows what the painter draws at that point.
//
//   window-probe [--screen=WxH] STEP...
//     home               launch and play the start-up through to the home screen
//     tap:PATH           move the mouse onto an item and tap it
//     type:PATH:TEXT     type into a field    mouse:X:Y        move the mouse (screen pixels)
//     swipe:+1|-1        swipe                frames:N         show N frames
//     key:enter|escape[:none]  press Enter or Escape, as the window does; it
//                        must press a dialog's button, or with :none press none
//     where:PATH         print "PATH X Y" (screen pixels) or "PATH none"
//     check:FILE[:PATH]  compare FILE (raw RGB of the whole screen) with the
//                        scene drawn at the screen's resolution, every pixel
//                        that stays unchanged over two seconds; PATH narrows it
//                        to that item's box
//     mask:PATH          leave that item's box out of the checks that follow
//                        (a clock that the real window shows at another time)
//
// A step that cannot be done (an item that is missing, a tap that does not
// reach its item) ends the probe with status 3 and the step on stderr.
// WINDOW_PROBE_BROKEN=PATH makes the probe treat that item as missing: the
// window test's self-check runs with it and must fail.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/view_transform.h"
#include "platform/painter.h"
#include "harness/app_harness.h"

namespace {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

std::vector<std::string> g_masked;

plat::Item* find_item(testing_support::AppHarness& h, const std::string& path) {
    static const char* broken = std::getenv("WINDOW_PROBE_BROKEN");
    if (broken && path == broken) return nullptr;
    return h.item(path);
}

int step_failed(const std::string& step, const char* why) {
    std::fprintf(stderr, "window-probe: step %s: %s\n", step.c_str(), why);
    return 3;
}

bool item_box(testing_support::AppHarness& h, const std::string& path, Box& box) {
    plat::Item* item = find_item(h, path);
    if (!item) return false;
    double cx, cy;
    item->centre_in_root(cx, cy);
    box = {cx - item->width() / 2, cy - item->height() / 2, item->width(), item->height()};
    return true;
}

std::string after(const std::string& s, const char* prefix) { return s.substr(std::string(prefix).size()); }
bool starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The colour the window shows for a scene pixel: premultiplied over black.
void rgb(std::uint32_t p, int out[3]) {
    out[0] = plat::Bitmap::red(p);
    out[1] = plat::Bitmap::green(p);
    out[2] = plat::Bitmap::blue(p);
}

int check(testing_support::AppHarness& h, const desktop::ViewTransform& view, int sw, int sh, const std::string& arg) {
    std::string file = arg, path;
    if (auto c = arg.find(':'); c != std::string::npos) {
        file = arg.substr(0, c);
        path = arg.substr(c + 1);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> shot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (shot.size() != static_cast<std::size_t>(sw) * static_cast<std::size_t>(sh) * 3) {
        std::printf("check %s: expected %dx%d RGB, got %zu bytes\n", file.c_str(), sw, sh, shot.size());
        return 1;
    }
    Box region{0, 0, plat::Stage::kWidth, plat::Stage::kHeight};
    if (!path.empty() && !item_box(h, path, region)) {
        std::printf("check %s: no item %s\n", file.c_str(), path.c_str());
        return 1;
    }
    const double x0 = region.x, y0 = region.y, w = region.w, hgt = region.h;
    std::vector<Box> masks;
    for (const std::string& m : g_masked)
        if (Box b; item_box(h, m, b)) masks.push_back(b);
    // The window paints the scene at its own resolution into the viewport.
    const desktop::PixelRect v = view.viewport();
    const double scale = v.w / plat::Stage::kWidth;
    auto draw = [&] {
        plat::Bitmap b(v.w, v.h);
        plat::Painter(h.rt.looks).paint(h.app.root(), b, scale);
        return b;
    };
    const plat::Bitmap first = draw();
    h.advance_ms(2000);
    const plat::Bitmap later = draw();
    int compared = 0, wrong = 0;
    auto compare = [&](int x, int y) {
        const double scene_x = (x + 0.5) / scale, scene_y = (y + 0.5) / scale;
        for (const Box& m : masks)
            if (m.contains(static_cast<int>(scene_x), static_cast<int>(scene_y))) return;
        const int sx = v.x + x, sy = v.y + y;
        if (sx >= sw || sy >= sh) return;
        int want[3];
        rgb(first.at(x, y), want);
        const unsigned char* got = &shot[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(sx)) * 3];
        ++compared;
        bool same = true;
        for (int k = 0; k < 3; ++k) same = same && std::abs(want[k] - got[k]) <= 12;
        if (!same && ++wrong <= 8)
            std::printf("  scene %.0f,%.0f (screen %d,%d): want %02x%02x%02x got %02x%02x%02x\n", scene_x, scene_y, sx, sy, want[0],
                        want[1], want[2], got[0], got[1], got[2]);
    };
    const int left = std::max(0, static_cast<int>(std::floor(x0 * scale)));
    const int top = std::max(0, static_cast<int>(std::floor(y0 * scale)));
    const int right = std::min(first.width, static_cast<int>(std::ceil((x0 + w) * scale)));
    const int bottom = std::min(first.height, static_cast<int>(std::ceil((y0 + hgt) * scale)));
    // The window must show the painter's pixels themselves, text included.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (first.at(x, y) == later.at(x, y)) compare(x, y);
    std::printf("check %s%s%s: %d of %d points match\n", file.c_str(), path.empty() ? "" : " in ", path.c_str(),
                compared - wrong, compared);
    return compared >= 4 && wrong <= compared / 1000 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    int sw = 1280, sh = 768;
    int first = 1;
    if (argc > 1 && starts(argv[1], "--screen=")) {
        std::sscanf(argv[1], "--screen=%dx%d", &sw, &sh);
        first = 2;
    }
    const desktop::ViewTransform view(sw, sh, plat::Stage::kWidth, plat::Stage::kHeight);
    testing_support::AppHarness h;
    int status = 0;
    for (int a = first; a < argc; ++a) {
        const std::string s = argv[a];
        if (s == "home") {
            h.launch();
        } else if (starts(s, "tap:")) {
            const std::string path = after(s, "tap:");
            if (!find_item(h, path)) return step_failed(s, "no such item");
            // The real mouse moves onto the item first, and the button under it shows so.
            h.roll_over(path);
            if (!h.tap(path).reached) return step_failed(s, "the tap does not reach the item");
        } else if (starts(s, "mouse:")) {
            int mx = 0, my = 0;
            std::sscanf(s.c_str(), "mouse:%d:%d", &mx, &my);
            const desktop::ScenePoint p = view.to_scene(mx, my);
            h.rt.stage.pointer_move(p.x, p.y);
        } else if (starts(s, "type:")) {
            const std::string rest = after(s, "type:");
            const auto c = rest.find(':');
            if (!find_item(h, rest.substr(0, c))) return step_failed(s, "no such field");
            h.roll_over(rest.substr(0, c)); // the real mouse clicks the field first
            h.type(rest.substr(0, c), c == std::string::npos ? "" : rest.substr(c + 1));
        } else if (starts(s, "swipe:")) {
            h.swipe(std::atoi(after(s, "swipe:").c_str()));
        } else if (starts(s, "key:")) {
            const std::string key = after(s, "key:");
            const bool none = key.size() > 5 && key.compare(key.size() - 5, 5, ":none") == 0;
            const std::string name = none ? key.substr(0, key.size() - 5) : key;
            if (name != "enter" && name != "escape") return step_failed(s, "no such key");
            const bool pressed = h.rt.stage.press_dialog_key(name == "enter" ? plat::DialogKey::Enter : plat::DialogKey::Escape);
            if (pressed == none) return step_failed(s, none ? "the key pressed a button" : "the key pressed no button");
        } else if (starts(s, "frames:")) {
            h.frames(std::atoi(after(s, "frames:").c_str()));
        } else if (starts(s, "where:")) {
            const std::string path = after(s, "where:");
            plat::Item* item = find_item(h, path);
            if (!item || !item->shown_on_screen()) {
                std::printf("%s none\n", path.c_str());
                continue;
            }
            double x, y;
            item->centre_in_root(x, y);
            const desktop::PixelRect v = view.viewport();
            const double scale = v.w / plat::Stage::kWidth;
            std::printf("%s %d %d\n", path.c_str(), v.x + static_cast<int>(x * scale), v.y + static_cast<int>(y * scale));
        } else if (starts(s, "mask:")) {
            g_masked.push_back(after(s, "mask:"));
        } else if (starts(s, "check:")) {
            status |= check(h, view, sw, sh, after(s, "check:"));
        } else {
            std::fprintf(stderr, "window-probe: unknown step %s\n", s.c_str());
            return 2;
        }
        std::fflush(stdout);
    }
    return status;
}
