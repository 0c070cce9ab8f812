#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "desktop/folder_gallery.h"
#include "desktop/pictures_folder.h"
#include "desktop/png_file.h"
#include "tests/desktop/picture_files.h"
#include "platform/gallery.h"
#include "platform/loop.h"
#include "platform/system.h"

using namespace desktop;
namespace fs = std::filesystem;

namespace {

using picture_files::names_in;
using picture_files::read_png;

struct TempDir : picture_files::TempDir {
    TempDir() : picture_files::TempDir("gallery-test") {}
};

// A picture with an opaque, a half-transparent and a clear pixel (premultiplied).
plat::Bitmap sample_picture() {
    plat::Bitmap b(3, 2);
    b.pixels = {0xffff0000u, 0x80400000u, 0x00000000u, 0xff00ff00u, 0xff0000ffu, 0xffffffffu};
    return b;
}

struct Outcome {
    bool called = false;
    bool ok = false;
    std::string error;
    std::vector<std::string> files_when_done;
    std::vector<std::uint8_t> pixels_when_done;
};

} // namespace

TEST(FolderGallery, StoresACompletePngBeforeReportingIt) {
    TempDir tmp;
    const fs::path folder = tmp.path / "Pictures" / "Exam App"; // neither exists yet
    FolderGallery gallery(folder, [] { return std::string("Exam 2024-05-06 07-08-09"); });
    // Made ahead of the first picture, and empty until it comes.
    gallery.prepare();
    gallery.flush();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(names_in(folder).empty());
    Outcome out;
    gallery.store(sample_picture(), [&](bool ok, std::string error) {
        out = {true, ok, error, names_in(folder), {}};
        int w = 0, h = 0;
        out.pixels_when_done = read_png(folder / "Exam 2024-05-06 07-08-09.png", w, h);
        EXPECT_EQ(w, 3);
        EXPECT_EQ(h, 2);
    });
    gallery.flush();
    ASSERT_TRUE(out.called);
    EXPECT_TRUE(out.ok) << out.error;
    // Complete and under its final name when reported, with no temporary file left.
    EXPECT_EQ(out.files_when_done, (std::vector<std::string>{"Exam 2024-05-06 07-08-09.png"}));
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 128, 0, 0, 128, 0, 0, 0, 0,
                                                0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(out.pixels_when_done, expected);
    // Readable like any other file of the user's, not private like a temporary one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat((folder / "Exam 2024-05-06 07-08-09.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(FolderGallery, NameCollisionsGetACounterAndNothingIsOverwritten) {
    TempDir tmp;
    {
        std::ofstream existing(tmp.path / "Exam same.png");
        existing << "not mine";
    }
    FolderGallery gallery(tmp.path, [] { return std::string("Exam same"); });
    int stored = 0;
    for (int i = 0; i < 3; ++i)
        gallery.store(sample_picture(), [&](bool ok, std::string) { stored += ok; });
    gallery.flush();
    EXPECT_EQ(stored, 3);
    EXPECT_EQ(names_in(tmp.path),
              (std::vector<std::string>{"Exam same (2).png", "Exam same (3).png", "Exam same (4).png", "Exam same.png"}));
    std::ifstream kept(tmp.path / "Exam same.png");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not mine");
}

// The app's exit flushes the gallery and then drops it: a picture still being
// written (here a slow disk, held while the file is named) lands whole first.
TEST(FolderGallery, ExitWaitsForPicturesBeingWritten) {
    TempDir tmp;
    std::atomic<int> naming{0};
    std::atomic<int> stored{0};
    auto gallery = std::make_unique<FolderGallery>(tmp.path, [&] {
        ++naming;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return std::string("Exam slow");
    });
    for (int i = 0; i < 2; ++i)
        gallery->store(sample_picture(), [&](bool ok, std::string) { stored += ok; });
    while (naming == 0) std::this_thread::yield(); // the first is under way, the second waits
    gallery->flush();
    EXPECT_EQ(stored, 2);
    gallery.reset();
    ASSERT_EQ(names_in(tmp.path), (std::vector<std::string>{"Exam slow (2).png", "Exam slow.png"}));
    for (const char* name : {"Exam slow.png", "Exam slow (2).png"}) {
        int w = 0, h = 0;
        EXPECT_EQ(read_png(tmp.path / name, w, h).size(), 24u) << name;
    }
}

