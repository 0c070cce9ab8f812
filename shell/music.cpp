#include "shell/music.h"

#include "artwork/home_layout.h"
#include "artwork/sounds.h"
#include "shell/app_root.h"
#include "shell/defs.h"
#include "shell/positions.h"

namespace app {

namespace {

// What the music and its two buttons may touch: the mixer, AppRoot's music
// objects, the resume position and the buttons on the root.
struct MusicContext {
    plat::Mixer& mixer;
    const std::shared_ptr<const plat::SoundAsset>& mysound;
    plat::ChannelPtr& myChannel;
    const std::optional<SoundSettings>& myTransform5;
    double& lastPosition;
    plat::Item& root;
};

void loopSound(const MusicContext& m);

// Plays the music from `from_ms` at the music's volume and makes it the current
// playback, looping on its completion.
void play_music(const MusicContext& m, double from_ms) {
    m.myChannel = m.mixer.play(m.mysound, from_ms, m.myTransform5->volume);
    m.myChannel->wire_complete("loopSound", [m] { loopSound(m); });
}

void onClickPause(const MusicContext& m) {
    m.lastPosition = m.myChannel->position_ms();
    m.root.at("pus_btn").show();
    m.root.at("sound_btn").hide();
    m.myChannel->stop();
}

void onClickPlay(const MusicContext& m) {
    m.root.at("pus_btn").hide();
    m.root.at("sound_btn").show();
    // A pause taken at the very end leaves nothing to play; the mixer then starts at 0.
    play_music(m, m.lastPosition);
}

// On each completion of the music: plays it again from its start.
void loopSound(const MusicContext& m) {
    // Every loop is the whole music; only a resume starts part-way.
    play_music(m, 0);
}

} // namespace

void place_music_buttons(plat::Item& root, const plat::Item& anchor) {
    double x = 0, y = 0;
    anchor.to_root(x, y);
    for (const char* name : {"sound_btn", "pus_btn"}) {
        plat::Item& b = root.at(name);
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
    const MusicContext m{.mixer = app.runtime().mixer,
                         .mysound = app.mysound,
                         .myChannel = app.myChannel,
                         .myTransform5 = app.myTransform5,
                         .lastPosition = app.state.lastPosition,
                         .root = app.root()};
    plat::Item& pause = m.root.at("sound_btn");
    plat::Item& play = m.root.at("pus_btn");
    pause.wire(plat::Event::Tap, "onClickPause", [m](const plat::EventInfo&) { onClickPause(m); });
    play.wire(plat::Event::Tap, "onClickPlay", [m](const plat::EventInfo&) { onClickPlay(m); });
    m.lastPosition = 0;
    play_music(m, m.lastPosition);
    play.hide();
}

} // namespace app
