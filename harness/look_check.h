#pragma once
// Checks of what the painter draws, made from its own output: every text it
// drew, where, and the pixels with and without the texts. A text is judged
// where it can be seen: against the pixels drawn under it, unless a backdrop
// dims it on purpose; a text hidden under other artwork is left alone.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness/app_harness.h"
#include "platform/painter.h"

namespace testing_support {

// Relative luminance of a pixel as the window shows it (premultiplied over black).
inline double luminance(std::uint32_t p) {
    auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(plat::Bitmap::red(p)) + 0.7152 * lin(plat::Bitmap::green(p)) + 0.0722 * lin(plat::Bitmap::blue(p));
}

inline double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct LookCheck {
    double min_contrast = 4.5;
    double min_font = 20;
    double min_target = 48;
};

struct LookSheet {
    plat::Bitmap picture;
    plat::PaintRecord record;
    std::vector<std::string> faults;
    int texts_seen = 0; // texts that show at least one pixel, for the test's own sanity
    // The lowest contrast of a seen text whose words contain `needle`, or 0 when none shows.
    double contrast_of(std::string_view needle) const {
        auto it = std::find_if(m_contrast.begin(), m_contrast.end(),
                               [&](const auto& e) { return e.first.find(needle) != std::string::npos; });
        return it == m_contrast.end() ? 0 : it->second;
    }
    std::vector<std::pair<std::string, double>> m_contrast;
};

namespace look_detail {

struct Box {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

inline Box pixels_of(const plat::Rect& r, const plat::Bitmap& b) {
    return {std::max(0, static_cast<int>(std::floor(r.x))), std::max(0, static_cast<int>(std::floor(r.y))),
            std::min(b.width, static_cast<int>(std::ceil(r.x + r.w))),
            std::min(b.height, static_cast<int>(std::ceil(r.y + r.h)))};
}

inline Box meet(Box a, Box b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

inline bool differs(const plat::Bitmap& a, const plat::Bitmap& b, Box box) {
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (a.at(x, y) != b.at(x, y)) return true;
    return false;
}

inline void walk_targets(const plat::Item& item, const LookCheck& c, const std::string& state,
                         std::vector<std::string>& faults) {
    if (!item.visible() || !item.pointer_enabled()) return;
    if (item.parent() && item.wired_count(plat::Event::Tap) > 0 && item.scale() == 1) {
        double x0 = 0, y0 = 0, x1 = item.width(), y1 = item.height();
        item.to_root(x0, y0);
        item.to_root(x1, y1);
        if (x1 - x0 < c.min_target - 0.01 || y1 - y0 < c.min_target - 0.01) {
            std::ostringstream s;
            s << state << ": " << item.name() << " takes taps on only " << x1 - x0 << "x" << y1 - y0;
            faults.push_back(s.str());
        }
    }
    for (const auto& ch : item.children()) walk_targets(*ch, c, state, faults);
}

} // namespace look_detail

// Draws the harness's screen and checks it. Writes the picture as
// look-pictures/<state>.png under the working directory, and as drawn for a
// 1920x1080 window as look-pictures/1920x1080/<state>.png.
inline LookSheet inspect(AppHarness& h, const std::string& state, const LookCheck& c = {}) {
    using namespace look_detail;
    LookSheet sheet;
    plat::Painter painter(h.rt.looks);
    const plat::Item& root = h.app.root();
    sheet.picture = plat::Bitmap(1280, 768);
    painter.paint(root, sheet.picture, plat::PaintOptions{.record = &sheet.record});
    plat::Bitmap bare(1280, 768);
    painter.paint(root, bare, plat::PaintOptions{.text = false});
    const plat::Bitmap& full = sheet.picture;
    const auto& texts = sheet.record.texts;
    const int dimmed_below = sheet.record.backdrops.empty() ? 0 : sheet.record.backdrops.back();
    auto fault = [&](const plat::TextRecord& t, const std::string& what) {
        sheet.faults.push_back(state + ": \"" + t.text + "\" (" + (t.item ? t.item->name() : "") + ") " + what);
    };

    // Where texts' inks meet, the pixels a text changes are found by drawing
    // the screen without that item's texts; elsewhere one drawing without any
    // text serves them all.
    std::map<const plat::Item*, plat::Bitmap> without;
    auto without_item = [&](const plat::Item* item) -> const plat::Bitmap& {
        auto it = without.find(item);
        if (it == without.end()) {
            plat::Bitmap b(1280, 768);
            painter.paint(root, b, plat::PaintOptions{.without_text_of = item});
            it = without.emplace(item, std::move(b)).first;
        }
        return it->second;
    };
    auto meets = [&](std::size_t i, std::size_t j, int by = 2) {
        const Box both = meet(pixels_of(texts[i].ink, full), pixels_of(texts[j].ink, full));
        return both.x1 - both.x0 >= by && both.y1 - both.y0 >= by;
    };

    std::vector<bool> seen(texts.size(), false);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const plat::TextRecord& t = texts[i];
        bool crowded = false;
        for (std::size_t j = 0; j < texts.size() && !crowded; ++j) crowded = j != i && meets(i, j, 1);
        const plat::Bitmap& under = crowded ? without_item(t.item) : bare;
        const Box ink = pixels_of(t.ink, full);
        double best = 0;
        for (int y = ink.y0; y < ink.y1; ++y)
            for (int x = ink.x0; x < ink.x1; ++x)
                if (full.at(x, y) != under.at(x, y)) best = std::max(best, contrast(full.at(x, y), under.at(x, y)));
        if (best == 0) continue; // wholly covered by other artwork
        seen[i] = true;
        ++sheet.texts_seen;
        sheet.m_contrast.emplace_back(t.text, best);
        constexpr double slack = 1.5;
        if (t.ink.x < t.box.x - slack || t.ink.y < t.box.y - slack || t.ink.x + t.ink.w > t.box.x + t.box.w + slack ||
            t.ink.y + t.ink.h > t.box.y + t.box.h + slack) {
            std::ostringstream s;
            s << "leaves its box: ink " << t.ink.x << "," << t.ink.y << " " << t.ink.w << "x" << t.ink.h << " box "
              << t.box.x << "," << t.box.y << " " << t.box.w << "x" << t.box.h;
            fault(t, s.str());
        }
        if (t.order < dimmed_below) continue; // dimmed behind a dialog on purpose
        if (best < c.min_contrast) fault(t, "contrast " + std::to_string(best));
        if (t.font_size < c.min_font) fault(t, "font size " + std::to_string(t.font_size));
    }

    // Two texts whose ink meets, both showing there.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!seen[i] || !seen[j] || texts[i].order < dimmed_below || texts[j].order < dimmed_below) continue;
            if (!meets(i, j)) continue;
            const Box both = meet(pixels_of(texts[i].ink, full), pixels_of(texts[j].ink, full));
            if (texts[i].item == texts[j].item ||
                (differs(full, without_item(texts[i].item), both) && differs(full, without_item(texts[j].item), both)))
                fault(texts[i], "overlaps \"" + texts[j].text + "\"");
        }

    walk_targets(root, c, state, sheet.faults);

    // The picture, for a person to look at: as saved, and as a 1920x1080
    // window shows it, the scene drawn at that height between side bars.
    auto write = [](const plat::Bitmap& b, const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(b.pixels.data())), CAIRO_FORMAT_ARGB32, b.width,
            b.height, b.width * 4);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
    };
    write(full, "look-pictures/" + state + ".png");
    plat::Bitmap wide(1800, 1080);
    painter.paint(root, wide, 1080.0 / 768);
    write(wide, "look-pictures/1920x1080/" + state + ".png");
    return sheet;
}

} // namespace testing_support
