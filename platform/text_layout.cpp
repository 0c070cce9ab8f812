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

namespace {

bool digit_at(std::string_view s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

std::size_t skip_digits(std::string_view s, std::size_t i) {
    while (digit_at(s, i)) ++i;
    return i;
}

// Fractions written as digits, a slash and digits ("3/4", the "1/4" of
// "2 1/4") are set as a child's book sets them: the numerator raised over the
// denominator across a fraction slash, by the fraction forms of the Latin
// face, a little larger than the words around so the small figures still read.
// A slash with a blank beside it ("3 / 14") or a part of a longer number
// ("1/2/3", "0.5/2") is left as it is.
void set_fractions(PangoLayout* layout, std::string_view s) {
    PangoAttrList* list = nullptr;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!digit_at(s, i) || (i > 0 && (digit_at(s, i - 1) || s[i - 1] == '/' || s[i - 1] == '.'))) continue;
        const std::size_t slash = skip_digits(s, i);
        if (slash >= s.size() || s[slash] != '/' || !digit_at(s, slash + 1)) {
            i = slash;
            continue;
        }
        const std::size_t end = skip_digits(s, slash + 1);
        const bool longer = end < s.size() && (s[end] == '/' || (s[end] == '.' && digit_at(s, end + 1)));
        if (!longer) {
            if (!list) list = pango_attr_list_new();
            for (PangoAttribute* a : {pango_attr_family_new(kFractionFamily), pango_attr_font_features_new("frac"),
                                      pango_attr_scale_new(kFractionScale)}) {
                a->start_index = static_cast<guint>(i);
                a->end_index = static_cast<guint>(end);
                pango_attr_list_insert(list, a);
            }
        }
        i = end;
    }
    if (!list) return;
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

} // namespace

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
    set_fractions(layout, s);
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
    set_fractions(layout, s);
    return layout;
}

} // namespace plat
