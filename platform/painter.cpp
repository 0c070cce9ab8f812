#include "platform/painter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

namespace plat {

struct Painter::Impl {
    const LookBook& looks;
    explicit Impl(const LookBook& l) : looks(l) {}

    void path(cairo_t* cr, const Face& f, double w, double h) {
        switch (f.shape) {
        case Shape::None:
            break;
        case Shape::Rect:
            cairo_rectangle(cr, 0, 0, w, h);
            break;
        case Shape::RoundRect: {
            const double r = std::min({f.radius, w / 2, h / 2});
            cairo_new_sub_path(cr);
            cairo_arc(cr, w - r, r, r, -G_PI / 2, 0);
            cairo_arc(cr, w - r, h - r, r, 0, G_PI / 2);
            cairo_arc(cr, r, h - r, r, G_PI / 2, G_PI);
            cairo_arc(cr, r, r, r, G_PI, 3 * G_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case Shape::Ellipse:
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2);
            cairo_scale(cr, w / 2, h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
            cairo_restore(cr);
            break;
        }
    }

    void text(cairo_t* cr, const Face& f, const std::string& s, double w, double h) {
        if (s.empty()) return;
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* fd = pango_font_description_from_string("Noto Sans Arabic, DejaVu Sans");
        pango_font_description_set_absolute_size(fd, f.font_size * PANGO_SCALE);
        if (f.bold) pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(layout, fd);
        pango_font_description_free(fd);
        pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, f.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                           : f.align == TextAlign::Start ? PANGO_ALIGN_LEFT
                                                                         : PANGO_ALIGN_RIGHT);
        pango_layout_set_auto_dir(layout, TRUE);
        pango_layout_set_text(layout, s.data(), static_cast<int>(s.size()));
        int tw = 0, th = 0;
        pango_layout_get_pixel_size(layout, &tw, &th);
        cairo_set_source_rgba(cr, f.ink.r, f.ink.g, f.ink.b, f.ink.a);
        cairo_move_to(cr, 0, (h - th) / 2);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }

    void draw(cairo_t* cr, const Item& item, bool is_root) {
        if (!item.visible() || item.alpha() <= 0) return;
        cairo_save(cr);
        const double w = item.width(), h = item.height();
        if (!is_root) {
            cairo_translate(cr, item.x() + w / 2, item.y() + h / 2);
            cairo_scale(cr, item.scale(), item.scale());
            cairo_translate(cr, -w / 2, -h / 2);
            cairo_scale(cr, item.scale_x(), 1);
        }
        const bool group = item.alpha() < 1;
        if (group) cairo_push_group(cr);
        if (const Look* look = looks.find(item.def().look)) {
            if (const Face* f = look->face(item.frame())) {
                double fw = w;
                if (f->progress >= 0) {
                    cairo_set_source_rgba(cr, f->track.r, f->track.g, f->track.b, f->track.a);
                    path(cr, *f, w, h);
                    cairo_fill(cr);
                    fw = w * std::clamp(f->progress, 0.0, 1.0);
                }
                if (fw > 0 && f->shape != Shape::None) {
                    path(cr, *f, fw, h);
                    cairo_set_source_rgba(cr, f->fill.r, f->fill.g, f->fill.b, f->fill.a);
                    if (f->stroke_width > 0) {
                        cairo_fill_preserve(cr);
                        cairo_set_source_rgba(cr, f->stroke.r, f->stroke.g, f->stroke.b, f->stroke.a);
                        cairo_set_line_width(cr, f->stroke_width);
                        cairo_stroke(cr);
                    } else {
                        cairo_fill(cr);
                    }
                }
                text(cr, *f, item.def().text_field ? item.text() : f->label, w, h);
            }
        }
        for (const auto& c : item.children()) draw(cr, *c, false);
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, item.alpha());
        }
        cairo_restore(cr);
    }
};

Painter::Painter(const LookBook& looks) : m_impl(std::make_unique<Impl>(looks)) {}
Painter::~Painter() = default;

void Painter::paint(const Item& root, Bitmap& out) {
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

} // namespace plat
