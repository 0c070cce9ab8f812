#include "shell/shell.h"

#include "shell/app_root.h"

namespace app {

void add_shell_positions(AppRoot&, plat::ClipDef&) {}
void add_shell_overlay(AppRoot&, plat::ClipDef&) {}

} // namespace app
