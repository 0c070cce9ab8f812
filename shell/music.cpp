#include "shell/music.h"

#include "artwork/home_layout.h"
#include "artwork/sounds.h"
#include "shell/app_root.h"
#include "shell/defs.h"
#include "shell/positions.h"

namespace app {

namespace {

void loopSound(AppRoot& app);
void onClickPause(AppRoot& app);
void onClickPlay(AppRoot& app);

// Plays the music from `from_ms` at the music's volume and makes it the current
// playback, looping on its completion.
void play_music(AppRoot& app, double from_ms) {
    app.myChannel = app.runtime().mixer.play(app.mysound, from_ms, app.myTransform5->volume);
    app.myChannel->wire_complete("loopSound", [&app] { loopSound(app); });
}

} // namespace

void place_music_buttons(AppRoot& app, const plat::Item& anchor) {
    double x = 0, y = 0;
    anchor.to_root(x, y);
    for (const char* name : {"sound_btn", "pus_btn"}) {
        plat::Item& b = app.at(name);
        b.set_x(x);
        b.set_y(y);
    }
}

std::vector<plat::ItemDef> music_button_items() {
    std::vector<plat::ItemDef> out;
    for (const char* name : {"sound_btn", "pus_btn"})
        out.push_back(defs::on_frames(defs::item(name, std::string("music/") + name, artwork::layout::kMusicButton),
                                      pos::kStartMusic, plat::kEveryFrame));
    return out;
}

void startMusic(AppRoot& app) {
    app.myTransform5 = SoundSettings{1};
    app.mysound = artwork::music_sound();
    plat::Item* pause = &app.at("sound_btn");
    plat::Item* play = &app.at("pus_btn");
    pause->wire(plat::Event::Tap, "onClickPause", [&app](const plat::EventInfo&) { onClickPause(app); });
    play->wire(plat::Event::Tap, "onClickPlay", [&app](const plat::EventInfo&) { onClickPlay(app); });
    app.state.lastPosition = 0;
    play_music(app, app.state.lastPosition);
    play->hide();
}

namespace {

void onClickPause(AppRoot& app) {
    app.state.lastPosition = app.myChannel->position_ms();
    app.at("pus_btn").show();
    app.at("sound_btn").hide();
    app.myChannel->stop();
}

void onClickPlay(AppRoot& app) {
    app.at("pus_btn").hide();
    app.at("sound_btn").show();
    // A pause taken at the very end leaves nothing to play; the mixer then starts at 0.
    play_music(app, app.state.lastPosition);
}

// On each completion of the music: plays it again from its start.
void loopSound(AppRoot& app) {
    // Every loop is the whole music; only a resume starts part-way.
    play_music(app, 0);
}

} // namespace

} // namespace app
