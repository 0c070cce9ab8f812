#pragma once
// How the painter lays a face's text out with pango: one line in its own
// direction, or a paragraph wrapped to a width, in the interface's fonts.
#include <pango/pangocairo.h>

#include <cstddef>
#include <string_view>

#include "platform/look.h"

namespace plat {

// A text holding more code points than could ever fit its box is cut to the
// tail that can; laying out a pasted megabyte each frame would stall the app.
std::size_t visible_capacity(double w, double h, double font_size);

// The last `count` code points of a UTF-8 text, or the whole text when shorter.
std::string_view utf8_tail(std::string_view s, std::size_t count);

class TextLayout {
public:
    TextLayout() = default;
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Fonts are set up with the first text, so a picture without any is not
    // held back by the font library starting.
    PangoContext* context() const;
    // The font stack's description, resized and reweighted for each layout.
    PangoFontDescription* font() const;

    // One line of text in the face's font, its direction taken from the text.
    PangoLayout* new_line_layout(const Face& f, std::string_view s) const;
    // Where a line of `logical` extents starts in a box w wide, by the face's
    // alignment: Start is the right edge of a right-to-left text.
    static double line_x(const Face& f, PangoLayout* layout, const PangoRectangle& logical, double w);
    // A paragraph wrapped to w, aligned by the face.
    PangoLayout* new_layout(const Face& f, std::string_view s, double w) const;

private:
    mutable PangoContext* m_context = nullptr;
    mutable PangoFontDescription* m_font = nullptr;
};

} // namespace plat
