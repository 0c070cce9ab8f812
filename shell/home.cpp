#include "shell/home.h"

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
void show_menu_page(AppRoot& app, int page) {
    for (const ExamRow& row : exam_rows())
        if (row.menu.page > 1) app.at(exam_button(row.exam)).set_visible(row.menu.page <= page);
}

// An exam's menu button.
void exam_button_tapped(AppRoot& app, int exam) {
    if (is_set(app.state.Log_txt)) {
        // The go-to discards the home screen, this button with it; nothing follows.
        app.root().goto_and_stop(exam_row(exam).label);
        return;
    }
    app.at("logNameMsg").show();
    app.play_click();
}

// Two tips that take turns, each moved on by the self-advancing clip it carries.
plat::ItemDef tips_item() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "toy_tips";
    clip->frame_count = 2;
    clip->labels.emplace(std::string(kAaLabel.name), 1);
    clip->children.push_back(defs::on_frames(defs::decoration("toy/tip1", plat::Rect{0, 0, 800, 50}), 1, 1));
    clip->children.push_back(defs::on_frames(next_frame_clip_item(), 1, 1));
    clip->children.push_back(defs::on_frames(defs::decoration("toy/tip2", plat::Rect{0, 0, 800, 50}), 2, 2));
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
                           defs::item("logNameYes", kDialogOkLook, kDialogOk),
                       },
                       false);
}

void nextBtn(AppRoot& app) {
    app.at("btn_next").set_alpha(0.4);
    app.at("btn_prev").set_alpha(1);
    show_menu_page(app, kMenuPages);
}

void prevBtn(AppRoot& app) {
    app.at("btn_prev").set_alpha(0.4);
    app.at("btn_next").set_alpha(1);
    show_menu_page(app, 1);
}

// toys: the toy panel opens in place of the quit button.
void open_toy(AppRoot& app) {
    app.at("exitButton_mc").hide();
    app.at("icon2").show();
    plat::Item* toy = &app.at("toy");
    toy->show();
    toy->goto_and_play(2);
}

// toyF: the toy panel closes and rewinds; the quit button is back.
void close_toy(AppRoot& app) {
    app.at("exitButton_mc").show();
    app.at("icon2").hide();
    plat::Item* toy = &app.at("toy");
    toy->hide();
    toy->goto_and_stop(1);
}

// logName_Yes: the sign-in-first message closes.
void close_sign_in_first(AppRoot& app) { app.at("logNameMsg").hide(); }

} // namespace

std::vector<plat::ItemDef> home_items(AppRoot& app) {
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
    out.push_back(exit_clip_item(app));
    out.push_back(sign_in_first_dialog());
    for (auto& d : sign_in_dialogs()) out.push_back(std::move(d));
    out.push_back(quit_dialog_item());
    for (auto& d : shared_exam_dialogs()) out.push_back(std::move(d));
    for (auto& d : out) d = defs::on_frames(std::move(d), pos::kHome, pos::kHome);
    return out;
}

void enterHome(AppRoot& app, plat::Item& root) {
    root.stop();
    app.state.dispSecs = 0.0;
    app.state.dispMins = 0.0;
    for (const char* name : {"quitNameMsg", "quite_msg", "logNameMsg", "toy", "WrongMsg", "EexamMsg", "homeMsg",
                             "logout_mc", "msgLogin", "msgLogin/ta"})
        app.at(name).hide();
    show_sign_in_state(app);
    place_music_buttons(app, app.at("P0"));
    for (int exam = 1; exam <= kExams; ++exam) app.state.exams.submitted[exam - 1] = 0;
    restrict_name_fields(app);
    for (const ExamRow& row : exam_rows())
        app.at(exam_button(row.exam))
            .wire(Event::Tap, exam_names(row.exam).menu_handler,
                   [&app, exam = row.exam](const EventInfo&) { exam_button_tapped(app, exam); });
    wire_quit(app);
    wire_sign_in(app);
    app.at("icon2").hide();
    app.at("toy").hide();
    app.at("btnToy").wire(Event::Tap, "toys", [&app](const EventInfo&) { open_toy(app); });
    app.at("icon2").wire(Event::Tap, "toyF", [&app](const EventInfo&) { close_toy(app); });
    app.at("logNameMsg/logNameYes").wire(Event::Tap, "logName_Yes", [&app](const EventInfo&) { close_sign_in_first(app); });
    show_menu_page(app, 1);
    app.at("btn_prev").set_alpha(0.4);
    app.at("btn_next").wire(Event::Tap, "nextBtn", [&app](const EventInfo&) { nextBtn(app); });
    app.at("btn_prev").wire(Event::Tap, "prevBtn", [&app](const EventInfo&) { prevBtn(app); });
    wire_name_changes(app);
}

} // namespace app
