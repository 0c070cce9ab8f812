#pragma once
// PNG encoding tuned for speed: the pictures are flat interface artwork, where
// the lightest compression is already small and several times faster, and the
// image data is painted and filtered band by band in order, deflated in those
// bands on a few threads at once, and joined into the one standard stream any
// decoder reads.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bitmap.h"
#include "platform/gallery.h"

namespace desktop {

// Threads kept for deflating bands (and checking finished files), so a
// picture does not wait for threads to start. The thread that writes a
// picture deflates bands too.
class BandHelpers {
public:
    // Enough helpers for the bands a picture is cut into on this machine.
    BandHelpers();
    explicit BandHelpers(int threads);
    ~BandHelpers();
    BandHelpers(const BandHelpers&) = delete;
    BandHelpers& operator=(const BandHelpers&) = delete;

    int threads() const { return static_cast<int>(m_threads.size()); }
    // Queues a task for the helpers and returns at once.
    void post(std::function<void()> task);
    // Runs a task the helpers have not started yet on the calling thread;
    // false when there is none.
    bool run_queued();

private:
    void run_front(std::unique_lock<std::mutex>& lock);
    void serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// Encodes `picture` (premultiplied ARGB) as an 8-bit RGBA PNG with straight
// alpha into `png`. Returns the reason when it fails (leaving `png` empty),
// nothing when the whole image was encoded. `bands` (0: chosen by the
// picture's size and the cores) is how many parts are deflated at once, on
// `helpers` and the calling thread (without helpers, on the calling thread
// alone, one after another).
std::optional<std::string> encode_png(const plat::Bitmap& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers = nullptr, int bands = 0);

// The same for a picture painted as it is encoded, in order, `band_rows` rows
// at a time (0: the usual), its bands filtered and deflated on the helpers:
// only a few bands' pixels are ever held, never the whole picture's.
std::optional<std::string> encode_png(const plat::PictureRows& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers = nullptr, int band_rows = 0);

// Whether `png` is a whole PNG of the kind encode_png() makes: every chunk's
// CRC matches and the image data inflates, its Adler-32 checked, to exactly
// the rows the header promises. The reason when it is not.
std::optional<std::string> check_png(const std::vector<unsigned char>& png);

// Writes encoded bytes to `out` and flushes them; the reason, with the
// system's cause, when that fails.
std::optional<std::string> write_bytes(const std::vector<unsigned char>& bytes, std::FILE* out);

// encode_png() and write_bytes() together.
std::optional<std::string> write_png(const plat::Bitmap& picture, std::FILE* out, BandHelpers* helpers = nullptr,
                                     int bands = 0);

} // namespace desktop
