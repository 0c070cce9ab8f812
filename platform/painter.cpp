#include "platform/painter.h"

#include "platform/drawing_painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <unordered_map>

namespace plat {

namespace {

// The pinned fonts: Arabic first, Latin falling back to the second family.
constexpr const char* kFontFamilies = "Noto Sans Arabic, DejaVu Sans";

// Shaped text is kept as ready pictures, at most this many and this many bytes.
constexpr std::size_t kTextCacheEntries = 1024;
constexpr std::size_t kTextCacheBytes = 48u << 20;

// A text holding more code points than could ever fit its box is cut to the
// tail that can; laying out a pasted megabyte each frame would stall the app.
std::size_t visible_capacity(double w, double h, double font_size) {
    const double size = std::max(font_size, 1.0);
    const double lines = std::ceil(std::max(h, 0.0) / size) + 2;
    // The narrowest glyphs of the pinned fonts are wider than 0.15 em.
    const double per_line = std::ceil(std::max(w, 0.0) / (size * 0.15)) + 1;
    const double capacity = std::min(lines * per_line, 1e6);
    return std::max<std::size_t>(512, static_cast<std::size_t>(capacity));
}

// The last `count` code points of a UTF-8 text, or the whole text when shorter.
std::string_view utf8_tail(std::string_view s, std::size_t count) {
    std::size_t seen = 0;
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++seen == count) return s.substr(i);
    }
    return s;
}

struct TextImage {
    cairo_surface_t* surface = nullptr;
    double left = 0;      // surface origin relative to the layout's origin
    double top = 0;
    double height = 0;    // logical height of the laid-out text
    bool tail = false;    // the text was cut to its visible tail
    std::size_t bytes = 0;
};

struct TextCache {
    struct Entry {
        std::string key;
        TextImage image;
    };
    std::list<Entry> lru; // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
    std::size_t bytes = 0;

    ~TextCache() {
        for (auto& e : lru) cairo_surface_destroy(e.image.surface);
    }

    const TextImage* find(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        lru.splice(lru.begin(), lru, it->second);
        return &it->second->image;
    }

    const TextImage* insert(std::string key, TextImage image) {
        lru.push_front(Entry{std::move(key), image});
        index.emplace(lru.front().key, lru.begin());
        bytes += image.bytes;
        while (lru.size() > 1 && (lru.size() > kTextCacheEntries || bytes > kTextCacheBytes)) {
            Entry& last = lru.back();
            index.erase(last.key);
            bytes -= last.image.bytes;
            cairo_surface_destroy(last.image.surface);
            lru.pop_back();
        }
        return &lru.front().image;
    }
};

// Where a subtree draws, in its parent's coordinates; used to bound the
// offscreen group of a translucent item.
struct Bounds {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void add(double x, double y) {
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

} // namespace

struct Painter::Impl {
    const LookBook& looks;
    PangoFontMap* font_map = nullptr;
    PangoContext* context = nullptr;
    PangoFontDescription* font = nullptr;
    TextCache cache;
    std::string key; // reused between lookups
    DrawingPainter drawings;