// The folder moved aside, and a link to another folder put in its place, while
// a picture is being written: the whole picture lands, under its name, in the
// folder it was started in, and no temporary file is left in either.
TEST(FolderGallery, AFolderMovedDuringTheWriteGetsTheWholePicture) {
    TempDir tmp;
    const fs::path folder = tmp.path / "Exam App", moved = tmp.path / "Exam App (moved)", other = tmp.path / "other";
    fs::create_directories(other);
    FolderGallery gallery(folder, [] { return std::string("Exam moved"); });
    gallery.set_write_delay(std::chrono::milliseconds(200));
    fs::path reported;
    gallery.set_on_finished([&](bool, const fs::path& file) { reported = file; });
    Outcome out;
    gallery.store(sample_picture(), [&](bool ok, std::string error) { out = {true, ok, error, {}, {}}; });
    // Once its temporary file is there, the folder goes.
    for (int i = 0; i < 2000 && names_in(folder).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(names_in(folder).size(), 1u);
    fs::rename(folder, moved);
    fs::create_directory_symlink(other, folder);
    gallery.flush();
    ASSERT_TRUE(out.called);
    EXPECT_TRUE(out.ok) << out.error;
    EXPECT_EQ(names_in(moved), (std::vector<std::string>{"Exam moved.png"}));
    EXPECT_TRUE(names_in(other).empty());
    EXPECT_EQ(reported, moved / "Exam moved.png");
    int w = 0, h = 0;
    EXPECT_EQ(read_png(moved / "Exam moved.png", w, h).size(), 24u);
}

// The temporary file is made while a picture is encoded: one whose encoding
// fails leaves it for the next picture, which lands whole, and a gallery
// that ends with it unused takes it away.
TEST(FolderGallery, AFailedEncodingLeavesNoFileBehind) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another picture after it" : "the gallery ends after it");
        TempDir tmp;
        {
            FolderGallery gallery(tmp.path, [] { return std::string("Exam next"); });
            Outcome failed;
            // Memory runs out in the painting, once the temporary is there.
            const plat::PictureRows rows{3, 2, [&](int, const plat::PixelTarget&) {
                                             for (int i = 0; i < 2000 && names_in(tmp.path).empty(); ++i)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                             throw std::bad_alloc();
                                         }};
            gallery.store(rows, [&](bool ok, std::string error) { failed = {true, ok, error, {}, {}}; });
            gallery.flush();
            ASSERT_TRUE(failed.called);
            EXPECT_FALSE(failed.ok);
            EXPECT_NE(failed.error.find("out of memory"), std::string::npos) << failed.error;
            if (another) {
                Outcome out;
                gallery.store(sample_picture(), [&](bool ok, std::string error) { out = {true, ok, error, names_in(tmp.path), {}}; });
                gallery.flush();
                EXPECT_TRUE(out.ok) << out.error;
                EXPECT_EQ(out.files_when_done, (std::vector<std::string>{"Exam next.png"}));
                int w = 0, h = 0;
                EXPECT_EQ(read_png(tmp.path / "Exam next.png", w, h).size(), 24u);
            }
        }
        EXPECT_EQ(names_in(tmp.path), another ? std::vector<std::string>{"Exam next.png"} : std::vector<std::string>{});
    }
}

