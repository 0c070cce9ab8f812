#pragma once
// Saving the screen picture: the items the exam screens carry for it and the
// handlers their entry wires.
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

// printReport, save_image (with q_Yes and q_No) and txt_save, in stacking order.
std::vector<plat::ItemDef> save_picture_items();

void ask_save(AppRoot& app);     // OnPrintStages: tap on printReport
void cancel_save(AppRoot& app);  // cancelprint: tap on save_image's q_No
void confirm_save(AppRoot& app); // OnPrintStages2: tap on save_image's q_Yes

} // namespace app
