#pragma once
// The dialogs that every exam screen shares and the home screen also carries
// (hidden there): EexamMsg (qYes, qNo), homeMsg (quite_Yes, quite_No) and
// WrongMsg (BtnWrong), each a centred panel with its wording and buttons. Every
// exam screen places its own copy above its other items.
#include <vector>

#include "platform/item.h"

namespace app {

// The names the shared controls carry, for every exam.
inline constexpr const char* kSubmitDialog = "EexamMsg";
inline constexpr const char* kSubmitYes = "qYes";
inline constexpr const char* kSubmitNo = "qNo";
inline constexpr const char* kLeaveDialog = "homeMsg";
inline constexpr const char* kLeaveYes = "quite_Yes";
inline constexpr const char* kLeaveNo = "quite_No";
inline constexpr const char* kTimeUpDialog = "WrongMsg";
inline constexpr const char* kTimeUpButton = "BtnWrong";

std::vector<plat::ItemDef> shared_exam_dialogs();

} // namespace app
