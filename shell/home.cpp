#include "shell/home.h"

#include <functional>
#include <string>

#include "artwork/home_layout.h"
#include "exams/exam_row.h"
#include "shell/app_root.h"
#include "shell/defs.h"
#include "shell/exit_clip.h"
#include "shell/music.h"
#include "shell/names.h"
#include "shell/positions.h"
#include "shell/shared_dialogs.h"
#include "shell/slide_clips.h"

namespace app {

using plat::Event;
using plat::EventInfo;

namespace {

const std::string& exam_button(int exam) { return exam_names(exam).menu_button; }

// Shows the menu's buttons up to PAGE and hides those of later pages; the
// buttons of page 1 stand on every page and are left as they are.
void show_menu_page(plat::Item& screen, int page) {
    for (const ExamRow& row : exam_rows())
        if (row.menu.page > 1) screen.at(exam_button(row.exam)).set_visible(row.menu.page <= page);
}

// What an exam's menu button may touch: the home screen, which it sends to the
// exam's screen or on which it shows the sign-in-first message, the
// signed-in flag and the click.
struct MenuContext {
    plat::Item& screen;
    const double& signed_in; // Log_txt
    std::function<void()> click;
};

// Click6 .. Click15: an exam's menu button.
void exam_button_tapped(const MenuContext& c, int exam) {
    if (is_set(c.signed_in)) {
        // The go-to discards the home screen, this button with it; nothing follows.
        c.screen.goto_and_stop(exam_row(exam).label);
        return;
    }
    c.screen.at("logNameMsg").show();
    c.click();
}

// The host of the two self-advancing clips: two frames that take turns, each
// moved on by the clip it carries. It shows nothing, so no words unrelated to
// the slide shown change under the pupil's eyes; each slide says all it has to say.
plat::ItemDef tips_item() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "toy_tips";
    clip->frame_count = 2;
    clip->labels.emplace(std::string(kAaLabel.name), 1);
    clip->children.push_back(defs::on_frames(next_frame_clip_item(), 1, 1));
    clip->children.push_back(defs::on_frames(to_aa_clip_item(), 2, 2));
    plat::ItemDef d = defs::item("tips", {}, artwork::layout::kToyTips);
    d.hit = false;
    d.clip = clip;
    return d;
}

plat::ItemDef toy_item() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "toy";
    clip->frame_count = kToyFrames;
    // The slides and tips exist from frame 2 on. Frame 1 has neither, so sending the toy back to
    // frame 1 takes them away.
    clip->children.push_back(defs::on_frames(slide_clip_item("slides", artwork::layout::kToySlides), 2, kToyFrames));
    clip->children.push_back(defs::on_frames(tips_item(), 2, kToyFrames));
    // The panel fades in over frames 2 to 12 and holds there.
    clip->scripts[kToyFrames] = [](plat::Item& c) { c.stop(); };
    plat::ItemDef d = defs::item("toy", "home/toy", artwork::layout::kToyPanel);
    d.clip = clip;
    return d;
}

plat::ItemDef sign_in_first_dialog() {
    using namespace artwork::layout;
    return defs::panel("logNameMsg", kDialogLook, kDialog,
                       {
                           defs::decoration("home/sign_in_first", kDialogMessage),
                           defs::pressed_by(plat::DialogKey::Enter, defs::item("logNameYes", kDialogOkLook, kDialogOk)),
                       },
                       false);
}

void nextBtn(plat::Item& screen) {
    screen.at("btn_next").set_alpha(0.4);
    screen.at("btn_prev").set_alpha(1);
    show_menu_page(screen, kMenuPages);
}

void prevBtn(plat::Item& screen) {
    screen.at("btn_prev").set_alpha(0.4);
    screen.at("btn_next").set_alpha(1);
    show_menu_page(screen, 1);
}

// toys: the toy panel opens in place of the quit button.
void open_toy(plat::Item& screen) {
    screen.at("exitButton_mc").hide();
    screen.at("icon2").show();
    plat::Item* toy = &screen.at("toy");
    toy->show();
    toy->goto_and_play(2);
}

