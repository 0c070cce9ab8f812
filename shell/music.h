#pragma once
// The background music and its two buttons. The buttons are made with position 70
// and stand on every screen from then on, at that screen's anchor.
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

// Moves sound_btn and pus_btn to the anchor's x and y; which one shows is unchanged.
void place_music_buttons(plat::Item& root, const plat::Item& anchor);

// sound_btn (pause) and pus_btn (play), living from position 70 on.
std::vector<plat::ItemDef> music_button_items();

// The script of position 70.
void startMusic(AppRoot& app);

} // namespace app
