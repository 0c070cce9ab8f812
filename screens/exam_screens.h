#pragma once
// The ten exam screens' part of AppRoot's timeline.
#include "platform/item.h"

namespace app {
class AppRoot;

// Positions 85, 95, ... 176: each exam screen's items and its enterExamScreen.
void add_exam_screens(AppRoot& app, plat::ClipDef& root);

// The report banner every exam screen plays at submission.
inline constexpr const char* kReportClip = "s_report";

} // namespace app
