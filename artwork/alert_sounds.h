#pragma once
// The exam screens' two alerts: the warning three minutes before the end and the
// time-up chime. Synthesised once, small.
#include <memory>

#include "platform/sound.h"

namespace artwork {

std::shared_ptr<const plat::SoundAsset> warning_sound();
std::shared_ptr<const plat::SoundAsset> time_up_sound();

} // namespace artwork
