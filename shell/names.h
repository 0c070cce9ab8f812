#pragma once
// Sign-in with a student name and a teacher name, and logout after a confirmation.
#include <string>
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

// The name fields' character restriction, 38 characters, as UTF-8.
const std::string& name_restriction();

// login_mc, logout_mc, Login_name; and the dialogs msgLogin and quitNameMsg,
// which the home screen stacks above its other items.
std::vector<plat::ItemDef> sign_in_controls();
std::vector<plat::ItemDef> sign_in_dialogs();

// Parts of enterHome: the signed-in look, the fields' restriction, the wiring.
void show_sign_in_state(AppRoot& app);
void restrict_name_fields(AppRoot& app);
void wire_sign_in(AppRoot& app);
void wire_name_changes(AppRoot& app);

} // namespace app
