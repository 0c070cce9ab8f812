#include "platform/painter.h"

#include "platform/damage_areas.h"
#include "platform/drawing.h"
#include "platform/drawing_painter.h"
#include "platform/shape_cache.h"
#include "platform/stage.h"
#include "platform/text_cache.h"
#include "platform/text_input.h"
#include "platform/text_layout.h"
#include "platform/text_setup.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace plat {

namespace {

bool shows(const Item& item) { return item.visible() && item.alpha() > 0; }

// The transform of a shown child within its parent's, or false when it is
// flattened to nothing.
bool place(const Item& item, const cairo_matrix_t& parent, cairo_matrix_t& out) {
    const double w = item.width(), h = item.height(), s = item.scale();
    double sx = item.scale_x();
    if (s == 0 || sx == 0) return false;
    out = parent;
    cairo_matrix_translate(&out, item.x() + w / 2, item.y() + h / 2);
    cairo_matrix_scale(&out, s, s);
    cairo_matrix_translate(&out, -w / 2, -h / 2);
    if (sx != 1) {
        // A stretched item (a bar) ends on a whole pixel, so a stretch by less
        // than half a pixel changes no pixel and leaves nothing to redraw.
        const double unit = std::abs(out.xx);
        if (out.xy == 0 && out.yx == 0 && w > 0 && unit > 0) {
            const double pixels = std::round(w * std::abs(sx) * unit);
            if (pixels == 0) return false;
            sx = std::copysign(pixels / (w * unit), sx);
        }
        const double ox = item.stretch_origin();
        cairo_matrix_translate(&out, ox, 0);
        cairo_matrix_scale(&out, sx, 1);
        cairo_matrix_translate(&out, -ox, 0);
    }
    return true;
}

} // namespace

struct PaintCaches {
    TextCache text;
    ShapeCache shapes;
};

std::shared_ptr<PaintCaches> new_paint_caches() { return std::make_shared<PaintCaches>(); }

struct Painter::Impl {
    const LookBook& looks;
    TextLayout layouts;
    std::shared_ptr<PaintCaches> caches;
    TextCache& cache;
    std::string key;  // reused between lookups
    ShapeCache& shapes;
    std::string shape_key;
    DrawingPainter drawings;
    double scale = 1; // bitmap pixels per scene unit, for the current drawing

    // Per drawing: what to draw and what to note down, and the stage's own
    // marks (the button under the mouse, the field that takes the keyboard).
    PaintOptions options;
    int text_order = 0;
    const Stage* stage = nullptr;
    const Item* hover_target = nullptr;
    const Item* focused = nullptr;

    // What the last repaint drew, to tell when everything must be drawn again.
    bool primed = false;
    const std::uint32_t* last_pixels = nullptr;
    int last_width = 0, last_height = 0, last_stride = 0;
    double last_scale = 0;
    const Item* last_root = nullptr;

    Impl(const LookBook& l, std::shared_ptr<PaintCaches> c)
        : looks(l), caches(c ? std::move(c) : new_paint_caches()), cache(caches->text), shapes(caches->shapes) {}

    const Face* face_of(const Item& item) const {
        const Look* look = looks.find(item.def().look);
        return look ? look->face(item.frame(), item.pointer_enabled()) : nullptr;
    }

    static const std::string& text_of(const Item& item, const Face& f) {
        return item.def().text_field ? item.text() : f.label;
    }

    static bool changing(const Item& item) { return item.def().text_field && item.text_changes() >= kChangingAfter; }

