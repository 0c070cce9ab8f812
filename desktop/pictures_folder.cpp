#include "desktop/pictures_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {

namespace fs = std::filesystem;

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

std::string trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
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
        if (eq == std::string::npos || trim(line.substr(0, eq)) != "XDG_PICTURES_DIR") continue;
        std::string value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) {
            const std::string rest = value.substr(5);
            found = rest.empty() || rest == "/" ? home : home / rest.substr(1);
        } else if (!value.empty() && value[0] == '/') {
            found = fs::path(value);
        }
        // Later lines win, as with a shell sourcing the file.
    }
    return found;
}

fs::path pictures_directory(const EnvLookup& env) {
    const fs::path home = home_directory(env);
    if (auto d = env("XDG_PICTURES_DIR"); d && !d->empty() && (*d)[0] == '/') return *d;
    fs::path config = home / ".config";
    if (auto c = env("XDG_CONFIG_HOME"); c && !c->empty() && (*c)[0] == '/') config = *c;
    std::ifstream file(config / "user-dirs.dirs");
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        if (auto p = pictures_from_user_dirs(text.str(), home)) return *p;
    }
    return home / "Pictures";
}

fs::path app_pictures_folder(const EnvLookup& env) { return pictures_directory(env) / "Exam App"; }

} // namespace desktop
