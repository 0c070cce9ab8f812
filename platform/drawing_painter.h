#pragma once
// Draws a Drawing with cairo, its labels shaped by pango. The painter keeps one
// for the faces that carry a drawing.
#include <cairo.h>
#include <pango/pango.h>

#include <list>
#include <string>
#include <unordered_map>

#include "platform/drawing.h"

namespace plat {

class DrawingPainter {
public:
    DrawingPainter();
    ~DrawingPainter();
    DrawingPainter(const DrawingPainter&) = delete;
    DrawingPainter& operator=(const DrawingPainter&) = delete;

    // Draws `d` into the box (0, 0, w, h) of `cr`'s current space, at `alpha`.
    void paint(cairo_t* cr, const Drawing& d, double w, double h, double alpha);

private:
    PangoContext* context();
    PangoLayout* layout(const Mark& label);

    PangoContext* m_context = nullptr;
    PangoFontDescription* m_font = nullptr;
    // Shaped labels, reused from frame to frame; a clock face alone has twelve.
    std::unordered_map<std::string, PangoLayout*> m_layouts;
};

} // namespace plat
