#pragma once
// Sign-in with a student name and a teacher name, and logout after a confirmation.
#include <functional>
#include <string>
#include <vector>

#include "platform/item.h"
#include "shell/state.h"

namespace app {

// The name fields' character restriction, 38 characters, as UTF-8.
const std::string& name_restriction();

// login_mc, logout_mc, Login_name; and the dialogs msgLogin and quitNameMsg,
// which the home screen stacks above its other items.
std::vector<plat::ItemDef> sign_in_controls();
std::vector<plat::ItemDef> sign_in_dialogs();

// What signing in and out may touch: the home screen's items, the three
// sign-in fields, the click and the way home.
struct SignInContext {
    plat::Item& screen;
    double& signed_in; // Log_txt
    Value& student;    // varTxt1
    Value& teacher;    // varTxt2
    std::function<void()> click;
    std::function<void()> return_home;
};

// Parts of enterHome: the signed-in look, the fields' restriction, the wiring.
void show_sign_in_state(const SignInContext& c);
void restrict_name_fields(const SignInContext& c);
void wire_sign_in(const SignInContext& c);
void wire_name_changes(const SignInContext& c);

} // namespace app
