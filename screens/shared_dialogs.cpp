/*
 * Builds the three dialog definitions in a fixed order, each one hidden until other code shows it.
 */
#include "screens/shared_dialogs.h"

namespace app {

std::vector<plat::ItemDef> shared_exam_dialogs() {
    std::vector<plat::ItemDef> out;
    for (const char* n : {"EexamMsg", "homeMsg", "WrongMsg"}) {
        plat::ItemDef d;
        d.name = n;
        d.visible = false;
        out.push_back(d);
    }
    return out;
}

} // namespace app
