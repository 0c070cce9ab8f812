/*
 * Checks where the app's compose cache folder is placed and which folders are accepted for it. The
 * first test feeds made-up environments to compose_cache_folder and compares paths, with nullopt
 * meaning the app picks no folder. The second lets prepare_compose_cache work on real folders
 * under a temporary directory and looks at the resulting mode bits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "desktop/compose_cache.h"
#include "tests/desktop/picture_files.h"

namespace {

namespace fs = std::filesystem;

desktop::EnvLookup env_of(const std::map<std::string, std::string>& vars) {
    // The map is captured by copy, so the lookup stays valid after a temporary map passed in is
    // gone.
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(ComposeCache, FolderComesFromTheUsersCacheDirectoryUnlessTheUserChoseOne) {
    picture_files::TempDir home("compose-home");
    picture_files::TempDir chosen_home("compose-chosen");
    // Made on disk because that case sets only HOME, just like "home only"; this directory alone
    // turns the result into nullopt.
    fs::create_directory(chosen_home.path / ".compose-cache");
    const std::string h = home.path.string();
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::optional<fs::path> want;
    };
    const Case cases[] = {
        {"home only", {{"HOME", h}}, home.path / ".cache/exam-app/compose"},
        {"cache directory set", {{"HOME", h}, {"XDG_CACHE_HOME", "/var/tmp/c"}}, fs::path("/var/tmp/c/exam-app/compose")},
        {"relative cache directory is not used", {{"HOME", h}, {"XDG_CACHE_HOME", "rel"}}, home.path / ".cache/exam-app/compose"},
        {"the user's own XCOMPOSECACHE", {{"HOME", h}, {"XCOMPOSECACHE", "/somewhere"}}, std::nullopt},
        {"the user's ~/.compose-cache", {{"HOME", chosen_home.path.string()}}, std::nullopt},
        {"no home", {}, std::nullopt},
        {"relative home", {{"HOME", "rel"}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::compose_cache_folder(env_of(c.env)), c.want) << c.what;
}

TEST(ComposeCache, PreparedFolderIsOneThatTheXLibraryTakes) {
    picture_files::TempDir dir("compose-prepare");
    // None of the three levels below the temporary directory exists yet, so the parents have to be
    // made too.
    const fs::path folder = dir.path / ".cache/exam-app/compose";
    // A umask that would leave the folder writable by the group.
    const mode_t old = ::umask(0);
    // The umask belongs to the whole process, so the result is kept and the old mask restored
    // before an assertion can leave the test.
    const bool made = desktop::prepare_compose_cache(folder);
    ::umask(old);
    ASSERT_TRUE(made);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // 0022 covers write for group and others: 0755 passes, 0775 leaves 0020.
    EXPECT_EQ(st.st_mode & 0022, 0u);
    // Once there, it is taken as it is.
    EXPECT_TRUE(desktop::prepare_compose_cache(folder));

    // Others could write to it, or it is a file: the X library would ignore
    // it, so the app leaves XCOMPOSECACHE alone.
    const fs::path shared = dir.path / "shared";
    fs::create_directory(shared);
    // Set explicitly, since creation is subject to the umask: under 022 the folder would come out
    // 0755 and not be shared.
    fs::permissions(shared, fs::perms::all);
    EXPECT_FALSE(desktop::prepare_compose_cache(shared));
    const fs::path file = dir.path / "file";
    { std::FILE* f = std::fopen(file.c_str(), "w"); std::fclose(f); }
    EXPECT_FALSE(desktop::prepare_compose_cache(file));
}

} // namespace
