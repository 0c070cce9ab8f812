#pragma once
// Which window systems the app may open its window on. SDL's own fallback
// would pick its offscreen driver when no display is reachable and run on
// where nobody can see it; the app tries only real window systems instead,
// unless the environment names a driver itself (SDL_VIDEODRIVER).
#include <string>

#include "desktop/pictures_folder.h"

namespace desktop {

// The video drivers to try, in order ("x11", "wayland" or both, comma
// separated), from the displays the environment names; empty when it names none.
std::string window_system_drivers(const EnvLookup& env = process_env);

// One line for the terminal when no window could be opened.
std::string no_window_message(const EnvLookup& env, const std::string& reason);

} // namespace desktop
