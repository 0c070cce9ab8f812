#pragma once
// The exit clip (class Symbol1aaaaaa_207), placed as ex_mc on the home screen and
// on the screens of exams 5 to 10.
#include "platform/item.h"

namespace app {
class AppRoot;

plat::ItemDef exit_clip_item(AppRoot& app);

} // namespace app
