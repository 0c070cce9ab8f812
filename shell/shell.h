#pragma once
// The application shell's part of AppRoot's timeline.
#include "platform/item.h"

namespace app {
class AppRoot;

// Positions 1 to 73: start-up scripts, the intro's artwork and the home screen.
void add_shell_positions(AppRoot& app, plat::ClipDef& root);
// Items that stand above every screen (the music buttons, from position 70 on).
void add_shell_overlay(AppRoot& app, plat::ClipDef& root);

} // namespace app