    // One closed outline from (x0, y0) to (x1, y1): an ellipse, or a rectangle
    // with corners of radius r.
    static void outline(cairo_t* cr, Shape shape, double x0, double y0, double x1, double y1, double r) {
        const double w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        if (shape == Shape::Ellipse) {
            cairo_save(cr);
            cairo_translate(cr, x0 + w / 2, y0 + h / 2);
            cairo_scale(cr, w / 2, h / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
            cairo_restore(cr);
            return;
        }
        r = std::max(0.0, std::min({r, w / 2, h / 2}));
        if (r <= 0) {
            cairo_rectangle(cr, x0, y0, w, h);
            return;
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, x1 - r, y0 + r, r, -G_PI / 2, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, G_PI / 2);
        cairo_arc(cr, x0 + r, y1 - r, r, G_PI / 2, G_PI);
        cairo_arc(cr, x0 + r, y0 + r, r, G_PI, 3 * G_PI / 2);
        cairo_close_path(cr);
    }

    static double corner(const Face& f, double w, double h) {
        return f.shape == Shape::RoundRect ? std::max(0.0, std::min({f.radius, w / 2, h / 2})) : 0;
    }

    static void path(cairo_t* cr, const Face& f, double w, double h) {
        const double i = f.inset;
        if (f.shape != Shape::None) outline(cr, f.shape, i, i, w - i, h - i, corner(f, w - 2 * i, h - 2 * i));
    }

    // The band a stroke of width `line` along the outline covers, filled. A
    // stroke proper comes out slightly different when only part of it is
    // redrawn; a fill is the same wherever it is cut.
    static void stroke_band(cairo_t* cr, const Face& f, double w, double h, double line) {
        const double i = f.inset, d = line / 2, r = corner(f, w - 2 * i, h - 2 * i);
        outline(cr, f.shape, i - d, i - d, w - i + d, h - i + d, r > 0 ? r + d : 0);
        outline(cr, f.shape, i + d, i + d, w - i - d, h - i - d, std::max(r - d, 0.0));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }

    // Fills a face's outline of w by h (or, with a `band` width, the band its
    // stroke covers) in colour `c`, through the item's transform `m`. Small
    // shapes at the drawing's own scale come from ready coverage pictures:
    // building and scanning a rounded outline costs far more than blending a
    // picture of it, and a screen has many alike (grid tiles, markers).
    void shape(cairo_t* cr, const cairo_matrix_t& m, const Face& f, double w, double h, double band, const Color& c,
               double alpha) {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        const double pad = band / 2 + 1;
        const double pw = (w + 2 * pad) * scale, ph = (h + 2 * pad) * scale;
        const bool at_rest = m.xx == scale && m.yy == scale && m.xy == 0 && m.yx == 0;
        if (!at_rest || (f.shape == Shape::Rect && band <= 0) || pw * ph > kShapePicturePixels || w <= 0 || h <= 0) {
            if (band > 0) {
                stroke_band(cr, f, w, h, band);
            } else {
                path(cr, f, w, h);
                cairo_fill(cr);
            }
            return;
        }
        // The picture's pixel grid is the bitmap's; the outline keeps its
        // place within a pixel to 1/64.
        const double x = m.x0 - pad * scale, y = m.y0 - pad * scale;
        const double ix = std::floor(x), iy = std::floor(y);
        const double fx = std::round((x - ix) * 64) / 64, fy = std::round((y - iy) * 64) / 64;
        const double key_bytes[] = {static_cast<double>(f.shape), w, h, corner(f, w, h), band, scale, fx, fy, f.inset};
        shape_key.assign(reinterpret_cast<const char*>(key_bytes), sizeof key_bytes);
        cairo_surface_t* picture = shapes.find(shape_key);
        if (!picture) {
            picture = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(std::ceil(fx + pw)) + 1,
                                                 static_cast<int>(std::ceil(fy + ph)) + 1);
            cairo_t* pc = cairo_create(picture);
            cairo_translate(pc, fx + pad * scale, fy + pad * scale);
            cairo_scale(pc, scale, scale);
            if (band > 0) {
                stroke_band(pc, f, w, h, band);
            } else {
                path(pc, f, w, h);
                cairo_fill(pc);
            }
            cairo_destroy(pc);
            shapes.insert(shape_key, picture);
        }
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, picture, ix, iy);
        cairo_restore(cr);
    }

    // The picture of a text, shaped and drawn at the current scale.
    const TextImage* shaped(const Face& f, std::string_view full, double w, double h, bool is_changing) {
        const std::string_view s = utf8_tail(full, visible_capacity(w, h, f.font_size));
        const bool tail = s.size() != full.size();
        if (const TextImage* hit = find_text(f, s, w, false, is_changing)) return hit;
        PangoLayout* layout = layouts.new_layout(f, s, w);
        TextImage image = picture(layout, is_changing);
        image.tail = tail;
        g_object_unref(layout);
        return cache.insert(key, image, is_changing);
    }

    // Looks a text up, leaving its key in `key`. The picture holds only
    // coverage, so one serves every ink colour. The key is the text followed
    // by the style's raw bytes; formatting numbers each frame would cost more
    // than the lookup itself.
    const TextImage* find_text(const Face& f, std::string_view s, double w, bool one_line, bool is_changing) {
        const double style[] = {f.font_size, f.bold ? 1.0 : 0.0, static_cast<double>(f.align), w, scale, one_line ? 1.0 : 0.0,
                                f.min_font_size};
        key.assign(s);
        key.append(reinterpret_cast<const char*>(style), sizeof style);
        return cache.find(key, is_changing);
    }

    // A laid-out text drawn into a picture at the current scale.
    TextImage picture(PangoLayout* layout, bool is_changing) const {
        PangoRectangle ink, logical;
        pango_layout_get_extents(layout, &ink, &logical);
        // The ink's pixel edges at the current scale, one pixel wider all round:
        // a picture of the empty rest would only be blended for nothing.
        const double k = scale / PANGO_SCALE;
        const int x0 = static_cast<int>(std::floor(ink.x * k)) - 1;
        const int y0 = static_cast<int>(std::floor(ink.y * k)) - 1;
        const int x1 = static_cast<int>(std::ceil((ink.x + ink.width) * k)) + 1;
        const int y1 = static_cast<int>(std::ceil((ink.y + ink.height) * k)) + 1;
        TextImage image;
        image.left = x0 / scale;
        image.top = y0 / scale;
        image.width = std::max(1, x1 - x0) / scale;
        image.depth = std::max(1, y1 - y0) / scale;
        image.height = (std::round((logical.y + logical.height) * k) - std::round(logical.y * k)) / scale;
        image.ink_x = static_cast<double>(ink.x) / PANGO_SCALE;
        image.ink_y = static_cast<double>(ink.y) / PANGO_SCALE;
        image.ink_w = static_cast<double>(ink.width) / PANGO_SCALE;
        image.ink_h = static_cast<double>(ink.height) / PANGO_SCALE;
        image.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, x1 - x0), std::max(1, y1 - y0));
        image.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(image.surface)) *
                      static_cast<std::size_t>(cairo_image_surface_get_height(image.surface));
        cairo_t* cr = cairo_create(image.surface);
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, scale, scale);
        show_text(cr, layout, is_changing ? TextRedraw::Often : TextRedraw::Once);
        cairo_destroy(cr);
        return image;
    }

    // Lands a text's picture, its origin at (x, y) of the current space, on
    // whole pixels when drawn at the drawing's own scale: it stays crisp and
    // takes the plain copying path.
    void mask_text(cairo_t* cr, const TextImage& image, double x, double y, const Color& ink, double alpha) {
        cairo_save(cr);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        if (m.xx == scale && m.yy == scale && m.xy == 0 && m.yx == 0) {
            cairo_user_to_device(cr, &x, &y);
            cairo_identity_matrix(cr);
            // Halves go down and right wherever the pixels start, so a band
            // of a picture lands each text where the whole picture does.
            x = std::floor(x + 0.5);
            y = std::floor(y + 0.5);
        } else {
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1 / scale, 1 / scale);
            x = y = 0;
        }
        cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a * alpha);
        cairo_mask_surface(cr, image.surface, x, y);
        cairo_restore(cr);
    }

    // Where a text's picture goes in its item's box: a text cut to its tail
    // shows its end, as an entry field does while typing, and stays inside its box.
    static void text_origin(const TextImage& image, double h, double& x, double& y) {
        const double top = image.tail || image.height > h ? h - image.height : (h - image.height) / 2;
        x = image.left;
        y = top + image.top;
    }

    // The box a face's text is laid out in: the item's less the face's padding.
    static Rect text_box(const Item& item, const Face& f) {
        const Insets& pad = f.padding;
        return {pad.left, pad.top, item.width() - pad.left - pad.right, item.height() - pad.top - pad.bottom};
    }

    const TextImage* text_image(const Item& item, const Face& f) {
        const std::string& s = text_of(item, f);
        if (s.empty() || f.ink.a <= 0) return nullptr;
        const Rect box = text_box(item, f);
        return shaped(f, s, box.w, box.h, changing(item));
    }

    bool text_shown(const Item& item) const { return options.text && &item != options.without_text_of; }

    void note_text(cairo_t* cr, const Face& f, const Item& item, const std::string& s, double w, double h, double ix,
                   double iy, double iw, double ih, bool clipped, double drawn_size = 0) {
        if (!options.record) return;
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        auto device = [&](double x0, double y0, double x1, double y1) {
            Area a = transformed(m, x0, y0, x1, y1);
            return Rect{a.x0 + kAreaMargin, a.y0 + kAreaMargin, a.x1 - a.x0 - 2 * kAreaMargin, a.y1 - a.y0 - 2 * kAreaMargin};
        };
        TextRecord r;
        r.item = &item;
        r.text = s;
        r.box = device(0, 0, w, h);
        r.ink = device(ix, iy, ix + iw, iy + ih);
        r.clipped = clipped;
        r.font_size = drawn_size > 0 ? drawn_size : f.font_size;
        r.order = text_order++;
        options.record->texts.push_back(std::move(r));
    }

    // Puts a shaped text's picture into `box` (item coordinates).
    void paint_image(cairo_t* cr, const Item& item, const Face& f, const std::string& s, const TextImage& image,
                     const Rect& box, double alpha) {
        const double w = box.w, h = box.h;
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        if (image.tail) {
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
        }
        double x, y;
        text_origin(image, h, x, y);
        note_text(cr, f, item, s, w, h, x - image.left + image.ink_x, y - image.top + image.ink_y, image.ink_w,
                  image.ink_h, image.tail);
        mask_text(cr, image, x, y, f.ink, alpha);
        cairo_restore(cr);
    }

    void text(cairo_t* cr, const Item& item, const Face& f, double alpha) {
        if (!text_shown(item)) return;
        const std::string& s = text_of(item, f);
        if (s.empty() || f.ink.a <= 0) return;
        const Rect box = text_box(item, f);
        if (f.single_line) {
            line_text(cr, item, f, s, box, alpha, true);
            return;
        }
        if (const TextImage* image = text_image(item, f)) paint_image(cr, item, f, s, *image, box, alpha);
    }

    // One line of text, laid out afresh: the field being typed into scrolls so
    // its caret stays in view and shows the caret; any other text that does
    // not fit ends in an ellipsis.
    void line_text(cairo_t* cr, const Item& item, const Face& f, const std::string& full, const Rect& box,
                   double alpha, bool own_text) {
        const bool editing = own_text && &item == focused;
        const double w = std::max(1.0, box.w), h = std::max(1.0, box.h);
        // A pasted megabyte needs no laying out: only what could ever show,
        // around the caret of a field being typed into, or from the start.
        const std::size_t capacity = visible_capacity(w, h, f.font_size);
        std::size_t caret = 0;
        std::string_view s = full;
        if (editing) {
            const std::size_t at = stage->caret();
            const std::size_t from = at > capacity ? at - capacity : 0;
            const std::size_t begin = byte_offset(full, from), end = byte_offset(full, at + capacity);
            s = std::string_view(full).substr(begin, end - begin);
            caret = byte_offset(s, at - from);
        } else {
            s = s.substr(0, byte_offset(s, capacity));
            // A line that is only shown is the same picture every time.
            shown_line(cr, item, f, full, s, box, w, h, alpha, own_text && changing(item));
            return;
        }
        PangoLayout* layout = layouts.new_line_layout(f, s);
        if (!editing) {
            pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        }
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        double x = TextLayout::line_x(f, layout, logical, w);
        double caret_x = 0;
        if (editing) {
            PangoRectangle strong;
            pango_layout_get_cursor_pos(layout, static_cast<int>(caret), &strong, nullptr);
            const double at = strong.x / static_cast<double>(PANGO_SCALE);
            constexpr double margin = 2;
            if (x + at < margin)
                x = margin - at;
            else if (x + at > w - margin)
                x = w - margin - at;
            caret_x = x + at;
        }
        const double y = (h - logical.height) / 2 - logical.y;
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        if (ink.width > 0) {
            const double ix0 = std::max(0.0, x + ink.x), ix1 = std::min(w, x + ink.x + ink.width);
            const double iy0 = std::max(0.0, y + ink.y), iy1 = std::min(h, y + ink.y + ink.height);
            const bool cut = ix0 > x + ink.x || ix1 < x + ink.x + ink.width || iy0 > y + ink.y || iy1 < y + ink.y + ink.height;
            if (ix1 > ix0 && iy1 > iy0) note_text(cr, f, item, full, w, h, ix0, iy0, ix1 - ix0, iy1 - iy0, cut);
        }
        cairo_move_to(cr, x, y);
        cairo_set_source_rgba(cr, f.ink.r, f.ink.g, f.ink.b, f.ink.a * alpha);
        show_text(cr, layout, TextRedraw::Often);
        if (editing && options.pointer_marks && stage->caret_blink_on()) caret_bar(cr, f, caret_x, h, alpha);
        cairo_restore(cr);
        g_object_unref(layout);
    }

    void shown_line(cairo_t* cr, const Item& item, const Face& f, const std::string& full, std::string_view s,
                    const Rect& box, double w, double h, double alpha, bool is_changing) {
        const TextImage* image = find_text(f, s, w, true, is_changing);
        if (!image) {
            PangoLayout* layout = layouts.new_line_layout(f, s);
            pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            // Smaller, a point at a time, while the line would still be cut.
            double size = f.font_size;
            while (f.min_font_size > 0 && size - 1 >= f.min_font_size && pango_layout_is_ellipsized(layout)) {
                size -= 1;
                pango_font_description_set_absolute_size(layouts.font(), size * PANGO_SCALE);
                pango_layout_set_font_description(layout, layouts.font());
            }
            PangoRectangle ink, logical;
            pango_layout_get_pixel_extents(layout, &ink, &logical);
            TextImage made = picture(layout, is_changing);
            made.font_size = size;
            made.line_x = TextLayout::line_x(f, layout, logical, w);
            made.line_height = logical.height;
            made.line_y = logical.y;
            g_object_unref(layout);
            image = cache.insert(key, made, is_changing);
        }
        const double x = image->line_x, y = (h - image->line_height) / 2 - image->line_y;
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_clip(cr);
        if (image->ink_w > 0) {
            const double ix = x + image->ink_x, iy = y + image->ink_y;
            const double ix0 = std::max(0.0, ix), ix1 = std::min(w, ix + image->ink_w);
            const double iy0 = std::max(0.0, iy), iy1 = std::min(h, iy + image->ink_h);
            const bool cut = ix0 > ix || ix1 < ix + image->ink_w || iy0 > iy || iy1 < iy + image->ink_h;
            if (ix1 > ix0 && iy1 > iy0)
                note_text(cr, f, item, full, w, h, ix0, iy0, ix1 - ix0, iy1 - iy0, cut, image->font_size);
        }
        mask_text(cr, *image, x + image->left, y + image->top, f.ink, alpha);
        cairo_restore(cr);
    }

    void caret_bar(cairo_t* cr, const Face& f, double x, double h, double alpha) {
        const Color& c = looks.caret();
        const double ch = std::min(h, f.font_size * 1.3);
        cairo_rectangle(cr, std::round(x) - 1, (h - ch) / 2, 2, ch);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        cairo_fill(cr);
    }

    // A field being typed into that is still empty shows its caret alone.
    void empty_field_caret(cairo_t* cr, const Face& f, const Item& item, double alpha) {
        if (&item != focused || !item.text().empty() || !stage->caret_blink_on()) return;
        const Rect box = text_box(item, f);
        const double x = f.align == TextAlign::Center ? box.w / 2 : f.align == TextAlign::End ? 2 : box.w - 2;
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        caret_bar(cr, f, x, box.h, alpha);
        cairo_restore(cr);
    }

    // How far a highlight's ring reaches outside the item's box.
    static double ring_reach(const Highlight& hl, const Face* f) {
        return hl.ring.a > 0 && hl.ring_width > 0 ? hl.gap + hl.ring_width - (f ? f->inset : 0) : 0;
    }

    // The ring and wash of a highlight around an item's shape (or its box).
    void highlight(cairo_t* cr, const Highlight& hl, const Face* f, double w, double h, double alpha) {
        const Shape shape = f && f->shape != Shape::None ? f->shape : Shape::RoundRect;
        const double i = f ? f->inset : 0;
        const double r = f && f->shape == Shape::RoundRect ? corner(*f, w - 2 * i, h - 2 * i) : f ? 0 : 10;
        if (hl.wash.a > 0) {
            outline(cr, shape, i, i, w - i, h - i, r);
            cairo_set_source_rgba(cr, hl.wash.r, hl.wash.g, hl.wash.b, hl.wash.a * alpha);
            cairo_fill(cr);
        }
        if (hl.ring.a > 0 && hl.ring_width > 0) {
            // A band, filled: it comes out the same when only part of it is redrawn.
            const double in = hl.gap, out = hl.gap + hl.ring_width;
            outline(cr, shape, i - out, i - out, w - i + out, h - i + out, r > 0 ? r + out : 0);
            outline(cr, shape, i - in, i - in, w - i + in, h - i + in, r > 0 ? r + in : 0);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_set_source_rgba(cr, hl.ring.r, hl.ring.g, hl.ring.b, hl.ring.a * alpha);
            cairo_fill(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
    }

    void backdrop(cairo_t* cr, const Color& c, double alpha) {
        cairo_save(cr);
        const cairo_matrix_t m = base();
        cairo_set_matrix(cr, &m);
        cairo_rectangle(cr, 0, 0, Stage::kWidth, Stage::kHeight);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
        cairo_fill(cr);
        cairo_restore(cr);
        if (options.record) options.record->backdrops.push_back(text_order);
    }

    // A face's track, fill and stroke at the current transform.
    void face_shape(cairo_t* cr, const Face& f, double w, double h, double alpha) {
        if (f.shape == Shape::None) return;
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        double fw = w;
        if (f.progress >= 0) {
            shape(cr, m, f, w, h, 0, f.track, alpha);
            fw = w * std::clamp(f.progress, 0.0, 1.0);
        }
        if (fw > 0) {
            const bool from_right = f.progress >= 0 && f.fill_from == Side::Right && fw < w;
            if (from_right) {
                cairo_save(cr);
                cairo_translate(cr, w - fw, 0);
                cairo_get_matrix(cr, &m);
            }
            shape(cr, m, f, fw, h, 0, f.fill, alpha);
            if (f.stroke_width > 0 && f.stroke.a > 0) shape(cr, m, f, fw, h, f.stroke_width, f.stroke, alpha);
            if (from_right) cairo_restore(cr);
        }
    }

    static Rect badge_box(const Badge& b, double w) { return {b.side == Side::Left ? b.x : w - b.x - b.w, b.y, b.w, b.h}; }

    void badges(cairo_t* cr, const Item& item, const Face& f, double w, double alpha) {
        for (const Badge& b : f.badges) {
            if (!b.face) continue;
            const Face& bf = *b.face;
            const Rect box = badge_box(b, w);
            cairo_save(cr);
            cairo_translate(cr, box.x, box.y);
            face_shape(cr, bf, box.w, box.h, alpha);
            if (text_shown(item) && !bf.label.empty() && bf.ink.a > 0) {
                const Insets& pad = bf.padding;
                const Rect inner{pad.left, pad.top, box.w - pad.left - pad.right, box.h - pad.top - pad.bottom};
                if (bf.single_line)
                    line_text(cr, item, bf, bf.label, inner, alpha, false);
                else
                    paint_image(cr, item, bf, bf.label, *shaped(bf, bf.label, inner.w, inner.h, false), inner, alpha);
            }
            cairo_restore(cr);
        }
    }

    // Where a drawing's marks reach, fitted into a w by h box as it is drawn;
    // labels are allowed a generous width rather than laid out here.
    static Area drawing_area(const Drawing& d, double w, double h, const cairo_matrix_t& m) {
        if (d.width <= 0 || d.height <= 0 || w <= 0 || h <= 0) return {};
        const double s = std::min(w / d.width, h / d.height);
        const double ox = (w - d.width * s) / 2, oy = (h - d.height * s) / 2;
        Area a;
        for (const Mark& k : d.marks) {
            double rx = k.width / 2 + k.radius, ry = rx;
            if (k.kind == Mark::Kind::Label) {
                rx = k.font_size * (0.7 * static_cast<double>(k.text.size()) + 1);
                ry = k.font_size * 1.5;
            }
            for (const Point& p : k.points)
                a.add(transformed(m, ox + (p.x - rx) * s, oy + (p.y - ry) * s, ox + (p.x + rx) * s, oy + (p.y + ry) * s));
        }
        return a;
    }

    // The pixels an item's own face covers, through its transform `m`.
    Area own_area(const Item& item, const Face& f, const cairo_matrix_t& m) {
        const double w = item.width(), h = item.height();
        Area a;
        if (f.shape != Shape::None) {
            const double pad = f.stroke_width > 0 && f.stroke.a > 0 ? f.stroke_width / 2 : 0;
            a.add(transformed(m, -pad, -pad, w + pad, h + pad));
        }
        if (f.drawing) a.add(drawing_area(*f.drawing, w, h, m));
        if (f.single_line) {
            // Cut to its box, caret included.
            const Rect box = text_box(item, f);
            a.add(transformed(m, box.x, box.y, box.x + box.w, box.y + box.h));
        } else if (const TextImage* image = text_image(item, f)) {
            const Rect box = text_box(item, f);
            double x0, y0;
            text_origin(*image, box.h, x0, y0);
            double x1 = x0 + image->width, y1 = y0 + image->depth;
            if (image->tail) {
                x0 = std::max(x0, 0.0);
                y0 = std::max(y0, 0.0);
                x1 = std::min(x1, box.w);
                y1 = std::min(y1, box.h);
            }
            if (x1 > x0 && y1 > y0) a.add(transformed(m, box.x + x0, box.y + y0, box.x + x1, box.y + y1));
        }
        for (const Badge& b : f.badges) {
            const Rect r = badge_box(b, w);
            const double pad = b.face ? b.face->stroke_width / 2 + 2 : 2;
            a.add(transformed(m, r.x - pad, r.y - pad, r.x + r.w + pad, r.y + r.h + pad));
        }
        if (options.pointer_marks) {
            double reach = 0;
            if (&item == hover_target) reach = std::max(reach, ring_reach(looks.hover(), &f));
            if (&item == focused) reach = std::max(reach, ring_reach(looks.focus(), &f));
            if (reach > 0) a.add(transformed(m, -reach, -reach, w + reach, h + reach));
        }
        if (f.backdrop.a > 0) a.add(transformed(base(), 0, 0, Stage::kWidth, Stage::kHeight));
        return a;
    }

    // The pixels a shown item and its subtree cover, with the item's transform
    // `m`; with `keep`, every item on the way records where it was drawn.
    Area subtree_area(const Item& item, const cairo_matrix_t& m, bool keep) {
        Area a;
        if (const Face* f = face_of(item)) a = own_area(item, *f, m);
        for (const auto& c : item.children()) a.add(child_area(*c, m, keep));
        if (keep) record(item.paint_trace(), &m, a);
        return a;
    }

    Area child_area(const Item& item, const cairo_matrix_t& parent, bool keep) {
        cairo_matrix_t m;
        if (shows(item) && place(item, parent, m)) return subtree_area(item, m, keep);
        if (keep) record(item.paint_trace(), nullptr, {});
        return {};
    }

    cairo_matrix_t base() const {
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, scale, scale);
        return m;
    }

    // Adds the pixels a changed item covered at the last repaint and covers
    // now, and brings its trace and its subtree's up to date.
    void changed(const Item& item, unsigned change, const Item& root, std::vector<Area>& damage) {
        std::vector<const Item*> chain;
        for (const Item* i = item.parent(); i; i = i->parent()) chain.push_back(i);
        if ((chain.empty() ? &item : chain.back()) != &root) return; // not on this stage's display
        cairo_matrix_t parent = base();
        bool shown = true;
        for (auto it = chain.rbegin(); it != chain.rend() && shown; ++it) {
            const Item& a = **it;
            cairo_matrix_t m = parent;
            shown = shows(a) && (&a == &root || place(a, parent, m));
            parent = m;
        }
        cairo_matrix_t m = parent;
        const bool drawn = shown && shows(item) && (&item == &root || place(item, parent, m));
        PaintTrace& t = item.paint_trace();
        // Moved by less than a pixel shows: nothing to redraw.
        if (change == kMoved && t.valid && t.drawn == drawn && (!drawn || same_matrix(m, t.matrix))) return;
        if (t.valid) damage.push_back(trace_area(t));
        const Area now = drawn ? subtree_area(item, m, true) : Area{};
        if (!drawn) record(t, nullptr, {});
        damage.push_back(now);
        // The ancestors' areas keep covering their subtrees.
        for (const Item* a : chain) {
            PaintTrace& at = a->paint_trace();
            if (!at.valid) continue;
            Area grown = trace_area(at);
            grown.add(now);
            at.x0 = grown.x0;
            at.y0 = grown.y0;
            at.x1 = grown.x1;
            at.y1 = grown.y1;
        }
    }

    // Strokes come out slightly different when cut by the edge of the area
    // being redrawn, so an item whose face has a drawing is redrawn whole.
    static bool redrawn_whole(const Face& f) { return f.drawing != nullptr; }

    // Grows the boxes until none cuts through an item that is redrawn whole.
    bool grow_for_whole_items(const Item& item, std::vector<PixelBox>& boxes, int width, int height) {
        const PaintTrace& t = item.paint_trace();
        if (!t.valid) return false;
        const Area area = trace_area(t);
        if (!std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) { return area.meets(b); })) return false;
        bool grown = false;
        if (const Face* f = face_of(item); f && t.drawn && redrawn_whole(*f)) {
            cairo_matrix_t m;
            cairo_matrix_init(&m, t.matrix[0], t.matrix[1], t.matrix[2], t.matrix[3], t.matrix[4], t.matrix[5]);
            const PixelBox own = to_box(own_area(item, *f, m), width, height);
            for (PixelBox& b : boxes)
                if (Area{double(b.x), double(b.y), double(b.x + b.w), double(b.y + b.h)}.meets(own)) {
                    const PixelBox u = box_union(b, own);
                    if (box_area(u) != box_area(b)) {
                        b = u;
                        grown = true;
                    }
                }
        }
        for (const auto& c : item.children()) grown = grow_for_whole_items(*c, boxes, width, height) || grown;
        return grown;
    }

    void draw(cairo_t* cr, const Item& item, bool is_root, const PixelBox* cull) {
        if (!shows(item)) return;
        cairo_matrix_t parent, m;
        cairo_get_matrix(cr, &parent);
        m = parent;
        if (!is_root && !place(item, parent, m)) return;
        const Face* f = face_of(item);
        const double alpha = item.alpha();
        if (f && f->backdrop.a > 0) backdrop(cr, f->backdrop, alpha);
        cairo_save(cr);
        cairo_set_matrix(cr, &m);
        const double w = item.width(), h = item.height();
        const bool hovered = f && options.pointer_marks && &item == hover_target;
        const bool ringed = f && options.pointer_marks && &item == focused;
        const bool has_text = f && !text_of(item, *f).empty();
        // A translucent item is drawn whole and then blended, so its overlapping
        // parts do not show through each other. A lone shape or text gets its
        // opacity directly, which is the same and much cheaper.
        const bool lone = item.children().empty() && f && !hovered && !ringed && f->badges.empty() &&
                          (f->shape == Shape::None || f->stroke_width <= 0 || f->stroke.a <= 0) &&
                          (f->shape == Shape::None || f->progress < 0) && (f->shape == Shape::None || !has_text) &&
                          !f->drawing;
        const bool group = alpha < 1 && !lone;
        const double own_alpha = group ? 1.0 : alpha;
        // Words that must stay readable on a dimmed item are drawn after the
        // group, at their own opacity.
        const bool text_apart = has_text && f->text_opacity_floor > alpha;
        if (group) {
            // The group is as large as what the item draws, no larger.
            const Area a = subtree_area(item, m, false);
            if (a.empty()) {
                cairo_restore(cr);
                return;
            }
            cairo_identity_matrix(cr);
            const double x0 = std::floor(a.x0), y0 = std::floor(a.y0);
            cairo_rectangle(cr, x0, y0, std::ceil(a.x1) - x0, std::ceil(a.y1) - y0);
            cairo_clip(cr);
            cairo_set_matrix(cr, &m);
            cairo_push_group(cr);
        }
        if (f) {
            face_shape(cr, *f, w, h, own_alpha);
            if (f->drawing) drawings.paint(cr, *f->drawing, w, h, own_alpha);
            if (hovered) highlight(cr, looks.hover(), f, w, h, own_alpha);
            if (!text_apart) text(cr, item, *f, own_alpha);
            badges(cr, item, *f, w, own_alpha);
            if (ringed) {
                highlight(cr, looks.focus(), f, w, h, own_alpha);
                empty_field_caret(cr, *f, item, own_alpha);
            }
        }
        for (const auto& c : item.children()) {
            // What lies wholly outside the area being redrawn is left alone.
            if (cull) {
                const PaintTrace& t = c->paint_trace();
                if (t.valid && !trace_area(t).meets(*cull)) continue;
            }
            draw(cr, *c, false, cull);
        }
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        if (text_apart) text(cr, item, *f, f->text_opacity_floor);
        cairo_restore(cr);
    }

    void begin(const Item& root, const PaintOptions& o) {
        options = o;
        text_order = 0;
        stage = &root.stage();
        hover_target = o.pointer_marks ? stage->hover_target() : nullptr;
        const Item* f = stage->focused();
        focused = Stage::accepts_input(f) ? f : nullptr;
    }

    // Draws into the given box of `out` (or all of it), which it first clears.
    // Whether the first thing drawn is an opaque rectangle over the whole
    // bitmap (a screen's backdrop): then clearing first would change nothing.
    bool backdrop_covers(const Item& root, int width, int height) const {
        if (!shows(root) || face_of(root) || root.children().empty()) return false;
        const Item& first = *root.children().front();
        const Face* f = face_of(first);
        cairo_matrix_t m;
        if (!f || !shows(first) || first.alpha() < 1 || f->shape != Shape::Rect || f->fill.a < 1 || f->progress >= 0 ||
            !place(first, base(), m) || m.xy != 0 || m.yx != 0)
            return false;
        double x0 = 0, y0 = 0, x1 = first.width(), y1 = first.height();
        cairo_matrix_transform_point(&m, &x0, &y0);
        cairo_matrix_transform_point(&m, &x1, &y1);
        return std::min(x0, x1) <= 0 && std::min(y0, y1) <= 0 && std::max(x0, x1) >= width && std::max(y0, y1) >= height;
    }

    static void clear(const PixelTarget& out) {
        auto* row = reinterpret_cast<unsigned char*>(out.pixels);
        for (int y = 0; y < out.height; ++y, row += out.stride) std::memset(row, 0, static_cast<std::size_t>(out.width) * 4);
    }

    void draw_into(const Item& root, const PixelTarget& out, const PixelBox* box) {
        const bool covered = backdrop_covers(root, out.width, out.height);
        if (!box && !covered) clear(out);
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(out.pixels),
                                                                 CAIRO_FORMAT_ARGB32, out.width, out.height, out.stride);
        cairo_t* cr = cairo_create(s);
        if (box) {
            cairo_rectangle(cr, box->x, box->y, box->w, box->h);
            cairo_clip(cr);
            if (!covered) {
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                cairo_paint(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            }
        }
        const cairo_matrix_t m = base();
        cairo_set_matrix(cr, &m);
        draw(cr, root, true, box);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
    }
};

