#include "shell/save_picture.h"

#include <algorithm>
#include <memory>

#include "artwork/home_layout.h"
#include "platform/painter.h"
#include "shell/app_root.h"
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
    plat::ItemDef d = defs::item("txt_save", "save/txt_save", artwork::layout::kSavedNotice, false);
    d.hit = false;
    d.clip = clip;
    return d;
}

// Shows the notice of the visit whose save this is: each picture carries the
// notice of the screen it was taken on. A completion that comes after that screen
// was left finds its notice gone and shows nothing; it also leaves onSaved wired,
// so a save of the screen now shown still gets its notice.
void onSaved(AppRoot& app) {
    std::weak_ptr<plat::Item> notice;
    if (auto* n = std::any_cast<std::weak_ptr<plat::Item>>(&app.crm->completed_tag())) notice = *n;
    std::shared_ptr<plat::Item> shown = notice.lock();
    if (!shown || !shown->on_display()) return;
    app.crm->unwire_complete("onSaved");
    shown->show();
    shown->goto_and_play(2);
}

} // namespace

std::vector<plat::ItemDef> save_picture_items() {
    using namespace artwork::layout;
    return {
        defs::item("printReport", "save/printReport", kPrintButton),
        defs::catching(defs::panel("save_image", kConfirmLook, kDialog,
                                   {
                                       defs::decoration("save/ask", kDialogMessage),
                                       defs::item("q_Yes", kDialogYesLook, kDialogYes),
                                       defs::item("q_No", kDialogNoLook, kDialogNo),
                                   },
                                   false),
                       confirmation_catches()),
        saved_notice_item(),
    };
}

namespace {

// The picture shows the screen itself, without the mouse's or the keyboard's marks.
plat::PictureRows picture_rows(AppRoot& app, PictureAhead& ahead) {
    if (!ahead.painter) ahead.painter = std::make_unique<plat::Painter>(app.runtime().looks, app.runtime().paint_caches);
    plat::Painter* painter = ahead.painter.get();
    const plat::Item* root = &app.root();
    return {static_cast<int>(plat::Stage::kWidth), static_cast<int>(plat::Stage::kHeight),
            [painter, root](int first_row, const plat::PixelTarget& band) {
                painter->paint_rows(*root, band, first_row, plat::PaintOptions{.pointer_marks = false});
            }};
}

// Paints the picture once into one band's worth of pixels, so that its texts
// are laid out before it is taken.
void lay_out_picture(AppRoot& app, PictureAhead& ahead) {
    const plat::PictureRows rows = picture_rows(app, ahead);
    plat::Bitmap band(rows.width, plat::PictureRows::kBandRows);
    for (int y = 0; y < rows.height; y += plat::PictureRows::kBandRows) {
        plat::PixelTarget target = plat::PixelTarget::of(band);
        target.height = std::min(plat::PictureRows::kBandRows, rows.height - y);
        rows.paint(y, target);
    }
}

} // namespace

void ask_save(AppRoot& app) {
    app.at("save_image").show();
    app.play_click();
    // While the question is asked, the picture's texts are laid out, so a
    // confirmation only has to paint it.
    lay_out_picture(app, app.picture_ahead);
}

void cancel_save(AppRoot& app) {
    app.at("save_image").hide();
    app.picture_ahead = {};
}

void confirm_save(AppRoot& app) {
    app.at("save_image").hide();
    PictureAhead ahead = std::move(app.picture_ahead);
    app.picture_ahead = {};
    if (!app.crm) return; // only before start-up has made the gallery object
    std::weak_ptr<plat::Item> notice = app.at("txt_save").weak_from_this();
    app.crm->wire_complete("onSaved", [&app] { onSaved(app); });
    // The gallery paints the picture as it takes it, band by band.
    app.crm->add(picture_rows(app, ahead), notice);
}

} // namespace app
