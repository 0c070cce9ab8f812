#pragma once
// PNG encoding tuned for speed: the pictures are flat interface artwork, where
// the lightest compression is already small and several times faster.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace desktop {

// Writes `picture` (premultiplied ARGB) as 8-bit RGBA with straight alpha.
// Returns the reason when it fails, nothing when the whole image was written.
std::optional<std::string> write_png(const plat::Bitmap& picture, std::FILE* out);

} // namespace desktop
