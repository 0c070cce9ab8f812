#pragma once
// Quitting: the quit confirmation and the exit clip (class Symbol1aaaaaa_207),
// placed as ex_mc on the home screen and on the screens of exams 5 to 10.
#include <functional>
#include <vector>

#include "platform/item.h"
#include "platform/system.h"

namespace app {

inline constexpr int kExitClipFrames = 80;
inline constexpr plat::Label kStopLabel{"stopMc"};
inline constexpr plat::Label kEndsLabel{"ends"};

// ex_mc, hidden; its first frame stops it and wires its two buttons.
// Its last frame asks the system to end the app.
plat::ItemDef exit_clip_item(plat::System& system);

// exitButton_mc and the confirmation quite_msg (quiteYes, quiteNo).
plat::ItemDef quit_button_item();
plat::ItemDef quit_dialog_item();

// enterHome's part: wires the quit button and the confirmation, hides ex_mc.
// What the quit handlers may touch: the items of the screen they are wired
// on and the click.
struct QuitContext {
    plat::Item& screen;
    std::function<void()> click;
};
void wire_quit(const QuitContext& c);

} // namespace app
