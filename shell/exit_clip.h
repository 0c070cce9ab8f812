#pragma once
// Quitting: the quit confirmation and the exit clip (class Symbol1aaaaaa_207),
// placed as ex_mc on the home screen and on the screens of exams 5 to 10.
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

inline constexpr int kExitClipFrames = 80;
inline constexpr plat::Label kStopLabel{"stopMc"};
inline constexpr plat::Label kEndsLabel{"ends"};

// ex_mc, hidden; its first frame stops it and wires its two buttons.
plat::ItemDef exit_clip_item(AppRoot& app);

// exitButton_mc and the confirmation quite_msg (quiteYes, quiteNo).
plat::ItemDef quit_button_item();
plat::ItemDef quit_dialog_item();

// enterHome's part: wires the quit button and the confirmation, hides ex_mc.
void wire_quit(AppRoot& app);

} // namespace app
