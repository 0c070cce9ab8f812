#pragma once
// The app's own sounds, synthesized in code so nothing is read from disk: a short
// intro chime, a short click and a looping chord progression for the music. Each
// is made once per process, on first use, and shared from then on.
#include <memory>

#include "platform/sound.h"

namespace artwork {

std::shared_ptr<const plat::SoundAsset> intro_sound(); // Sounds1
std::shared_ptr<const plat::SoundAsset> click_sound(); // S1
std::shared_ptr<const plat::SoundAsset> music_sound(); // SoundId

} // namespace artwork
