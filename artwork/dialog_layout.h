#pragma once
// The one set of dialogs every screen shows: a centred panel with its message
// and answers inside (panel coordinates), and the look keys they are drawn
// with. The save confirmation on an exam screen stands exactly where the
// submit confirmation does.
#include "platform/item.h"

namespace artwork::layout {

inline constexpr plat::Rect kDialog{360, 234, 560, 300};
inline constexpr plat::Rect kDialogMessage{30, 30, 500, 150};
inline constexpr plat::Rect kDialogYes{320, 200, 180, 64}; // right: yes comes first when reading right to left
inline constexpr plat::Rect kDialogNo{60, 200, 180, 64};
inline constexpr plat::Rect kDialogOk{190, 200, 180, 64};

inline constexpr const char* kDialogLook = "dialog/panel";
// A confirmation: the screen behind it dims while it asks.
inline constexpr const char* kConfirmLook = "dialog/confirm";
// The words of a message whose text is its item's own.
inline constexpr const char* kDialogMessageLook = "dialog/message";
inline constexpr const char* kDialogYesLook = "dialog/yes";
inline constexpr const char* kDialogNoLook = "dialog/no";
inline constexpr const char* kDialogOkLook = "dialog/ok";

} // namespace artwork::layout
