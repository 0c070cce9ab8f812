#include "platform/text_layout.h"

#include "platform/text_setup.h"

#include <algorithm>
#include <cmath>

namespace plat {

std::size_t visible_capacity(double w, double h, double font_size) {
    const double size = std::max(font_size, 1.0);
    const double lines = std::ceil(std::max(h, 0.0) / size) + 2;
    // The narrowest glyphs of the pinned fonts are wider than 0.15 em.
    const double per_line = std::ceil(std::max(w, 0.0) / (size * 0.15)) + 1;
    const double capacity = std::min(lines * per_line, 1e6);
    return std::max<std::size_t>(512, static_cast<std::size_t>(capacity));
}

std::string_view utf8_tail(std::string_view s, std::size_t count) {
    std::size_t seen = 0;
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++seen == count) return s.substr(i);
    }
    return s;
}

TextLayout::~TextLayout() {
    if (m_font) pango_font_description_free(m_font);
    if (m_context) g_object_unref(m_context);
}

PangoContext* TextLayout::context() const {
    if (m_context) return m_context;
    m_context = new_text_context();
    m_font = pango_font_description_from_string(kFontFamilies);
    return m_context;
}

PangoFontDescription* TextLayout::font() const {
    context();
    return m_font;
}

PangoLayout* TextLayout::new_line_layout(const Face& f, std::string_view s) const {
    PangoLayout* layout = pango_layout_new(context());
    pango_font_description_set_absolute_size(font(), f.font_size * PANGO_SCALE);
    pango_font_description_set_weight(font(), f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font());
    pango_layout_set_auto_dir(layout, TRUE);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, s.data(), static_cast<int>(s.size()));
    return layout;
}

double TextLayout::line_x(const Face& f, PangoLayout* layout, const PangoRectangle& logical, double w) {
    const bool rtl = pango_layout_get_direction(layout, 0) == PANGO_DIRECTION_RTL;
    const bool at_right = f.align == TextAlign::Start ? rtl : f.align == TextAlign::End ? !rtl : false;
    const double x = f.align == TextAlign::Center ? (w - logical.width) / 2 : at_right ? w - logical.width : 0;
    return x - logical.x;
}

PangoLayout* TextLayout::new_layout(const Face& f, std::string_view s, double w) const {
    PangoLayout* layout = pango_layout_new(context());
    pango_font_description_set_absolute_size(font(), f.font_size * PANGO_SCALE);
    pango_font_description_set_weight(font(), f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font());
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

} // namespace plat
