/*
 * Draws a picture's marks in list order onto a cairo context, later ones over earlier ones. The
 * paint call sets one transform for the whole picture, so outlines and text are both given in the
 * drawing's own units. Labels branch off to a cache of shaped text that lasts across calls, and
 * the first one to be shaped also creates the pango context and font description the rest share.
 */
#include "platform/drawing_painter.h"

#include <pango/pangocairo.h>

#include "platform/text_setup.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// Labels are few per drawing; past this many distinct ones the old are dropped.
constexpr std::size_t kLayoutsKept = 256;

void set_source(cairo_t* cr, const Color& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

// Negated because cairo's angles grow clockwise when y points down: 90 becomes -pi/2, which is
// straight up.
double radians(double degrees_on_screen) { return -degrees_on_screen * G_PI / 180.0; }

} // namespace

DrawingPainter::DrawingPainter() = default;

// Set up with the first label, as the painter's own text is.
PangoContext* DrawingPainter::context() {
    if (m_context) return m_context;
    m_context = new_text_context();
    m_font = pango_font_description_from_string(kFontFamilies);
    return m_context;
}

DrawingPainter::~DrawingPainter() {
    for (auto& [key, l] : m_layouts) g_object_unref(l);
    if (m_font) pango_font_description_free(m_font);
    if (m_context) g_object_unref(m_context);
}

// The returned layout stays owned by the cache; a later call that finds the cache full releases
// it.
PangoLayout* DrawingPainter::layout(const Mark& label) {
    // The zero byte keeps text and size apart: without it "x1" at 8 and "x" at 18 would share a
    // key. Colour is left out because paint() sets it when drawing.
    std::string key = label.text;
    key.push_back('\0');
    key += std::to_string(label.font_size);
    key.push_back(label.bold ? 'b' : 'r');
    if (auto it = m_layouts.find(key); it != m_layouts.end()) return it->second;
    if (m_layouts.size() >= kLayoutsKept) {
        for (auto& [k, l] : m_layouts) g_object_unref(l);
        m_layouts.clear();
    }
    // context() has to run before the lines below, since it also creates m_font.
    PangoLayout* l = pango_layout_new(context());
    pango_font_description_set_absolute_size(m_font, label.font_size * PANGO_SCALE);
    pango_font_description_set_weight(m_font, label.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango copies the description, so changing m_font for the next label leaves this layout
    // alone.
    pango_layout_set_font_description(l, m_font);
    pango_layout_set_auto_dir(l, TRUE);
    pango_layout_set_text(l, label.text.data(), static_cast<int>(label.text.size()));
    m_layouts.emplace(std::move(key), l);
    return l;
}

void DrawingPainter::paint(cairo_t* cr, const Drawing& d, double w, double h, double alpha) {
    if (d.width <= 0 || d.height <= 0 || w <= 0 || h <= 0 || alpha <= 0) return;
    // The smaller ratio fits both ways: a 100 by 100 drawing in a 200 by 120 box gets 1.2 and
    // starts 40 from the left.
    const double s = std::min(w / d.width, h / d.height);
    cairo_save(cr);
    cairo_translate(cr, (w - d.width * s) / 2, (h - d.height * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Mark& m : d.marks) {
        if (m.points.empty()) continue;
        const Point c = m.points.front();
        if (m.kind == Mark::Kind::Label) {
            if (m.text.empty()) continue;
            PangoLayout* l = layout(m);
            PangoRectangle ink, logical;
            pango_layout_get_extents(l, &ink, &logical);
            const double lw = logical.width / double(PANGO_SCALE), lh = logical.height / double(PANGO_SCALE);
            cairo_move_to(cr, c.x - lw / 2 - logical.x / double(PANGO_SCALE), c.y - lh / 2 - logical.y / double(PANGO_SCALE));
            set_source(cr, m.stroke, alpha);
            show_text(cr, l, TextRedraw::Often);
            cairo_new_path(cr);
            continue;
        }
        // An arc is joined by a line to any current point, so each shape starts from an empty
        // path.
        cairo_new_path(cr);
        switch (m.kind) {
        case Mark::Kind::Path:
            cairo_move_to(cr, c.x, c.y);
            for (std::size_t i = 1; i < m.points.size(); ++i) cairo_line_to(cr, m.points[i].x, m.points[i].y);
            if (m.closed) cairo_close_path(cr);
            break;
        case Mark::Kind::Circle:
            cairo_arc(cr, c.x, c.y, std::max(m.radius, 0.0), 0, 2 * G_PI);
            break;
        case Mark::Kind::Arc:
            // Counter-clockwise on screen is the negative direction in y-down space.
            cairo_arc_negative(cr, c.x, c.y, std::max(m.radius, 0.0), radians(m.start), radians(m.end));
            break;
        case Mark::Kind::Label:
            break;
        }
        if (m.fill.a > 0) {
            set_source(cr, m.fill, alpha);
            // Keeps the path so that the outline below can follow it, on top of the fill.
            cairo_fill_preserve(cr);
        }
        if (m.width > 0 && m.stroke.a > 0) {
            set_source(cr, m.stroke, alpha);
            cairo_set_line_width(cr, m.width);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

} // namespace plat
