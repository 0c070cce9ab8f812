#include "screens/save_picture.h"

#include <algorithm>
#include <any>

#include "artwork/home_layout.h"
#include "platform/stage.h"
#include "shell/defs.h"

namespace app {

namespace {

constexpr int kNoticeFrames = 24;

plat::ItemDef saved_notice_item() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "txt_save";
    clip->frame_count = kNoticeFrames;
    // Played from frame 2, the notice fades in and then holds.
    clip->scripts[kNoticeFrames] = [](plat::Item& c) { c.stop(); };
    plat::ItemDef d = defs::item(kSavedNotice, "save/txt_save", artwork::layout::kSavedNotice, false);
    d.hit = false;
    d.clip = clip;
    return d;
}

// Shows the notice of the visit whose save this is: each picture carries the
// notice of the screen it was taken on. A completion that comes after that screen
// was left finds its notice gone and shows nothing; it also leaves onSaved wired,
// so a save of the screen now shown still gets its notice.
void onSaved(plat::PhotoGallery& gallery) {
    std::weak_ptr<plat::Item> notice;
    if (auto* n = std::any_cast<std::weak_ptr<plat::Item>>(&gallery.completed_tag())) notice = *n;
    std::shared_ptr<plat::Item> shown = notice.lock();
    if (!shown || !shown->on_display()) return;
    gallery.unwire_complete("onSaved");
    shown->show();
    shown->goto_and_play(2);
}

// The picture shows the screen itself, without the mouse's or the keyboard's marks.
plat::PictureRows picture_rows(plat::Painter& painter, const plat::Item& screen) {
    plat::Painter* p = &painter;
    const plat::Item* root = &screen;
    return {static_cast<int>(plat::Stage::kWidth), static_cast<int>(plat::Stage::kHeight),
            [p, root](int first_row, const plat::PixelTarget& band) {
                p->paint_rows(*root, band, first_row, plat::PaintOptions{.pointer_marks = false});
            }};
}

// Paints the picture once into one band's worth of pixels, so that its texts
// are laid out before it is taken.
void lay_out_picture(plat::Painter& painter, const plat::Item& screen) {
    const plat::PictureRows rows = picture_rows(painter, screen);
    plat::Bitmap band(rows.width, plat::PictureRows::kBandRows);
    for (int y = 0; y < rows.height; y += plat::PictureRows::kBandRows) {
        plat::PixelTarget target = plat::PixelTarget::of(band);
        target.height = std::min(plat::PictureRows::kBandRows, rows.height - y);
        rows.paint(y, target);
    }
}

std::string in(const char* parent, const char* name) { return std::string(parent) + "/" + name; }

} // namespace

std::vector<plat::ItemDef> save_picture_items() {
    using namespace artwork::layout;
    return {
        defs::item(kPrintReport, "save/printReport", kPrintButton),
        defs::catching(defs::panel(kSaveDialog, kConfirmLook, kDialog,
                                   {
                                       defs::decoration("save/ask", kDialogMessage),
                                       defs::item(kSaveYes, kDialogYesLook, kDialogYes),
                                       defs::pressed_by(plat::DialogKey::Escape, defs::item(kSaveNo, kDialogNoLook, kDialogNo)),
                                   },
                                   false),
                       confirmation_catches()),
        saved_notice_item(),
    };
}

void PictureSaving::wire(plat::Item& screen) {
    auto tap = [&screen](const std::string& path, const char* name, void (PictureSaving::*fn)(plat::Item&),
                         PictureSaving* self) {
        plat::Item* s = &screen;
        screen.at(path).wire(plat::Event::Tap, name, [self, fn, s](const plat::EventInfo&) { (self->*fn)(*s); });
    };
    for (const char* name : {kSavedNotice, kSaveDialog}) screen.at(name).hide();
    screen.at(kPrintReport).set_pointer_enabled(false);
    tap(kPrintReport, "OnPrintStages", &PictureSaving::ask, this);
    tap(in(kSaveDialog, kSaveYes), "OnPrintStages2", &PictureSaving::confirm, this);
    tap(in(kSaveDialog, kSaveNo), "cancelprint", &PictureSaving::cancel, this);
}

void PictureSaving::ask(plat::Item& screen) {
    screen.at(kSaveDialog).show();
    if (m_context.click) m_context.click();
    // While the question is asked, the picture's texts are laid out, so a
    // confirmation only has to paint it.
    if (!m_painter_ahead) m_painter_ahead = m_context.make_painter();
    lay_out_picture(*m_painter_ahead, screen);
}

void PictureSaving::cancel(plat::Item& screen) {
    screen.at(kSaveDialog).hide();
    m_painter_ahead.reset();
}

void PictureSaving::confirm(plat::Item& screen) {
    screen.at(kSaveDialog).hide();
    std::unique_ptr<plat::Painter> painter = std::move(m_painter_ahead);
    plat::PhotoGallery* gallery = m_context.gallery.get();
    if (!gallery) return; // only before start-up has made the gallery object
    if (!painter) painter = m_context.make_painter();
    std::weak_ptr<plat::Item> notice = screen.at(kSavedNotice).weak_from_this();
    gallery->wire_complete("onSaved", [gallery] { onSaved(*gallery); });
    // The gallery paints the picture as it takes it, band by band.
    gallery->add(picture_rows(*painter, screen), notice);
}

} // namespace app
