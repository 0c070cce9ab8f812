#pragma once
// AppRoot: the one root object. It owns every state field, the sounds, the photo
// gallery object and the root of the display tree. Its timeline (the intro, the
// start-up steps, the home screen and the ten exam screens) is put together by
// the app's assembly (assembly/app_timeline.h) before launch.
#include <memory>
#include <string>

#include "platform/gallery.h"
#include "platform/item.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "shell/state.h"

namespace app {

// The settings a sound is played with.
struct SoundSettings {
    double volume = 1;
};

class AppRoot {
public:
    explicit AppRoot(plat::Runtime& runtime);
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // The timeline's definition, to be filled in before launch.
    plat::ClipDef& timeline() { return *m_def; }

    // Puts AppRoot at position 1 (startApp runs) and lets it play on.
    void launch();

    plat::Runtime& runtime() { return m_rt; }
    plat::Item& root() { return *m_root; }
    // An item by path on the screen now shown, or nullptr.
    plat::Item* item(std::string_view path) {
        plat::Item* r = m_rt.stage.root();
        return r ? r->find(path) : nullptr;
    }
    // An item the screen now shown always carries; a missing one stops the app
    // with its path (plat::Item::at).
    plat::Item& at(std::string_view path) { return root().at(path); }

    // returnHome: position 72 (clearChosenOptions), then "home" (enterHome).
    void returnHome();
    // The click sound: sound1 once from 0 ms with myTransform1.
    void play_click();
    void trace(std::string line) { m_rt.system.trace(std::move(line)); }

    State state;

    // Sound objects; empty until start-up creates them.
    std::shared_ptr<const plat::SoundAsset> sound;   // Sounds1, the intro
    std::shared_ptr<const plat::SoundAsset> sound1;  // S1, the click
    std::shared_ptr<const plat::SoundAsset> mysound; // SoundId, the music
    std::optional<SoundSettings> myTransform;
    std::optional<SoundSettings> myTransform1;
    std::optional<SoundSettings> myTransform5;
    plat::ChannelPtr myChannel;

    // The photo-gallery access object, made at position 71.
    std::unique_ptr<plat::PhotoGallery> crm;

private:
    plat::Runtime& m_rt;
    std::shared_ptr<plat::ClipDef> m_def;
    plat::ItemPtr m_root;
};

} // namespace app
