#pragma once
// Where the user keeps pictures: the desktop's pictures directory, from the
// environment, else from the user-dirs settings file, else ~/Pictures.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> process_env(const char* name);

// The pictures directory itself (not the app's folder inside it).
std::filesystem::path pictures_directory(const EnvLookup& env = process_env);

// The value of XDG_PICTURES_DIR in the text of a user-dirs settings file,
// with a leading $HOME expanded; nothing when the file does not set it.
std::optional<std::filesystem::path> pictures_from_user_dirs(const std::string& text, const std::filesystem::path& home);

// The folder the app saves its pictures into.
std::filesystem::path app_pictures_folder(const EnvLookup& env = process_env);

} // namespace desktop