Painter::Painter(const LookBook& looks, std::shared_ptr<PaintCaches> caches)
    : m_impl(std::make_unique<Impl>(looks, std::move(caches))) {}
Painter::~Painter() = default;

void Painter::paint(const Item& root, Bitmap& out, double scale) { paint(root, out, PaintOptions{}, scale); }

void Painter::paint(const Item& root, Bitmap& out, const PaintOptions& options, double scale) {
    paint_rows(root, PixelTarget::of(out), 0, options, scale);
}

void Painter::paint_rows(const Item& root, const PixelTarget& band, int first_row, const PaintOptions& options,
                         double scale) {
    if (band.width <= 0 || band.height <= 0 || !band.pixels) return;
    m_impl->scale = scale;
    m_impl->begin(root, options);
    if (first_row == 0) {
        m_impl->draw_into(root, band, nullptr);
        return;
    }
    // The band is drawn as the rows it holds of the whole picture: cairo sees
    // a surface as tall as the picture down to the band's end, whose memory
    // starts `first_row` rows before the band's, and draws only within the
    // band's rows. Every pixel is then computed from the same device
    // coordinates as in the whole picture; moving the drawing up by the
    // band's origin instead rounds scaled pictures' sampling differently.
    PixelTarget whole = band;
    whole.pixels = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uintptr_t>(band.pixels) -
                                                    static_cast<std::uintptr_t>(first_row) *
                                                        static_cast<std::uintptr_t>(band.stride));
    whole.height = first_row + band.height;
    const PixelBox rows{0, first_row, band.width, band.height};
    m_impl->draw_into(root, whole, &rows);
}

