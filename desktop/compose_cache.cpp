#include "desktop/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace desktop {

namespace fs = std::filesystem;

std::optional<fs::path> compose_cache_folder(const EnvLookup& env) {
    if (env("XCOMPOSECACHE")) return std::nullopt;
    const std::optional<std::string> home = env("HOME");
    if (home && fs::path(*home).is_absolute()) {
        std::error_code ec;
        if (fs::is_directory(fs::path(*home) / ".compose-cache", ec)) return std::nullopt;
    }
    // A relative XDG_CACHE_HOME is not to be used.
    fs::path base;
    if (auto cache = env("XDG_CACHE_HOME"); cache && fs::path(*cache).is_absolute())
        base = *cache;
    else if (home && fs::path(*home).is_absolute())
        base = fs::path(*home) / ".cache";
    else
        return std::nullopt;
    return base / "exam-app" / "compose";
}

bool prepare_compose_cache(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    // Made here with no one else's write permission, whatever the umask:
    // libX11 ignores a cache folder that others could write to.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

void use_compose_cache() {
    if (::geteuid() == 0) return;
    const std::optional<fs::path> folder = compose_cache_folder();
    if (folder && prepare_compose_cache(*folder)) ::setenv("XCOMPOSECACHE", folder->c_str(), 0);
}

} // namespace desktop
