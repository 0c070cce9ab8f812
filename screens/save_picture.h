#pragma once
// Saving the screen picture from an exam screen: the save button, its
// confirmation and the saved notice, defined once and placed on every exam
// screen, whose entry wires them to the one PictureSaving.
#include <functional>
#include <memory>
#include <vector>

#include "platform/gallery.h"
#include "platform/item.h"
#include "platform/painter.h"

namespace app {

inline constexpr const char* kPrintReport = "printReport";
inline constexpr const char* kSaveDialog = "save_image";
inline constexpr const char* kSaveYes = "q_Yes";
inline constexpr const char* kSaveNo = "q_No";
inline constexpr const char* kSavedNotice = "txt_save";

// What saving may touch beyond the items of the screen it is asked on: the
// photo gallery, which start-up makes at position 71 (none before), a painter
// for the picture, and the click a dialog plays.
struct SaveContext {
    const std::unique_ptr<plat::PhotoGallery>& gallery;
    std::function<std::unique_ptr<plat::Painter>()> make_painter;
    std::function<void()> click;
};

// printReport, save_image (with q_Yes and q_No) and txt_save, in stacking order.
std::vector<plat::ItemDef> save_picture_items();

// The save handlers of every exam screen; each acts on the screen it is tapped
// on, given as that screen's root item.
class PictureSaving {
public:
    explicit PictureSaving(SaveContext context) : m_context(std::move(context)) {}

    // Wires the screen's save button and confirmation, as its entry does.
    void wire(plat::Item& screen);

    void ask(plat::Item& screen);     // OnPrintStages: tap on printReport
    void cancel(plat::Item& screen);  // cancelprint: tap on save_image's q_No
    void confirm(plat::Item& screen); // OnPrintStages2: tap on save_image's q_Yes

private:
    SaveContext m_context;
    // While the confirmation asks: the painter that takes the picture, with the
    // screen's texts laid out.
    std::unique_ptr<plat::Painter> m_painter_ahead;
};

} // namespace app
