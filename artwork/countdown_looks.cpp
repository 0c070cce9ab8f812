#include "artwork/artwork.h"
#include "artwork/countdown_layout.h"
#include "artwork/palette.h"

namespace artwork {

void add_countdown_looks(plat::LookBook& book) {
    using namespace palette;
    namespace c = countdown;
    plat::Face panel;
    panel.fill = kPanel;
    panel.stroke = kPanelBorder;
    panel.stroke_width = 1.5;
    panel.radius = 12;
    book.add(c::kPanelLook, plat::Look{{panel}});

    // Over the panel: nothing while there is time, an amber edge in the last
    // five minutes, and a red clock from the warning on, so a glance tells.
    plat::Face calm;
    calm.shape = plat::Shape::None;
    plat::Face soon = panel;
    soon.fill = kAccentTint;
    soon.stroke = kAccentDeep;
    soon.stroke_width = 3;
    plat::Face short_time = panel;
    short_time.fill = kWrong;
    short_time.stroke = kWrong;
    book.add(c::kFaceLook, plat::Look{{calm, soon, short_time}});

    plat::Face text;
    text.shape = plat::Shape::None;
    text.ink = kInk;
    text.font_size = 30;
    text.bold = true;
    // On one line, centred on its ink's own box: every reading stays inside.
    text.single_line = true;
    plat::Face white_text = text;
    white_text.ink = kPrimaryInk;
    book.add(c::kDigitsLook, plat::Look{{text, text, white_text}});

    plat::Face track;
    track.shape = plat::Shape::RoundRect;
    track.fill = plat::Color{0.86, 0.88, 0.92, 1};
    track.radius = 5;
    plat::Face soon_track = track;
    soon_track.fill = plat::Color{0.93, 0.80, 0.62, 1};
    plat::Face short_track = track;
    short_track.fill = plat::Color{1, 1, 1, 0.3};
    book.add(c::kTrackLook, plat::Look{{track, soon_track, short_track}});

    plat::Face bar = track;
    bar.fill = kPrimary;
    plat::Face soon_bar = track;
    soon_bar.fill = kAccentDeep;
    plat::Face short_bar = track;
    short_bar.fill = kPrimaryInk;
    book.add(c::kBarLook, plat::Look{{bar, soon_bar, short_bar}});
}

} // namespace artwork
