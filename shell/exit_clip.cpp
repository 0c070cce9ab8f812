/*
 * Ends the app in two steps: a confirmation, then a farewell clip whose last frame requests the
 * exit. The builders return definitions for a screen to place; wire_quit then finds the items by
 * name, so the quit button, the dialog and the clip must already stand on that screen. Yes shows
 * the clip and plays it from frame 2. A tap can halt it at frame 40, and another sends it on from
 * 41.
 */
#include "shell/exit_clip.h"

#include "artwork/home_layout.h"
#include "platform/system.h"
#include "shell/defs.h"

namespace app {

using plat::Event;
using plat::EventInfo;
using plat::Item;

namespace {

constexpr int kStopFrame = 40;
constexpr int kEndsFrame = 41;
constexpr int kBandStages = 8;

// Jumps to frame 40 from wherever the clip is, so an early tap skips the rest of the darkening.
void onClick1(Item& clip) {
    clip.goto_and_stop(kStopLabel);
    clip.at("es_btn").hide();
    clip.at("ex_btn1").show();
}

void onClick2(Item& clip) {
    clip.goto_and_play(kEndsLabel);
    clip.at("ex_btn1").hide();
    clip.at("es_btn").show();
}

std::shared_ptr<plat::ClipDef> exit_clip_def(plat::System& system) {
    using namespace artwork::layout;
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "Symbol1aaaaaa_207";
    clip->frame_count = kExitClipFrames;
    clip->autoplay = true;
    clip->labels.emplace(std::string(kStopLabel.name), kStopFrame);
    clip->labels.emplace(std::string(kEndsLabel.name), kEndsFrame);
    // The band darkens in over the first frames and then holds with its farewell.
    const int stage_length = 4;
    for (int s = 0; s < kBandStages; ++s) {
        const int from = 2 + s * stage_length;
        // Each stage lasts four frames, but the last one runs on to the end: stage 0 covers frames
        // 2 to 5, stage 7 covers 30 to 80. Frame 1 has no band.
        const int to = s + 1 == kBandStages ? kExitClipFrames : from + stage_length - 1;
        clip->children.push_back(
            defs::on_frames(defs::decoration("exit/band" + std::to_string(s), kExitBand), from, to));
    }
    // Starts at frame 10, together with band stage 2.
    clip->children.push_back(defs::on_frames(
        defs::decoration("exit/goodbye", Rect{240, kExitBand.y + 70, 800, 110}), 2 + 2 * stage_length, kExitClipFrames));
    clip->children.push_back(defs::item("es_btn", "exit/es_btn", kExitHalt));
    clip->children.push_back(defs::item("ex_btn1", "exit/ex_btn1", kExitHalt));
    // The clip waits on frame 1: this stop overrides autoplay, which is why confirm_quit enters at
    // frame 2.
    clip->scripts[1] = [](Item& c) {
        c.stop();
        c.at("ex_btn1").hide();
        c.at("es_btn").wire(Event::Tap, "onClick1", [&c](const EventInfo&) { onClick1(c); });
        c.at("ex_btn1").wire(Event::Tap, "onClick2", [&c](const EventInfo&) { onClick2(c); });
    };
    // The system is held by reference, so it must outlive the clip. The exit is requested on this
    // frame alone, so a clip halted at 40 holds it off until ex_btn1 is tapped.
    clip->scripts[kExitClipFrames] = [&system](Item& c) {
        c.stop();
        system.request_exit();
    };
    return clip;
}

} // namespace

plat::ItemDef exit_clip_item(plat::System& system) {
    // No look of its own: only its band and buttons are drawn, but it takes the
    // presses on the screen around the quit button.
    plat::ItemDef d = defs::catching(defs::item("ex_mc", {}, artwork::layout::kScreen, false),
                                     artwork::layout::exit_clip_catches());
    d.clip = exit_clip_def(system);
    return d;
}

plat::ItemDef quit_button_item() { return defs::item("exitButton_mc", "home/exitButton_mc", artwork::layout::kExitButton); }

plat::ItemDef quit_dialog_item() {
    using namespace artwork::layout;
    return defs::catching(defs::panel("quite_msg", kConfirmLook, kDialog,
                                      {
                                          defs::decoration("quit/ask", kDialogMessage),
                                          defs::item("quiteYes", kDialogYesLook, kDialogYes),
                                          defs::pressed_by(plat::DialogKey::Escape, defs::item("quiteNo", kDialogNoLook, kDialogNo)),
                                      },
                                      false),
                          confirmation_catches());
}

namespace {

// quite_mc: the quit button asks first.
void ask_quit(const QuitContext& c) {
    c.screen.at("quite_msg").show();
    c.click();
}

// quite_yes: the exit clip plays, and its end ends the app.
void confirm_quit(const QuitContext& c) {
    c.screen.at("quite_msg").hide();
    Item* clip = &c.screen.at("ex_mc");
    clip->show();
    clip->goto_and_play(2);
}

// quite_no: the confirmation closes and nothing else changes.
void cancel_quit(const QuitContext& c) { c.screen.at("quite_msg").hide(); }

} // namespace

void wire_quit(const QuitContext& c) {
    // Each handler keeps its own copy of the context, but the screen inside it is a reference, so
    // the handlers must not run after that screen is gone.
    c.screen.at("exitButton_mc").wire(Event::Tap, "quite_mc", [c](const EventInfo&) { ask_quit(c); });
    c.screen.at("ex_mc").hide();
    c.screen.at("quite_msg/quiteYes").wire(Event::Tap, "quite_yes", [c](const EventInfo&) { confirm_quit(c); });
    c.screen.at("quite_msg/quiteNo").wire(Event::Tap, "quite_no", [c](const EventInfo&) { cancel_quit(c); });
}

} // namespace app
