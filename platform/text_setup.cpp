/*
 * Points the font library at the interface's own fonts, once per process, and makes text contexts
 * that are all set up alike. new_text_context runs the font step first, because the default font
 * map should not be used before the font configuration is settled.
 */
#include "platform/text_setup.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <mutex>

namespace plat {

namespace {

// Works all or nothing: a file that can't be read or added gives null, and use_interface_fonts
// then leaves the current configuration alone. A configuration that is returned belongs to the
// caller.
FcConfig* interface_font_config() {
    for (const char* file : kFontFiles)
        if (::access(file, R_OK) != 0) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    for (const char* file : kFontFiles) {
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
            FcConfigDestroy(config);
            return nullptr;
        }
    }
    return config;
}

} // namespace

bool use_interface_fonts() {
    static std::once_flag once;
    static bool own = false;
    std::call_once(once, [] {
        FcConfig* config = interface_font_config();
        if (!config) return;
        // The library holds its own reference to its current configuration.
        own = FcConfigSetCurrent(config) == FcTrue;
        FcConfigDestroy(config);
    });
    return own;
}

PangoContext* new_text_context() {
    use_interface_fonts();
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