std::vector<PixelBox> Painter::repaint(Stage& stage, Bitmap& out, double scale) {
    return repaint(stage, PixelTarget::of(out), scale);
}

void Painter::redraw_all() { m_impl->primed = false; }

std::vector<PixelBox> Painter::repaint(Stage& stage, const PixelTarget& out, double scale) {
    Impl& p = *m_impl;
    const Stage::Changes changes = stage.take_changes();
    if (out.width <= 0 || out.height <= 0 || !out.pixels) return {};
    const Item* root = stage.root();
    const PixelBox whole{0, 0, out.width, out.height};
    const bool everything = changes.everything || !p.primed || out.pixels != p.last_pixels || out.width != p.last_width ||
                            out.height != p.last_height || out.stride != p.last_stride || scale != p.last_scale ||
                            root != p.last_root;
    p.primed = true;
    p.last_pixels = out.pixels;
    p.last_width = out.width;
    p.last_height = out.height;
    p.last_stride = out.stride;
    p.last_scale = scale;
    p.last_root = root;
    p.scale = scale;
    if (!root) {
        if (!everything) return {};
        Impl::clear(out);
        return {whole};
    }
    p.begin(*root, PaintOptions{});
    if (everything) {
        p.subtree_area(*root, p.base(), true);
        p.draw_into(*root, out, nullptr);
        return {whole};
    }
    std::vector<Area> damage;
    for (const auto& [weak, change] : changes.items) {
        const ItemPtr item = weak.lock();
        if (!item || !item->on_display()) continue; // its parent's change of frame covers it
        p.changed(*item, change, *root, damage);
    }
    std::vector<PixelBox> boxes;
    for (const Area& a : damage)
        if (const PixelBox b = to_box(a, out.width, out.height); !b.empty()) boxes.push_back(b);
    merge_boxes(boxes);
    bool settled = false;
    for (int round = 0; round < 8 && !settled; ++round) {
        settled = !p.grow_for_whole_items(*root, boxes, out.width, out.height);
        if (!settled) merge_boxes(boxes);
    }
    long long area = 0;
    for (const PixelBox& b : boxes) area += box_area(b);
    if (!settled || area * 10 > box_area(whole) * 6) {
        p.draw_into(*root, out, nullptr);
        return {whole};
    }
    for (const PixelBox& b : boxes) p.draw_into(*root, out, &b);
    return boxes;
}

TextCacheStats Painter::text_cache() const { return m_impl->cache.stats(); }

void Painter::start_fonts() { m_impl->layouts.context(); }

Painter::TextFit Painter::measure(const Face& f, std::string_view text, double w, double h) const {
    TextFit fit;
    const double iw = w - f.padding.left - f.padding.right, ih = h - f.padding.top - f.padding.bottom;
    PangoLayout* layout = m_impl->layouts.new_layout(f, text, iw);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    fit.width = logical.width;
    fit.height = logical.height;
    fit.lines = pango_layout_get_line_count(layout);
    fit.missing_glyphs = pango_layout_get_unknown_glyphs_count(layout);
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
