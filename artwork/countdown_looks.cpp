/*
 * Registers the countdown as four separate looks of one frame each: a bordered panel, bold text
 * without a shape, a pale track and a coloured bar.
 */
#include "artwork/artwork.h"
#include "artwork/palette.h"

namespace artwork {

void add_countdown_looks(plat::LookBook& book) {
    using namespace palette;
    plat::Face panel;
    panel.fill = kPanel;
    panel.stroke = kPanelBorder;
    panel.stroke_width = 1.5;
    panel.radius = 12;
    book.add("countdown_panel", plat::Look{{panel}});

    plat::Face text;
    text.shape = plat::Shape::None;
    text.ink = kInk;
    text.font_size = 30;
    text.bold = true;
    // On one line, centred on its ink's own box: every reading stays inside.
    text.single_line = true;
    book.add("countdown_text", plat::Look{{text}});

    plat::Face track;
    track.shape = plat::Shape::RoundRect;
    track.fill = plat::Color{0.86, 0.88, 0.92, 1};
    track.radius = 5;
    book.add("countdown_track", plat::Look{{track}});

    // Copied once the track is complete, so both keep the same shape and radius and differ in fill
    // alone. Later edits to `track` would not reach the bar.
    plat::Face bar = track;
    bar.fill = kPrimary;
    book.add("countdown_bar", plat::Look{{bar}});
}

} // namespace artwork
