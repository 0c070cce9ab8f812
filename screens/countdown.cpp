#include "screens/countdown.h"

#include "shell/app_root.h"

namespace app {

plat::ItemDef countdown_item(AppRoot&, std::string instance_name) {
    plat::ItemDef d;
    d.name = std::move(instance_name);
    return d;
}

void stop_countdown(AppRoot&, plat::Item&) {}

} // namespace app
