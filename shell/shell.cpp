/*
 * Fills the root clip's definition: the scripts of the start-up and home positions are registered
 * by number, and the intro's, home screen's and music buttons' items are appended to its children.
 */
#include "shell/shell.h"

#include "shell/app_root.h"
#include "shell/home.h"
#include "shell/music.h"
#include "shell/positions.h"
#include "shell/startup.h"

namespace app {

void add_shell_positions(AppRoot& app, plat::ClipDef& root) {
    // These scripts keep a reference to app, so it must outlive the definition they are stored in.
    root.scripts[pos::kStartApp] = [&app](plat::Item& r) { startApp(app, r); };
    root.scripts[pos::kStartMusic] = [&app](plat::Item&) { startMusic(app); };
    root.scripts[pos::kPrepareGallery] = [&app](plat::Item&) { prepareGallery(app); };
    root.scripts[pos::kClearChosen] = [&app](plat::Item&) { clearChosenOptions(app); };
    root.scripts[pos::kHome] = [&app](plat::Item& r) { enterHome(app, r); };
    for (auto& d : intro_items()) root.children.push_back(std::move(d));
    for (auto& d : home_items(app.runtime().system)) root.children.push_back(std::move(d));
}

void add_shell_overlay(AppRoot&, plat::ClipDef& root) {
    for (auto& d : music_button_items()) root.children.push_back(std::move(d));
}

} // namespace app
