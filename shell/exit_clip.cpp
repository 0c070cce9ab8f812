#include "shell/exit_clip.h"

#include "shell/app_root.h"

namespace app {

plat::ItemDef exit_clip_item(AppRoot&) {
    plat::ItemDef d;
    d.name = "ex_mc";
    d.visible = false;
    return d;
}

} // namespace app
