/*
 * Chooses the fonts that fontconfig gives the whole process, and makes pango contexts over them.
 * The first call of use_interface_fonts tries a configuration holding the interface's font files
 * alone; when that cannot be built, it loads the system's configuration and rejects the files that
 * hold no readable font. The result and the one-line problem are process-wide state that later
 * calls just return. new_text_context and interface_fonts_problem both go through that call first,
 * so the choice is settled before either does its own work.
 */
#include "platform/text_setup.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

namespace plat {

namespace {

std::string g_fonts_problem;

} // namespace

bool holds_a_font(const char* file) {
    if (::access(file, R_OK) != 0) return false;
    int faces = 0;
    // Reads face 0 from the file itself, not from fontconfig's caches, so a file emptied after a
    // cache was made is still noticed.
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file), 0, nullptr, &faces);
    if (!face) return false;
    FcPatternDestroy(face);
    return true;
}

FcConfig* font_config_of(std::span<const char* const> files, std::string& problem) {
    for (const char* file : files)
        if (!holds_a_font(file)) {
            problem = std::string("fonts: ") + file + " cannot be read as a font; the system's fonts are used";
            return nullptr;
        }
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    for (const char* file : files)
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
            // The half-filled configuration is dropped here, so a caller gets either all the files
            // or null.
            FcConfigDestroy(config);
            problem = std::string("fonts: ") + file + " cannot be added; the system's fonts are used";
            return nullptr;
        }
    return config;
}

bool reject_fonts(FcConfig* config, std::span<const std::string> files) {
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><selectfont><rejectfont>";
    for (const std::string& file : files) {
        xml += "<glob>";
        // The path becomes XML text, so its markup characters are written as entities; a raw
        // ampersand in a file name would make the whole document malformed.
        for (char c : file) {
            if (c == '&') xml += "&amp;";
            else if (c == '<') xml += "&lt;";
            else if (c == '>') xml += "&gt;";
            else xml += c;
        }
        xml += "</glob>";
    }
    xml += "</rejectfont></selectfont></fontconfig>";
    return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue) == FcTrue;
}

namespace {

// The system's fonts without the interface's font files that hold no font:
// its caches still list a file emptied or broken since they were made (a
// folder's cache is only made anew when the folder itself changes), and that
// file would be taken for its face and draw boxes.
void use_system_fonts_without_broken_ones() {
    std::vector<std::string> broken;
    for (const char* file : kFontFiles)
        if (!holds_a_font(file)) broken.emplace_back(file);
    // Loads the configuration without building its font list, so the reject rule is already in
    // place when FcConfigBuildFonts runs. If either step fails, the current configuration is left
    // untouched.
    FcConfig* config = FcInitLoadConfig();
    if (!config) return;
    if (reject_fonts(config, broken) && FcConfigBuildFonts(config)) FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace

bool use_interface_fonts() {
    static std::once_flag once;
    static bool own = false;
    // Threads arriving during the first call wait here until it ends, so each of them reads the
    // final value of `own`.
    std::call_once(once, [] {
        FcConfig* config = font_config_of(kFontFiles, g_fonts_problem);
        if (!config) {
            use_system_fonts_without_broken_ones();
            return;
        }
        // The library holds its own reference to its current configuration.
        own = FcConfigSetCurrent(config) == FcTrue;
        FcConfigDestroy(config);
    });
    return own;
}

const std::string& interface_fonts_problem() {
    // The text is filled in by the set-up, so that has to run before it is returned.
    use_interface_fonts();
    return g_fonts_problem;
}

PangoContext* new_text_context() {
    use_interface_fonts();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_context_set_language(context, pango_language_from_string("ar"));
    pango_context_set_base_dir(context, kNeutralTextDirection);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Pango keeps its own copy of the options, so they can be destroyed right after.
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace plat
