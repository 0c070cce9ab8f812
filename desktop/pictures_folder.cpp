/*
 * Picks the directory where pictures are saved by trying sources in order: an absolute path in the
 * environment, then the user-dirs settings file, then Pictures under the home directory.
 * Environment reads go through the lookup the caller passes in, so the search can run against
 * made-up values. Nothing is created or checked for existence here; the result is only a path.
 */
#include "desktop/pictures_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace desktop {

namespace fs = std::filesystem;

// A variable set to an empty string counts as unset, so callers move on to their next fallback.
std::optional<std::string> process_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

namespace {

fs::path home_directory(const EnvLookup& env) {
    if (auto h = env("HOME")) return *h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// Stripping the carriage return as well lets a file with CRLF line ends parse the same way.
std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The whole text of a small regular file, or nothing with the reason in
// `problem` (left empty when the file simply does not exist).
std::optional<std::string> read_small_regular_file(const fs::path& file, std::string& problem) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, and O_NOCTTY keeps a
    // terminal device from becoming the controlling one.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) problem = std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat st {};
    // Checking the open descriptor rather than the path means the file tested is the very one read
    // below.
    if (::fstat(fd, &st) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = "not a regular file";
    } else if (static_cast<std::size_t>(st.st_size) > kLargestUserDirsFile) {
        problem = "larger than " + std::to_string(kLargestUserDirsFile / 1024) + " kB";
    } else {
        // Read one byte past the limit, in case the file grew since fstat.
        std::string buf(kLargestUserDirsFile + 1, '\0');
        std::size_t got = 0;
        // A read may return fewer bytes than asked, so this goes on until end of file or a full
        // buffer; an interrupted read is retried.
        while (got < buf.size()) {
            const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (problem.empty() && got > kLargestUserDirsFile) problem = "larger than " + std::to_string(kLargestUserDirsFile / 1024) + " kB";
        if (problem.empty()) text = buf.substr(0, got);
    }
    ::close(fd);
    return text;
}

} // namespace

std::optional<fs::path> pictures_from_user_dirs(const std::string& text, const fs::path& home) {
    std::istringstream in(text);
    std::string line;
    std::optional<fs::path> found;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        // The name must match exactly, so a line starting with "export" is skipped.
        if (eq == std::string::npos || trim(line.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
        std::string value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) {
            // With "$HOME/Pics", rest is "/Pics"; its slash is dropped before joining, because
            // joining an absolute path would replace home.
            const std::string rest = value.substr(5);
            found = rest.empty() || rest == "/" ? home : home / rest.substr(1);
        } else if (!value.empty() && value[0] == '/') {
            found = fs::path(value);
        }
        // Later lines win, as with a shell sourcing the file.
    }
    return found;
}

// Relative values are ignored in both variables. A missing file, or one without a usable entry,
// gives the default and leaves the problem text untouched.
fs::path pictures_directory(const EnvLookup& env, std::string* problem) {
    const fs::path home = home_directory(env);
    if (auto d = env("XDG_PICTURES_DIR"); d && !d->empty() && (*d)[0] == '/') return *d;
    fs::path config = home / ".config";
    if (auto c = env("XDG_CONFIG_HOME"); c && !c->empty() && (*c)[0] == '/') config = *c;
    const fs::path settings = config / "user-dirs.dirs";
    std::string why;
    if (auto text = read_small_regular_file(settings, why)) {
        if (auto p = pictures_from_user_dirs(*text, home)) return *p;
    } else if (!why.empty() && problem) {
        *problem = "pictures: " + settings.string() + " not read (" + why + "); using " + (home / "Pictures").string();
    }
    return home / "Pictures";
}

fs::path app_pictures_folder(const EnvLookup& env, std::string* problem) {
    return pictures_directory(env, problem) / "Exam App";
}

} // namespace desktop
