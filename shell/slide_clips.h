#pragma once
// The small clips with scripts of their own: the slide clip (class
// Symbol1بيسبيس_181) and the two self-advancing clips (Symbol1hhhhcopy2_182,
// Symbolص1صcopy2_198). Their hosts are artwork; the toy panel hosts them.
#include <string>

#include "platform/item.h"

namespace app {

inline constexpr int kSlideFirstPage = 20;
inline constexpr int kSlideLastPage = 33;
inline constexpr int kSelfAdvanceFrame = 110;
inline constexpr plat::Label kAaLabel{"aa"};

// An opening of 19 frames, then 14 pages paged by nxtM2 and prvM2, with an inner
// animation mc that bt1 stops and bt2 plays on.
plat::ItemDef slide_clip_item(std::string name, plat::Rect box);

// At its frame 110, moves its parent one frame on.
plat::ItemDef next_frame_clip_item();
// At its frame 110, sends its parent to the parent's frame labelled "aa".
plat::ItemDef to_aa_clip_item();

} // namespace app