// toyF: the toy panel closes and rewinds; the quit button is back.
void close_toy(plat::Item& screen) {
    screen.at("exitButton_mc").show();
    screen.at("icon2").hide();
    plat::Item* toy = &screen.at("toy");
    toy->hide();
    toy->goto_and_stop(1);
}

// logName_Yes: the sign-in-first message closes.
void close_sign_in_first(plat::Item& screen) { screen.at("logNameMsg").hide(); }

} // namespace

std::vector<plat::ItemDef> home_items(plat::System& system) {
    using namespace artwork::layout;
    std::vector<plat::ItemDef> out;
    out.push_back(defs::decoration("home/bg", kScreen));
    out.push_back(defs::decoration("home/title", kTitle));
    out.push_back(defs::item("P0", {}, kMusicButton));
    for (const ExamRow& row : exam_rows())
        out.push_back(defs::item(exam_button(row.exam), "home/" + exam_button(row.exam),
                                 artwork::layout::exam_button(row.menu.slot)));
    out.push_back(defs::item("btn_next", "home/btn_next", kMenuNext));
    out.push_back(defs::item("btn_prev", "home/btn_prev", kMenuPrev));
    for (auto& d : sign_in_controls()) out.push_back(std::move(d));
    out.push_back(defs::item("btnToy", "home/btnToy", kToyButton));
    out.push_back(quit_button_item());
    out.push_back(defs::item("icon2", "home/icon2", kExitButton));
    out.push_back(toy_item());
    out.push_back(exit_clip_item(system));
    out.push_back(sign_in_first_dialog());
    for (auto& d : sign_in_dialogs()) out.push_back(std::move(d));
    out.push_back(quit_dialog_item());
    for (auto& d : shared_exam_dialogs()) out.push_back(std::move(d));
    for (auto& d : out) d = defs::on_frames(std::move(d), pos::kHome, pos::kHome);
    return out;
}

void enterHome(AppRoot& app, plat::Item& root) {
    // The home screen's handlers get what each may touch; root is the screen.
    const SignInContext sign_in{.screen = root,
                                .signed_in = app.state.Log_txt,
                                .student = app.state.varTxt1,
                                .teacher = app.state.varTxt2,
                                .click = [&app] { app.play_click(); },
                                .return_home = [&app] { app.returnHome(); }};
    const MenuContext menu{.screen = root, .signed_in = app.state.Log_txt, .click = [&app] { app.play_click(); }};
    plat::Item* screen = &root;
    auto tap = [screen](const char* path, const char* name, void (*fn)(plat::Item&)) {
        screen->at(path).wire(Event::Tap, name, [screen, fn](const EventInfo&) { fn(*screen); });
    };

    root.stop();
    app.state.dispSecs = 0.0;
    app.state.dispMins = 0.0;
    for (const char* name : {"quitNameMsg", "quite_msg", "logNameMsg", "toy", "WrongMsg", "EexamMsg", "homeMsg",
                             "logout_mc", "msgLogin", "msgLogin/ta"})
        root.at(name).hide();
    show_sign_in_state(sign_in);
    place_music_buttons(root, root.at("P0"));
    for (int exam = 1; exam <= kExams; ++exam) app.state.exams.submitted[exam - 1] = 0;
    restrict_name_fields(sign_in);
    for (const ExamRow& row : exam_rows())
        root.at(exam_button(row.exam))
            .wire(Event::Tap, exam_names(row.exam).menu_handler,
                  [menu, exam = row.exam](const EventInfo&) { exam_button_tapped(menu, exam); });
    wire_quit({.screen = root, .click = [&app] { app.play_click(); }});
    wire_sign_in(sign_in);
    root.at("icon2").hide();
    root.at("toy").hide();
    tap("btnToy", "toys", open_toy);
    tap("icon2", "toyF", close_toy);
    tap("logNameMsg/logNameYes", "logName_Yes", close_sign_in_first);
    show_menu_page(root, 1);
    root.at("btn_prev").set_alpha(0.4);
    tap("btn_next", "nextBtn", nextBtn);
    tap("btn_prev", "prevBtn", prevBtn);
    wire_name_changes(sign_in);
}

} // namespace app
