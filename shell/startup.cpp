/*
 * Prepares the app while the intro plays: position 1 resets the sign-in flag and starts the sound,
 * 71 creates the gallery object that saving a picture needs, and 72 clears the chosen options
 * before home is entered at 73.
 */
#include "shell/startup.h"

#include "artwork/home_layout.h"
#include "artwork/sounds.h"
#include "shell/app_root.h"
#include "shell/defs.h"
#include "artwork/home_intro.h"
#include "shell/positions.h"

namespace app {

namespace {

// SoundLoadeds: the intro sound, once, at its volume.
void play_intro_sound(AppRoot& app) { app.runtime().mixer.play(app.sound, 0, app.myTransform->volume); }

} // namespace

void startApp(AppRoot& app, plat::Item&) {
    app.runtime().system.request_full_screen();
    app.state.Log_txt = 0;
    app.sound = artwork::intro_sound();
    app.myTransform = SoundSettings{0.1};
    // Reads app.sound and app.myTransform, so both must be assigned first.
    play_intro_sound(app);
    app.sound1 = artwork::click_sound();
    app.myTransform1 = SoundSettings{0.1};
}

void prepareGallery(AppRoot& app) {
    app.crm = std::make_unique<plat::PhotoGallery>(app.runtime().loop, app.runtime().system, app.runtime().gallery);
    if (plat::Item* dialog = app.item("save_image")) dialog->hide();
}

void clearChosenOptions(AppRoot& app) { app.state.clear_chosen_options(); }

std::vector<plat::ItemDef> intro_items() {
    using namespace artwork::layout;
    std::vector<plat::ItemDef> out;
    out.push_back(defs::on_frames(defs::decoration("intro/bg", kScreen), pos::kStartApp, pos::kClearChosen));
    // The title grows and fades in, one stage per span of positions, then holds.
    for (int s = 0; s < artwork::kIntroStages; ++s) {
        // Stage 0 starts at position 2, and a stage ends one position before the next begins, so
        // two never overlap. The last one is stretched to position 72, which keeps the title up
        // until home replaces it.
        const int from = 2 + s * artwork::kIntroStageLength;
        const int to = s + 1 == artwork::kIntroStages ? pos::kClearChosen : from + artwork::kIntroStageLength - 1;
        out.push_back(defs::on_frames(defs::decoration(artwork::intro_stage_look(s), artwork::intro_stage_box(s)), from, to));
    }
    // The subtitle comes in for the second half.
    out.push_back(defs::on_frames(defs::decoration("intro/subtitle", Rect{240, 440, 800, 60}), 36, pos::kClearChosen));
    return out;
}

} // namespace app
