// A helper for the real-window test: replays a list of steps on the headless
// app and says where items are on a screen of the given size, and whether a
// screenshot of the real window shows what the painter draws at that point.
//
//   window-probe [--screen=WxH] STEP...
//     home               launch and play the start-up through to the home screen
//     tap:PATH           tap an item          type:PATH:TEXT   type into a field
//     swipe:+1|-1        swipe                frames:N         show N frames
//     where:PATH         print "PATH X Y" (screen pixels) or "PATH none"
//     check:FILE[:PATH]  compare FILE (raw RGB of the whole screen) with the
//                        drawn scene at points that stay unchanged over two
//                        seconds; PATH narrows the points to that item's box
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/view_transform.h"
#include "tests/support/app_harness.h"

namespace {

struct Point {
    double x, y;
};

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
    double x0 = 0, y0 = 0, w = plat::Stage::kWidth, hgt = plat::Stage::kHeight;
    if (!path.empty()) {
        plat::Item* item = h.item(path);
        if (!item) {
            std::printf("check %s: no item %s\n", file.c_str(), path.c_str());
            return 1;
        }
        double cx, cy;
        item->centre_in_root(cx, cy);
        x0 = cx - item->width() / 2;
        y0 = cy - item->height() / 2;
        w = item->width();
        hgt = item->height();
    }
    const plat::Bitmap first = h.draw();
    h.advance_ms(2000);
    const plat::Bitmap later = h.draw();
    const desktop::PixelRect v = view.viewport();
    const double scale = v.w / plat::Stage::kWidth;
    int compared = 0, wrong = 0;
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 9; ++i) {
            const int x = static_cast<int>(x0 + (i + 0.5) * w / 9), y = static_cast<int>(y0 + (j + 0.5) * hgt / 7);
            if (x < 0 || y < 0 || x >= first.width || y >= first.height) continue;
            // Only points whose neighbourhood is flat and steady: scaling blends neighbours.
            bool steady = true;
            for (int dy = -2; dy <= 2 && steady; ++dy)
                for (int dx = -2; dx <= 2 && steady; ++dx) {
                    const int px = std::clamp(x + dx, 0, first.width - 1), py = std::clamp(y + dy, 0, first.height - 1);
                    steady = first.at(px, py) == first.at(x, y) && later.at(px, py) == first.at(x, y);
                }
            if (!steady) continue;
            const int sx = v.x + static_cast<int>((x + 0.5) * scale), sy = v.y + static_cast<int>((y + 0.5) * scale);
            if (sx >= sw || sy >= sh) continue;
            int want[3];
            rgb(first.at(x, y), want);
            const unsigned char* got = &shot[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(sx)) * 3];
            ++compared;
            bool same = true;
            for (int k = 0; k < 3; ++k) same = same && std::abs(want[k] - got[k]) <= 12;
            if (!same) {
                ++wrong;
                std::printf("  scene %d,%d (screen %d,%d): want %02x%02x%02x got %02x%02x%02x\n", x, y, sx, sy, want[0], want[1],
                            want[2], got[0], got[1], got[2]);
            }
        }
    std::printf("check %s%s%s: %d of %d points match\n", file.c_str(), path.empty() ? "" : " in ", path.c_str(),
                compared - wrong, compared);
    return compared >= 4 && wrong == 0 ? 0 : 1;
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
            h.tap(after(s, "tap:"));
        } else if (starts(s, "type:")) {
            const std::string rest = after(s, "type:");
            const auto c = rest.find(':');
            h.type(rest.substr(0, c), c == std::string::npos ? "" : rest.substr(c + 1));
        } else if (starts(s, "swipe:")) {
            h.swipe(std::atoi(after(s, "swipe:").c_str()));
        } else if (starts(s, "frames:")) {
            h.frames(std::atoi(after(s, "frames:").c_str()));
        } else if (starts(s, "where:")) {
            const std::string path = after(s, "where:");
            plat::Item* item = h.item(path);
            if (!item || !item->shown_on_screen()) {
                std::printf("%s none\n", path.c_str());
                continue;
            }
            double x, y;
            item->centre_in_root(x, y);
            const desktop::PixelRect v = view.viewport();
            const double scale = v.w / plat::Stage::kWidth;
            std::printf("%s %d %d\n", path.c_str(), v.x + static_cast<int>(x * scale), v.y + static_cast<int>(y * scale));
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
