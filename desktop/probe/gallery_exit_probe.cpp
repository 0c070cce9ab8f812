// A helper for the tests of how the app ends: the desktop's folder gallery and
// its ending signals, without a window. It hands one 1280x768 picture to the
// gallery, whose write is held for a while once its temporary file is open,
// and then ends the way the app does: when an ending signal arrives, or after
// QUIT-MS as the app's own quit, it waits for the gallery and ends as that
// signal (or with status 0).
//
//   gallery-exit-probe FOLDER WRITE-DELAY-MS [QUIT-MS]
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "desktop/folder_gallery.h"
#include "desktop/session_end.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gallery-exit-probe FOLDER WRITE-DELAY-MS [QUIT-MS]\n");
        return 2;
    }
    desktop::EndingSignals::block();
    std::mutex mutex;
    std::condition_variable woken;
    bool signalled = false;
    desktop::EndingSignals::watch([&] {
        std::lock_guard lock(mutex);
        signalled = true;
        woken.notify_all();
    });

    desktop::FolderGallery gallery(argv[1], [] { return std::string("Exam probe"); });
    gallery.set_write_delay(std::chrono::milliseconds(std::atoi(argv[2])));
    plat::Bitmap picture(1280, 768);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    gallery.store(std::move(picture), [](bool ok, std::string error) {
        if (!ok) std::fprintf(stderr, "gallery: picture not saved: %s\n", error.c_str());
    });

    const auto quit_after = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 60000);
    {
        std::unique_lock lock(mutex);
        woken.wait_for(lock, quit_after, [&] { return signalled; });
    }
    desktop::EndingSignals::stop_watching();
    gallery.flush();
    desktop::EndingSignals::end_process_as_signalled();
    return 0;
}
