#pragma once
// The music buttons stand on every screen at that screen's anchor.
#include "platform/item.h"

namespace app {
class AppRoot;

// Moves sound_btn and pus_btn to the anchor's x and y; which one shows is unchanged.
void place_music_buttons(AppRoot& app, const plat::Item& anchor);

} // namespace app
