#pragma once
// The home screen (position 73): the menu of exam buttons on two pages, the toy
// panel, and the set-up script that wires everything on every arrival.
#include <vector>

#include "platform/item.h"
#include "platform/system.h"

namespace app {
class AppRoot;

inline constexpr int kToyFrames = 12;

// Every home item, in stacking order, bottom first.
std::vector<plat::ItemDef> home_items(plat::System& system);

// The script of position 73.
void enterHome(AppRoot& app, plat::Item& root);

} // namespace app