// Through the app's gallery object: a picture that cannot be written gives a
// trace and never a completion; one that can completes on the loop thread.
TEST(FolderGallery, UnwritableFolderGivesNoCompletionAndNoCrash) {
    TempDir tmp;
    std::ofstream(tmp.path / "a-file") << "x";
    std::vector<fs::path> unwritable = {tmp.path / "a-file" / "Exam App"}; // under a regular file
    if (::geteuid() != 0) {
        fs::create_directory(tmp.path / "read-only");
        fs::permissions(tmp.path / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
        unwritable.push_back(tmp.path / "read-only");
    }
    for (const fs::path& folder : unwritable) {
        SCOPED_TRACE(folder.string());
        plat::EventLoop loop;
        plat::System system;
        FolderGallery backend(folder);
        backend.prepare(); // as the app does: the failure waits for the picture
        plat::PhotoGallery crm(loop, system, backend);
        int completions = 0;
        crm.wire_complete("onSaved", [&] { ++completions; });
        crm.add(sample_picture());
        backend.flush();
        loop.advance_ms(100);
        EXPECT_EQ(completions, 0);
        ASSERT_EQ(system.traces().size(), 1u);
        EXPECT_NE(system.traces()[0].find("not saved"), std::string::npos);
        EXPECT_TRUE(names_in(folder).empty());
    }

    plat::EventLoop loop;
    plat::System system;
    FolderGallery backend(tmp.path / "ok");
    plat::PhotoGallery crm(loop, system, backend);
    int completions = 0;
    crm.wire_complete("onSaved", [&] { ++completions; });
    crm.add(sample_picture());
    backend.flush();
    EXPECT_EQ(completions, 0); // not before the loop hands it over
    loop.advance_ms(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(system.traces().empty());
}

TEST(PicturesFolder, FromEnvironmentSettingsFileOrHome) {
    TempDir tmp;
    const fs::path home = tmp.path / "home";
    fs::create_directories(home / ".config");
    std::map<std::string, std::string> env = {{"HOME", home.string()}};
    auto lookup = [&](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(pictures_directory(lookup), home / "Pictures");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by the desktop\n"
                                                         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(pictures_directory(lookup), home / "Bilder");
    EXPECT_EQ(app_pictures_folder(lookup), home / "Bilder" / "Exam App");
    env["XDG_PICTURES_DIR"] = "/srv/photos";
    EXPECT_EQ(pictures_directory(lookup), fs::path("/srv/photos"));

    EXPECT_EQ(pictures_from_user_dirs("XDG_PICTURES_DIR=\"/data/pics\"\n", home), fs::path("/data/pics"));
    EXPECT_EQ(pictures_from_user_dirs("XDG_MUSIC_DIR=\"$HOME/Music\"\n", home), std::nullopt);
    EXPECT_EQ(pictures_from_user_dirs("XDG_PICTURES_DIR=\"relative/pics\"\n", home), std::nullopt);
}

// Temporary files a killed write left behind go at start and before the first
// save; a write in progress, finished pictures and other files stay.
TEST(FolderGallery, StaleTemporariesAreRemovedAndNothingElse) {
    TempDir tmp;
    const auto hours_old = [](const fs::path& p) {
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const auto make = [&](const std::string& name, bool old) {
        std::ofstream(tmp.path / name) << "x";
        if (old) hours_old(tmp.path / name);
    };
    make(".saving-AbC123.png.part", true); // the one stale temporary
    make(".saving-XyZ789.png.part", false); // a write under way
    make("Exam 2026-01-01 10-00-00.png", true);
    make("holiday.png.part", true);
    make(".saving-notes.txt", true);
    make(".saving-AbC12.png.part", true);     // not the pattern's length
    make(".saving-Ab-123.png.part", true);    // not a letter or digit
    fs::create_directory(tmp.path / ".saving-Dir000.png.part");
    hours_old(tmp.path / ".saving-Dir000.png.part");
    fs::create_symlink(tmp.path / "Exam 2026-01-01 10-00-00.png", tmp.path / ".saving-Lnk000.png.part");
    const std::vector<std::string> kept = {".saving-Ab-123.png.part", ".saving-AbC12.png.part", ".saving-Dir000.png.part",
                                           ".saving-Lnk000.png.part", ".saving-XyZ789.png.part", ".saving-notes.txt",
                                           "Exam 2026-01-01 10-00-00.png", "holiday.png.part"};

    {
        FolderGallery gallery(tmp.path);
        gallery.prepare();
        gallery.flush();
        EXPECT_EQ(names_in(tmp.path), kept);
    }

    // Before the first save, also when the gallery was never started.
    make(".saving-Old456.png.part", true);
    FolderGallery gallery(tmp.path, [] { return std::string("Exam new"); });
    bool ok = false;
    gallery.store(sample_picture(), [&](bool stored, std::string) { ok = stored; });
    gallery.flush();
    EXPECT_TRUE(ok);
    std::vector<std::string> after = kept;
    after.push_back("Exam new.png");
    std::sort(after.begin(), after.end());
    EXPECT_EQ(names_in(tmp.path), after);
}

// The settings file is read only as a small regular file and never blocks;
// anything else gives the default folder and one line saying why.
TEST(PicturesFolder, OddSettingsFilesFallBackAtOnce) {
    TempDir tmp;
    const fs::path home = tmp.path / "home";
    const fs::path settings = home / ".config" / "user-dirs.dirs";
    auto lookup = [&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "HOME") return home.string();
        return std::nullopt;
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason; // empty: read as usual
    };
    const std::vector<Case> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", settings); }, "not a regular file"},
        {"a huge file", [&] { std::ofstream(settings) << std::string(5 * 1024 * 1024, '#'); }, "larger than 16 kB"},
        {"a folder", [&] { fs::create_directory(settings); }, "not a regular file"},
        {"a link to a small file", [&] {
             std::ofstream(tmp.path / "dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
             fs::create_symlink(tmp.path / "dirs", settings);
         }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::create_directories(home / ".config");
        c.make();
        std::string problem;
        const auto started = std::chrono::steady_clock::now();
        const fs::path found = pictures_directory(lookup, &problem);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        if (c.reason.empty()) {
            EXPECT_EQ(found, home / "Bilder");
            EXPECT_EQ(problem, "");
        } else {
            EXPECT_EQ(found, home / "Pictures");
            EXPECT_NE(problem.find("user-dirs.dirs not read (" + c.reason + ")"), std::string::npos) << problem;
        }
    }
}

// A write the disk refuses names the system's cause, not only the encoder's.
TEST(PngFile, AFullDiskIsNamedInTheError) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full) GTEST_SKIP() << "no /dev/full";
    plat::Bitmap picture(1280, 768);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const auto error = write_png(picture, full);
    std::fclose(full);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("No space left on device"), std::string::npos) << *error;
}
