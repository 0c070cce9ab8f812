#pragma once
// The one text set-up every painter shares: the font stack, and a context with
// hinting off so a text lays out the same at every size.
#include <pango/pangocairo.h>

namespace plat {

inline constexpr const char* kFontFamilies = "Noto Sans Arabic, DejaVu Sans";

// A new context over the thread's shared font map (fonts stay loaded across
// painters). The caller owns it. Its language is the interface's own: the font
// library measures each font on a sample text of the context's language, and
// with the process's (often English) one it would load a Latin font beside
// every Arabic one only for that.
inline PangoContext* new_text_context() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pango_language_from_string("ar"));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace plat
