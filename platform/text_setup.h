#pragma once
// The one text set-up every painter shares: the font stack, and a context with
// hinting off so a text lays out the same at every size.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <array>
#include <span>
#include <string>

namespace plat {

inline constexpr const char* kFontFamilies = "Noto Sans Arabic, DejaVu Sans";
// The face that sets a fraction's figures ("3/4") as numerator over
// denominator: it has the fraction forms, which the others lack. Its figures
// are drawn this much larger than the text around them.
inline constexpr const char* kFractionFamily = "Noto Sans";
inline constexpr double kFractionScale = 1.4;

// The regular and bold faces of those families, where the Debian font
// packages put them. Every character the interface shows or a name field
// accepts is in one of the first four.
inline constexpr std::array<const char*, 6> kFontFiles = {
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
};

// Once per process, before the font library is first used: when all of
// kFontFiles are there, they become the only fonts it knows. It then reads
// no system configuration and no cache of every installed font, and each
// font lookup sorts six faces instead of hundreds. Without one of them it
// keeps the system's fonts, and the families are found among those.
// True when the interface's own fonts are in use. A file that is there but
// holds no font the library reads counts as missing, and the system's fonts
// are used without it.
bool use_interface_fonts();
// Whether the file can be read and holds a face the font library reads.
bool holds_a_font(const char* file);
// A font configuration of `files` alone, or null with one line naming the
// first file that cannot be read or holds no font (an empty or broken file
// would draw every text in it as boxes) in `problem`.
FcConfig* font_config_of(std::span<const char* const> files, std::string& problem);
// Makes a configuration whose fonts are not built yet leave out these files,
// even where its caches list them.
bool reject_fonts(FcConfig* config, std::span<const std::string> files);

// Why the interface's own fonts are not in use (one line naming the file), or
// empty when they are.
const std::string& interface_fonts_problem();

// The direction of a text without a letter of a strong direction (digits,
// marks, spaces), which every layout's context is given: left to right, so
// numbers keep their place in the texts that show them.
inline constexpr PangoDirection kNeutralTextDirection = PANGO_DIRECTION_WEAK_LTR;

// A new context over the thread's shared font map (fonts stay loaded across
// painters). The caller owns it. Its language is the interface's own: the font
// library measures each font on a sample text of the context's language, and
// with the process's (often English) one it would load a Latin font beside
// every Arabic one only for that.
PangoContext* new_text_context();

// How often a text is drawn anew.
enum class TextRedraw {
    Once,  // into a picture that the painter keeps
    Often, // a text that keeps changing (a countdown), a field being typed
           // into, or a drawing's label, drawn with its drawing each time
};

// Draws a laid-out text at the current point in the current source. A text
// drawn once is filled as outlines: as crisp as from glyph images, and the
// font library keeps no image of its glyphs at that size. One drawn often
// comes from glyph images, which the library keeps for the next time: few
// glyphs at few sizes, several times quicker to draw again.
inline void show_text(cairo_t* cr, PangoLayout* layout, TextRedraw redraw) {
    if (redraw == TextRedraw::Often) {
        pango_cairo_show_layout(cr, layout);
        return;
    }
    pango_cairo_layout_path(cr, layout);
    cairo_fill(cr);
}

} // namespace plat
