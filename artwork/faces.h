#pragma once
// The face builders every look of the app is made from, so a button, an
// answer or a dialog looks the same on every screen.
#include <string>
#include <string_view>

#include "artwork/palette.h"
#include "platform/look.h"

namespace artwork::faces {

inline plat::Face button(std::string_view label, plat::Color fill = palette::kPrimary,
                         plat::Color ink = palette::kPrimaryInk) {
    plat::Face f;
    f.shape = plat::Shape::RoundRect;
    f.fill = fill;
    f.radius = 14;
    f.label = std::string(label);
    f.ink = ink;
    f.font_size = palette::kBody;
    f.bold = true;
    return f;
}

// The quieter answer beside a main one (no, cancel, back): outlined, never
// grey, so it does not pass for a button that is switched off.
inline plat::Face secondary(std::string_view label) {
    plat::Face f = button(label, palette::kPanel, palette::kInk);
    f.stroke = palette::kMutedInk;
    f.stroke_width = 2;
    return f;
}

// A button that takes no taps: flat and grey, its words still readable.
inline plat::Face disabled(std::string_view label) {
    plat::Face f = button(label, palette::kDisabled, palette::kDisabledInk);
    f.stroke = {0.70, 0.72, 0.76, 1};
    f.stroke_width = 2;
    return f;
}

inline plat::Face text(std::string_view label, double size = palette::kBody, plat::Color ink = palette::kInk,
                       plat::TextAlign align = plat::TextAlign::Center) {
    plat::Face f;
    f.shape = plat::Shape::None;
    f.label = std::string(label);
    f.ink = ink;
    f.font_size = size;
    f.align = align;
    return f;
}

inline plat::Face panel(plat::Color fill = palette::kPanel) {
    plat::Face f;
    f.shape = plat::Shape::RoundRect;
    f.fill = fill;
    f.stroke = palette::kPanelBorder;
    f.stroke_width = 2;
    f.radius = 18;
    return f;
}

inline plat::Face bold(plat::Face f) {
    f.bold = true;
    return f;
}

// Every dialog's panel, outlined in the buttons' blue.
inline plat::Face dialog_panel() {
    plat::Face f = panel();
    f.stroke = palette::kPrimary;
    f.stroke_width = 3;
    f.radius = 22;
    return f;
}

// A dialog's question or message; empty, the item's own text is shown.
inline plat::Face dialog_message(std::string_view label = {}) { return bold(text(label)); }

inline plat::Look one(plat::Face f) { return plat::Look{{std::move(f)}}; }

inline plat::Color with_alpha(plat::Color c, double a) {
    c.a = a;
    return c;
}

} // namespace artwork::faces
