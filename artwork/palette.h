#pragma once
// The colours and type sizes every screen shares, so the screens look like one
// app. Every ink meets its fill at a contrast of at least 4.5:1.
#include "platform/look.h"

namespace artwork::palette {

inline constexpr plat::Color kBackground{0.95, 0.96, 0.98, 1};
inline constexpr plat::Color kPanel{1, 1, 1, 1};
inline constexpr plat::Color kPanelBorder{0.80, 0.83, 0.88, 1};
inline constexpr plat::Color kPrimary{0.13, 0.42, 0.73, 1};   // buttons
inline constexpr plat::Color kDeepPrimary{0.06, 0.24, 0.50, 1};
inline constexpr plat::Color kPrimaryInk{1, 1, 1, 1};
inline constexpr plat::Color kAccent{0.95, 0.61, 0.07, 1};    // drawings
inline constexpr plat::Color kAccentDeep{0.66, 0.35, 0.00, 1}; // highlights, chosen: white words on it
inline constexpr plat::Color kAccentTint{1.00, 0.93, 0.80, 1};
inline constexpr plat::Color kRight{0.10, 0.48, 0.22, 1};
inline constexpr plat::Color kRightTint{0.86, 0.95, 0.88, 1};
inline constexpr plat::Color kWrong{0.74, 0.14, 0.14, 1};
inline constexpr plat::Color kInk{0.12, 0.14, 0.18, 1};
inline constexpr plat::Color kMutedInk{0.33, 0.37, 0.42, 1};
inline constexpr plat::Color kDisabled{0.86, 0.87, 0.89, 1};
inline constexpr plat::Color kDisabledInk{0.36, 0.38, 0.42, 1};
inline constexpr plat::Color kScrim{0.05, 0.07, 0.12, 0.55}; // behind confirmations
inline constexpr plat::Color kFocus{0.96, 0.62, 0.04, 1};    // the field being typed into
inline constexpr plat::Color kHover{0.06, 0.24, 0.50, 1};    // the button under the mouse
// The question pages' next and previous: a light blue that reads as filled
// even dimmed, under dark ink.
inline constexpr plat::Color kPageTurn{0.36, 0.63, 0.96, 1};

inline constexpr double kTitle = 34;
inline constexpr double kBody = 24;
inline constexpr double kSmall = 20;

} // namespace artwork::palette
