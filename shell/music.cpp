#include "shell/music.h"

#include "shell/app_root.h"

namespace app {

void place_music_buttons(AppRoot&, const plat::Item&) {}

} // namespace app
