#include "artwork/artwork.h"
#include "artwork/home_faces.h"
#include "artwork/home_layout.h"

namespace artwork {

using namespace faces;
namespace words = layout::words;

void add_common_looks(plat::LookBook& book) {
    // Dialogs and their answers.
    book.add("dialog/panel", one(panel()));
    book.add("dialog/yes", one(button(words::kYes)));
    book.add("dialog/no", one(button(words::kNo, palette::kMutedInk)));
    book.add("dialog/ok", one(button(words::kOk)));

    // The music buttons: two bars for pause, a triangle-like play mark.
    book.add("music/sound_btn", one(button("❚❚", palette::kAccent)));
    book.add("music/pus_btn", one(button("▶", palette::kRight)));

    // Saving the picture.
    book.add("save/printReport", one(button(words::kSave)));
    book.add("save/ask", one(text(words::kAskSave)));
    {
        plat::Look notice;
        for (int f = 1; f <= 24; ++f) {
            const double a = f == 1 ? 1.0 : std::min(1.0, f / 12.0);
            notice.faces.push_back(button(words::kSaved, with_alpha(palette::kRight, a), with_alpha(palette::kPrimaryInk, a)));
        }
        book.add("save/txt_save", notice);
    }

    // The exit clip.
    for (int s = 0; s < 8; ++s) {
        plat::Face band;
        band.shape = plat::Shape::Rect;
        band.fill = with_alpha(palette::kInk, 0.1 + 0.1 * s);
        book.add("exit/band" + std::to_string(s), one(band));
    }
    book.add("exit/goodbye", one(text(words::kGoodbye, 64, palette::kPrimaryInk)));
    book.add("exit/es_btn", one(button(words::kHalt, palette::kWrong)));
    book.add("exit/ex_btn1", one(button(words::kRunOn, palette::kRight)));

    // The slide clip.
    book.add("slide/opening", one(text(layout::words::kToy, palette::kTitle, palette::kPrimary)));
    for (int p = 1; p <= 14; ++p) {
        plat::Face page = panel(with_alpha(palette::kAccent, 0.12 + 0.04 * (p % 5)));
        page.label = std::string(words::kSlide) + std::to_string(p);
        page.font_size = palette::kTitle;
        page.ink = palette::kInk;
        book.add("slide/page" + std::to_string(p), one(page));
    }
    {
        plat::Face track;
        track.shape = plat::Shape::RoundRect;
        track.fill = palette::kPanelBorder;
        track.radius = 4;
        book.add("slide/track", one(track));
        plat::Face dot;
        dot.shape = plat::Shape::Ellipse;
        dot.fill = palette::kPrimary;
        book.add("slide/dot", one(dot));
    }
    book.add("slide/bt1", one(button(words::kPause, palette::kMutedInk)));
    book.add("slide/bt2", one(button(words::kPlay, palette::kRight)));
    book.add("slide/nxtM2", one(button(words::kNext)));
    book.add("slide/prvM2", one(button(words::kPrev)));
}

} // namespace artwork
