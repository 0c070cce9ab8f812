#pragma once
// Where the user keeps pictures: the desktop's pictures directory, from the
// environment, else from the user-dirs settings file, else ~/Pictures.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace desktop {

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> process_env(const char* name);

// The pictures directory itself (not the app's folder inside it). The settings
// file is read only when it is a small regular file, without blocking (it could
// be a pipe or a link to a device); otherwise `problem` gets one line saying
// why the default folder is used.
std::filesystem::path pictures_directory(const EnvLookup& env = process_env, std::string* problem = nullptr);

// The value of XDG_PICTURES_DIR in the text of a user-dirs settings file,
// with a leading $HOME expanded; nothing when the file does not set it.
std::optional<std::filesystem::path> pictures_from_user_dirs(const std::string& text, const std::filesystem::path& home);

// The largest settings file that is read; a desktop writes a few hundred bytes.
inline constexpr std::size_t kLargestUserDirsFile = 16 * 1024;

// The folder the app saves its pictures into.
std::filesystem::path app_pictures_folder(const EnvLookup& env = process_env, std::string* problem = nullptr);

} // namespace desktop
