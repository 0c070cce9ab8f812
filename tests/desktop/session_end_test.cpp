// How the app's ending treats a picture being written: the folder gallery and
// the ending signals in a small program (as the app uses them), ended in the
// middle of a slowed write by each kind of ending.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/desktop/picture_files.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

using picture_files::names_in;

struct TempDir : picture_files::TempDir {
    TempDir() : picture_files::TempDir("ending-test") {}
};

bool writing(const fs::path& dir) {
    for (const std::string& n : names_in(dir))
        if (n.starts_with(".saving-")) return true;
    return false;
}

bool whole_picture(const fs::path& file) {
    int w = 0, h = 0;
    return !picture_files::read_png(file, w, h).empty() && w == 1280 && h == 768;
}

struct Ended {
    int status = 0;
    std::string errors;
};

// Runs the probe over `folder`; once its picture is being written, sends `sig`
// (none for the app's own quit). `file_limit` makes the disk refuse the write.
Ended run_probe(const fs::path& folder, const fs::path& log, int sig, rlim_t file_limit = RLIM_INFINITY) {
    const std::string probe = EXAM_GALLERY_EXIT_PROBE;
    const std::string quit_ms = sig == 0 ? "400" : "60000";
    std::vector<std::string> args = {probe, folder.string(), "800", quit_ms};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The limits are inherited: no core file from a quit signal, and the file size limit.
    rlimit old_core{}, old_size{};
    getrlimit(RLIMIT_CORE, &old_core);
    getrlimit(RLIMIT_FSIZE, &old_size);
    const rlimit no_core{0, old_core.rlim_max};
    const rlimit size{std::min(file_limit, old_size.rlim_max), old_size.rlim_max};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &size);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe.c_str(), &files, nullptr, argv.data(), environ);
    setrlimit(RLIMIT_CORE, &old_core);
    setrlimit(RLIMIT_FSIZE, &old_size);
    posix_spawn_file_actions_destroy(&files);
    Ended out;
    EXPECT_EQ(spawned, 0);
    if (spawned != 0) return out;
    if (sig != 0) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!writing(folder) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(writing(folder)) << "the picture was never under way";
        ::kill(pid, sig);
    }
    ::waitpid(pid, &out.status, 0);
    std::ifstream in(log);
    out.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
}

} // namespace

TEST(Ending, APictureBeingWrittenIsFinishedFirstAndTheStatusIsKept) {
    struct Case {
        const char* what;
        int sig;
    };
    const Case cases[] = {
        {"hang-up", SIGHUP},   {"terminate", SIGTERM}, {"interrupt", SIGINT},
        {"quit key", SIGQUIT}, {"user signal", SIGUSR1}, {"the app's own quit", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const fs::path folder = tmp.path / "Exam App";
        const Ended ended = run_probe(folder, tmp.path / "log", c.sig);
        if (c.sig == 0) {
            EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.status;
        } else {
            // Ended by the signal itself once the write is done, as the parent expects of it.
            ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.status << " " << ended.errors;
            EXPECT_EQ(WTERMSIG(ended.status), c.sig);
        }
        ASSERT_EQ(names_in(folder), std::vector<std::string>{"Exam probe.png"}) << ended.errors;
        EXPECT_TRUE(whole_picture(folder / "Exam probe.png"));
        EXPECT_EQ(ended.errors, "");
    }
}

TEST(Ending, AWriteTheDiskRefusesLeavesNoTemporaryFileAndNamesTheCause) {
    TempDir tmp;
    const fs::path folder = tmp.path / "Exam App";
    // Over 64 kB the disk refuses the file, as a full one would.
    const Ended ended = run_probe(folder, tmp.path / "log", SIGHUP, 64 * 1024);
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.status;
    EXPECT_EQ(WTERMSIG(ended.status), SIGHUP);
    EXPECT_EQ(names_in(folder), std::vector<std::string>{});
    EXPECT_NE(ended.errors.find("not saved"), std::string::npos) << ended.errors;
    EXPECT_NE(ended.errors.find("File too large"), std::string::npos) << ended.errors;
}
