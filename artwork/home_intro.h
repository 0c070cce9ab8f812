#pragma once
// The intro title's stages, shared by the items that show them and the looks that
// draw them.
#include <string>

#include "platform/item.h"

namespace artwork {

inline constexpr int kIntroStages = 12;
inline constexpr int kIntroStageLength = 6; // positions per stage: 2 to 73 covers the intro

inline std::string intro_stage_look(int stage) { return "intro/title" + std::to_string(stage); }

// Each stage is a little larger, about the screen's centre.
inline plat::Rect intro_stage_box(int stage) {
    const double f = 0.5 + 0.5 * (stage + 1) / kIntroStages;
    const double w = 900 * f, h = 110 * f;
    return plat::Rect{(1280 - w) / 2, 300 - h / 2, w, h};
}

} // namespace artwork
