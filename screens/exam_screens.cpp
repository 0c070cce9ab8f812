#include "screens/exam_screens.h"

#include "shell/app_root.h"

namespace app {

void add_exam_screens(AppRoot&, plat::ClipDef&) {}

} // namespace app
