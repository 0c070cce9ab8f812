#pragma once
// libX11 reads the locale's Compose table (the key sequences that make one
// character, and the keys that type two, such as lam-alef) as text on every
// start unless it finds a compiled copy in a cache folder of the user's. The
// app gives it one of its own, under the user's cache directory, so that from
// the second start on the table is mapped instead of parsed.
#include <filesystem>
#include <optional>

#include "desktop/pictures_folder.h"

namespace desktop {

// The folder for the compiled Compose tables: `exam-app/compose` in
// $XDG_CACHE_HOME, else in ~/.cache. Nothing when the user has chosen a
// folder already (XCOMPOSECACHE, or the ~/.compose-cache folder that libX11
// uses by itself) or no home is known.
std::optional<std::filesystem::path> compose_cache_folder(const EnvLookup& env = process_env);

// Makes the folder (and the folders above it) when it is missing. True when it
// is a folder that libX11 takes: owned by this user and writable by no one
// else.
bool prepare_compose_cache(const std::filesystem::path& folder);

// Before the window system starts: points libX11 at the app's folder when the
// user has not chosen one. libX11 keeps no cache for root, so neither does
// the app.
void use_compose_cache();

} // namespace desktop
