#pragma once
// Start-up: the scripts of positions 1, 71 and 72 and the intro's artwork on
// positions 1 to 72.
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

// Position 1. Gets the root item, since AppRoot's own pointer to it is set only
// once the root has been made.
void startApp(AppRoot& app, plat::Item& root);
// Position 71.
void prepareGallery(AppRoot& app);
// Position 72.
void clearChosenOptions(AppRoot& app);

// The intro animation: a title that fades and grows in over positions 2 to 69.
std::vector<plat::ItemDef> intro_items();

} // namespace app