    explicit Impl(const LookBook& l) : looks(l) {
        // The thread's shared font map keeps fonts loaded across painters; the
        // context turns hinting off, so text lays out the same on every surface.
        font_map = pango_cairo_font_map_get_default();
        context = pango_font_map_create_context(font_map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        font = pango_font_description_from_string(kFontFamilies);
    }

    ~Impl() {
        pango_font_description_free(font);
        g_object_unref(context);
    }

    static void path(cairo_t* cr, const Face& f, double w, double h) {
        switch (f.shape) {
        case Shape::None:
            break;
        case Shape::Rect:
            cairo_rectangle(cr, 0, 0, w, h);
            break;
        case Shape::RoundRect: {
            const double r = std::max(0.0, std::min({f.radius, w / 2, h / 2}));
            if (r <= 0) {
                cairo_rectangle(cr, 0, 0, w, h);
                break;
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, w - r, r, r, -G_PI / 2, 0);
            cairo_arc(cr, w - r, h - r, r, 0, G_PI / 2);
            cairo_arc(cr, r, h - r, r, G_PI / 2, G_PI);
            cairo_arc(cr, r, r, r, G_PI, 3 * G_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case Shape::Ellipse:
            if (w <= 0 || h <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_scale(cr, w / 2, h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
            cairo_restore(cr);
            break;
        }
    }

    PangoLayout* new_layout(const Face& f, std::string_view s, double w) const {
        PangoLayout* layout = pango_layout_new(context);
        pango_font_description_set_absolute_size(font, f.font_size * PANGO_SCALE);
        pango_font_description_set_weight(font, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_width(layout, static_cast<int>(std::max(w, 1.0) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // With the direction taken from the text, "Start" is the right edge of
        // an Arabic paragraph and the left edge of a Latin one.
        pango_layout_set_auto_dir(layout, TRUE);
        pango_layout_set_alignment(layout, f.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                           : f.align == TextAlign::Start ? PANGO_ALIGN_LEFT
                                                                         : PANGO_ALIGN_RIGHT);
        pango_layout_set_text(layout, s.data(), static_cast<int>(s.size()));
        return layout;
    }

    const TextImage* shaped(const Face& f, std::string_view full, double w, double h) {
        const std::string_view s = utf8_tail(full, visible_capacity(w, h, f.font_size));
        const bool tail = s.size() != full.size();
        // The key is the text followed by the style's raw bytes; formatting
        // numbers each frame would cost more than the lookup itself.
        const double style[] = {f.font_size, f.bold ? 1.0 : 0.0, static_cast<double>(f.align), w,
                                f.ink.r,     f.ink.g,          f.ink.b,                      f.ink.a};
        key.assign(s);
        key.append(reinterpret_cast<const char*>(style), sizeof style);
        if (const TextImage* hit = cache.find(key)) return hit;

        PangoLayout* layout = new_layout(f, s, w);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        const int x0 = std::min(ink.x, logical.x) - 1, y0 = std::min(ink.y, logical.y) - 1;
        const int x1 = std::max(ink.x + ink.width, logical.x + logical.width) + 1;
        const int y1 = std::max(ink.y + ink.height, logical.y + logical.height) + 1;
        TextImage image;
        image.left = x0;
        image.top = y0;
        image.height = logical.height;
        image.tail = tail;
        image.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, x1 - x0), std::max(1, y1 - y0));
        image.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(image.surface)) *
                      static_cast<std::size_t>(cairo_image_surface_get_height(image.surface));
        cairo_t* cr = cairo_create(image.surface);
        cairo_translate(cr, -x0, -y0);
        cairo_set_source_rgba(cr, f.ink.r, f.ink.g, f.ink.b, f.ink.a);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        g_object_unref(layout);
        return cache.insert(key, image);
    }

    void text(cairo_t* cr, const Face& f, const std::string& s, double w, double h, double alpha) {
        if (s.empty() || f.ink.a <= 0) return;
        const TextImage* image = shaped(f, s, w, h);
        // A text cut to its tail shows its end, as an entry field does while
        // typing, and stays inside its box.
        const double top = image->tail || image->height > h ? h - image->height : (h - image->height) / 2;
        const bool clip = image->tail;
        cairo_save(cr);
        if (clip) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
        }
        double x = image->left, y = top + image->top;
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        if (m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0) {
            // Unscaled: land the picture on whole pixels so it stays crisp and
            // takes the plain copying path.
            cairo_user_to_device(cr, &x, &y);
            cairo_identity_matrix(cr);
            x = std::round(x);
            y = std::round(y);
        }
        cairo_set_source_surface(cr, image->surface, x, y);
        if (alpha < 1)
            cairo_paint_with_alpha(cr, alpha);
        else
            cairo_paint(cr);
        cairo_restore(cr);
    }

    static void face_bounds(const Face& f, double w, double h, double font_pad, Bounds& b) {
        const double pad = f.stroke_width / 2 + 1 + font_pad;
        b.add(-pad, -pad);
        b.add(w + pad, h + pad);
    }

    // The area `item` draws over, in its parent's coordinates.
    void subtree_bounds(const Item& item, Bounds& out) {
        if (!item.visible() || item.alpha() <= 0) return;
        Bounds own;
        const double w = item.width(), h = item.height();
        if (const Look* look = looks.find(item.def().look))
            if (const Face* f = look->face(item.frame())) {
                const bool has_text = !(item.def().text_field ? item.text() : f->label).empty();
                // Text may run past its box; allow it generously.
                face_bounds(*f, w, h, has_text ? std::max(h, 2 * f->font_size) : 0, own);
            }
        for (const auto& c : item.children()) subtree_bounds(*c, own);
        if (own.empty) return;
        const double cx = w / 2, cy = h / 2, s = item.scale(), sx = item.scale_x();
        auto map = [&](double x, double y) {
            out.add(item.x() + cx + (x * sx - cx) * s, item.y() + cy + (y - cy) * s);
        };
        map(own.x0, own.y0);
        map(own.x1, own.y0);
        map(own.x0, own.y1);
        map(own.x1, own.y1);
    }

    void draw(cairo_t* cr, const Item& item, bool is_root) {
        if (!item.visible() || item.alpha() <= 0) return;
        const double w = item.width(), h = item.height();
        if (!is_root && (item.scale() == 0 || item.scale_x() == 0)) return;
        cairo_save(cr);
        if (!is_root) {
            cairo_translate(cr, item.x() + w / 2, item.y() + h / 2);
            cairo_scale(cr, item.scale(), item.scale());
            cairo_translate(cr, -w / 2, -h / 2);
            cairo_scale(cr, item.scale_x(), 1);
        }
        const Look* look = looks.find(item.def().look);
        const Face* f = look ? look->face(item.frame()) : nullptr;
        // A translucent item is drawn whole and then blended, so its overlapping
        // parts do not show through each other. A lone shape or text gets its
        // opacity directly, which is the same and much cheaper.
        const double alpha = item.alpha();
        const bool lone = item.children().empty() && f &&
                          (f->shape == Shape::None || f->stroke_width <= 0 || f->stroke.a <= 0) &&
                          (f->shape == Shape::None || f->progress < 0) &&
                          (f->shape == Shape::None || (item.def().text_field ? item.text() : f->label).empty()) &&
                          !f->drawing;
        const bool group = alpha < 1 && !lone;
        const double own_alpha = group ? 1.0 : alpha;
        if (group) {
            Bounds b;
            for (const auto& c : item.children()) subtree_bounds(*c, b);
            if (f) face_bounds(*f, w, h, std::max(h, 2 * f->font_size), b);
            if (b.empty) {
                cairo_restore(cr);
                return;
            }
            cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
            cairo_clip(cr);
            cairo_push_group(cr);
        }
        if (f) {
            double fw = w;
            if (f->progress >= 0) {
                cairo_set_source_rgba(cr, f->track.r, f->track.g, f->track.b, f->track.a * own_alpha);
                path(cr, *f, w, h);
                cairo_fill(cr);
                fw = w * std::clamp(f->progress, 0.0, 1.0);
            }
            if (fw > 0 && f->shape != Shape::None) {
                path(cr, *f, fw, h);
                cairo_set_source_rgba(cr, f->fill.r, f->fill.g, f->fill.b, f->fill.a * own_alpha);
                if (f->stroke_width > 0 && f->stroke.a > 0) {
                    cairo_fill_preserve(cr);
                    cairo_set_source_rgba(cr, f->stroke.r, f->stroke.g, f->stroke.b, f->stroke.a * own_alpha);
                    cairo_set_line_width(cr, f->stroke_width);
                    cairo_stroke(cr);
                } else {
                    cairo_fill(cr);
                }
            }
            if (f->drawing) drawings.paint(cr, *f->drawing, w, h, own_alpha);
            const Insets& pad = f->padding;
            cairo_save(cr);
            cairo_translate(cr, pad.left, pad.top);
            text(cr, *f, item.def().text_field ? item.text() : f->label, w - pad.left - pad.right,
                 h - pad.top - pad.bottom, own_alpha);
            cairo_restore(cr);
        }
        for (const auto& c : item.children()) draw(cr, *c, false);
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
    }
};

Painter::Painter(const LookBook& looks) : m_impl(std::make_unique<Impl>(looks)) {}
Painter::~Painter() = default;

void Painter::paint(const Item& root, Bitmap& out) {
    if (out.width <= 0 || out.height <= 0) return;
    std::fill(out.pixels.begin(), out.pixels.end(), 0u);
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, out.width, out.height,
                                                             out.width * 4);
    cairo_t* cr = cairo_create(s);
    m_impl->draw(cr, root, true);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

Painter::TextFit Painter::measure(const Face& f, std::string_view text, double w, double h) const {
    TextFit fit;
    const double iw = w - f.padding.left - f.padding.right, ih = h - f.padding.top - f.padding.bottom;
    PangoLayout* layout = m_impl->new_layout(f, text, iw);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    fit.width = logical.width;
    fit.height = logical.height;
    fit.lines = pango_layout_get_line_count(layout);
    // Drawn centred in height, as text() places it; half a pixel of ink past
    // an edge is antialiasing, not a cut.
    const double top = (ih - logical.height) / 2;
    constexpr double kSlack = 0.5;
    fit.inside = iw > 0 && ih > 0 && logical.width <= iw && logical.height <= ih && ink.x >= -kSlack &&
                 ink.x + ink.width <= iw + kSlack && top + ink.y >= -kSlack && top + ink.y + ink.height <= ih + kSlack;
    fit.whole_words = true;
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        const int start = static_cast<PangoLayoutLine*>(l->data)->start_index;
        if (start > 0 && text[static_cast<std::size_t>(start - 1)] != ' ' && text[static_cast<std::size_t>(start - 1)] != '\n')
            fit.whole_words = false;
    }
    fit.char_x.assign(text.size(), -1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        PangoRectangle r;
        pango_layout_index_to_pos(layout, static_cast<int>(i), &r);
        fit.char_x[i] = (r.x + r.width / 2.0) / PANGO_SCALE;
    }
    g_object_unref(layout);
    return fit;
}

} // namespace plat
