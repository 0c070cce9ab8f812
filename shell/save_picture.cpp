#include "shell/save_picture.h"

#include "shell/app_root.h"

namespace app {

std::vector<plat::ItemDef> save_picture_items() { return {}; }
void OnPrintStages(AppRoot&) {}
void cancelprint(AppRoot&) {}
void OnPrintStages2(AppRoot&) {}

} // namespace app
