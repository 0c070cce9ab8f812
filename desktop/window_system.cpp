/*
 * Turns the display variables of the environment into a driver list for SDL, and into the error
 * line for when no window opens. The message reuses the list to tell a missing display from one
 * that failed.
 */
#include "desktop/window_system.h"

namespace desktop {

std::string window_system_drivers(const EnvLookup& env) {
    std::string drivers;
    if (env("DISPLAY")) drivers = "x11";
    // With both variables set the result is "x11,wayland", so X11 is tried first; the comma is
    // added only when x11 is already there.
    if (env("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

std::string no_window_message(const EnvLookup& env, const std::string& reason) {
    std::string line = "exam-app: no window could be opened";
    // A driver named by the user is tested first, because the display variables then do not
    // explain the failure.
    if (env("SDL_VIDEODRIVER")) return line + " with SDL_VIDEODRIVER=" + *env("SDL_VIDEODRIVER") + ": " + reason;
    if (window_system_drivers(env).empty())
        return line + ": no display (start it from a desktop session, or set DISPLAY or WAYLAND_DISPLAY)";
    // With only WAYLAND_DISPLAY set, no display name is printed.
    return line + " on the display" + (env("DISPLAY") ? " " + *env("DISPLAY") : std::string{}) + ": " + reason;
}

} // namespace desktop
