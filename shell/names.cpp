#include "shell/names.h"

#include "artwork/home_layout.h"
#include "platform/text_input.h"
#include "shell/defs.h"

namespace app {

using plat::Event;
using plat::EventInfo;

// Encoded once, on the first call; the returned reference stays good for the rest of the run, and
// both name fields share it.
const std::string& name_restriction() {
    // Kept as code points: the marks would be lost or reordered in an editor.
    static const std::string allowed = [] {
        static constexpr char32_t points[] = {
            0x0650, 0x0041, 0x002D, 0x005A, 0x0020, 0x0020, 0x0061, 0x002D, 0x007A, 0x0020,
            0x002D, 0x0020, 0x0644, 0x0622, 0x0020, 0x0621, 0x0020, 0x0623, 0x002D, 0x064A,
            0x0020, 0x064C, 0x0020, 0x064F, 0x0020, 0x064B, 0x0020, 0x064E, 0x0020, 0x0650,
            0x0020, 0x064D, 0x0020, 0x0652, 0x0020, 0x0651, 0x0622, 0x0020};
        return plat::encode_utf8(std::u32string_view(points, std::size(points)));
    }();
    return allowed;
}

namespace {
void mark_if_missing(plat::Item& field, bool missing) {
    if (field.frame() != (missing ? 2 : 1)) field.goto_and_stop(missing ? 2 : 1);
}
} // namespace

// Both buttons take the same box, so showing one goes together with hiding the other.
std::vector<plat::ItemDef> sign_in_controls() {
    using namespace artwork::layout;
    return {
        defs::item("login_mc", "home/login_mc", kLoginButton),
        defs::item("logout_mc", "home/logout_mc", kLoginButton),
        defs::text_field("Login_name", "home/Login_name", kLoginName, false),
    };
}

std::vector<plat::ItemDef> sign_in_dialogs() {
    using namespace artwork::layout;
    plat::ItemDef hint1 = defs::decoration("names/ok1", kStudentField);
    hint1.name = "ok1";
    plat::ItemDef hint2 = defs::decoration("names/ok2", kTeacherField);
    hint2.name = "ok2";
    plat::ItemDef missing = defs::decoration("names/ta", kMissingHint);
    missing.name = "ta";
    missing.frames = 3; // says which name is missing: both, the student's, the teacher's
    plat::ItemDef student = defs::text_field("txt_name", "names/field", kStudentField, true);
    plat::ItemDef teacher = defs::text_field("txt_tech", "names/field", kTeacherField, true);
    student.frames = teacher.frames = 2; // frame 2 marks the field as missing
    std::vector<plat::ItemDef> name_dialog = {
        defs::decoration("names/title", kNameTitle),
        defs::decoration("names/student_label", kStudentLabel),
        defs::decoration("names/teacher_label", kTeacherLabel),
        student,
        teacher,
        hint1,
        hint2,
        missing,
        defs::pressed_by(plat::DialogKey::Enter, defs::item("btnLogin", "names/btnLogin", kLoginOk)),
        defs::pressed_by(plat::DialogKey::Escape, defs::item("btnCancle", "names/btnCancle", kLoginCancel)),
    };
    std::vector<plat::ItemDef> logout_dialog = {
        defs::decoration("names/ask_logout", kDialogMessage),
        defs::item("qNameYes", kDialogYesLook, kDialogYes),
        defs::pressed_by(plat::DialogKey::Escape, defs::item("qNameNo", kDialogNoLook, kDialogNo)),
    };
    return {
        defs::panel("msgLogin", kDialogLook, kNameDialog, std::move(name_dialog), false),
        defs::catching(defs::panel("quitNameMsg", kConfirmLook, kDialog, std::move(logout_dialog), false),
                       confirmation_catches()),
    };
}

namespace {

// Clicked1: login_mc opens the name dialog.
void open_name_dialog(const SignInContext& c) { c.screen.at("msgLogin").show(); }

// Clicked3: the name dialog's sign-in button: both names, or the missing-name line.
void sign_in(const SignInContext& c) {
    const std::string student = c.screen.at("msgLogin/txt_name").text();
    const std::string teacher = c.screen.at("msgLogin/txt_tech").text();
    if (student.empty() || teacher.empty()) {
        // The line says which name is missing, and that name's field is marked.
        plat::Item& missing = c.screen.at("msgLogin/ta");
        missing.goto_and_stop(student.empty() && teacher.empty() ? 1 : student.empty() ? 2 : 3);
        mark_if_missing(c.screen.at("msgLogin/txt_name"), student.empty());
        mark_if_missing(c.screen.at("msgLogin/txt_tech"), teacher.empty());
        missing.show();
        return;
    }
    c.signed_in = 1;
    c.student = student;
    c.teacher = teacher;
    c.screen.at("Login_name").set_text(student);
    c.screen.at("msgLogin").hide();
    c.screen.at("logout_mc").show();
    c.screen.at("login_mc").hide();
}

// Clicked4: the name dialog's cancel button clears both names and signs out.
void cancel_sign_in(const SignInContext& c) {
    c.screen.at("msgLogin/txt_name").set_text({});
    c.screen.at("msgLogin/txt_tech").set_text({});
    c.screen.at("msgLogin").hide();
    c.signed_in = 0;
    // The home screen is rebuilt here; nothing of the old one is touched after.
    c.return_home();
}

// Clicked2: logout_mc asks first.
void ask_logout(const SignInContext& c) {
    c.screen.at("quitNameMsg").show();
    c.click();
}

// Clickedno: the logout confirmation closes.
void cancel_logout(const SignInContext& c) { c.screen.at("quitNameMsg").hide(); }

// Clickedyes: signs out and clears the names.
void confirm_logout(const SignInContext& c) {
    c.signed_in = 0;
    c.screen.at("Login_name").set_text({});
    c.student = std::string{};
    c.teacher = std::string{};
    c.screen.at("login_mc").show();
    c.screen.at("logout_mc").hide();
    c.screen.at("msgLogin").hide();
    c.return_home();
}

} // namespace

void show_sign_in_state(const SignInContext& c) {
    if (!is_set(c.signed_in)) return;
    c.screen.at("logout_mc").show();
    c.screen.at("login_mc").hide();
    const auto* name = std::get_if<std::string>(&c.student);
    c.screen.at("Login_name").set_text(name ? *name : std::string{});
}

void restrict_name_fields(const SignInContext& c) {
    c.screen.at("msgLogin/txt_name").set_restriction(name_restriction());
    c.screen.at("msgLogin/txt_tech").set_restriction(name_restriction());
}

void wire_sign_in(const SignInContext& c) {
    auto tap = [&c](const char* path, const char* name, void (*fn)(const SignInContext&)) {
        c.screen.at(path).wire(Event::Tap, name, [c, fn](const EventInfo&) { fn(c); });
    };
    tap("msgLogin/btnLogin", "Clicked3", sign_in);
    tap("msgLogin/btnCancle", "Clicked4", cancel_sign_in);
    tap("login_mc", "Clicked1", open_name_dialog);
    tap("logout_mc", "Clicked2", ask_logout);
    tap("quitNameMsg/qNameYes", "Clickedyes", confirm_logout);
    tap("quitNameMsg/qNameNo", "Clickedno", cancel_logout);
}

void wire_name_changes(const SignInContext& c) {
    // A field marked missing by a refused sign-in loses the mark once it holds a name.
    c.screen.at("msgLogin/txt_name").wire(Event::Change, "setText", [&screen = c.screen](const EventInfo&) {
        screen.at("msgLogin/ok1").hide();
        mark_if_missing(screen.at("msgLogin/txt_name"), false);
    });
    c.screen.at("msgLogin/txt_tech").wire(Event::Change, "setText2", [&screen = c.screen](const EventInfo&) {
        screen.at("msgLogin/ok2").hide();
        mark_if_missing(screen.at("msgLogin/txt_tech"), false);
    });
}

} // namespace app
