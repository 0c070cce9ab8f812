#pragma once
// The dialogs that every exam screen shares and the home screen also carries
// (hidden there): EexamMsg (qYes, qNo), homeMsg (quite_Yes, quite_No) and
// WrongMsg (BtnWrong), each a centred panel with its wording and buttons. Every
// exam screen places its own copy above its other items.
#include <vector>

#include "platform/item.h"

namespace app {

std::vector<plat::ItemDef> shared_exam_dialogs();

} // namespace app
