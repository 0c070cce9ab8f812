#pragma once
// The photo gallery on the desktop: each picture becomes a PNG file in the
// app's folder under the user's pictures directory. Files are written on a
// worker thread under a temporary name and renamed when complete, so the
// folder never shows half a picture; only then is the picture reported stored.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/png_file.h"
#include "platform/gallery.h"

namespace desktop {

// A file name for a picture taken now, without extension: the local date and time.
std::string timestamp_name();

// Removes the temporary files a write of this gallery left in `folder` when the
// process ended in the middle of it (a kill, a power cut): only files of its
// own temporary name pattern, owned by this user and older than `min_age`, so
// a write in progress, a finished picture and any other file stay. Returns how
// many went.
int remove_stale_temporaries(const std::filesystem::path& folder,
                             std::chrono::seconds min_age = std::chrono::minutes(5));

class FolderGallery final : public plat::GalleryBackend {
public:
    using NameSource = std::function<std::string()>;
    using Finished = std::function<void(bool ok, const std::filesystem::path& file)>;

    explicit FolderGallery(std::filesystem::path folder, NameSource names = timestamp_name);
    ~FolderGallery() override;
    FolderGallery(const FolderGallery&) = delete;
    FolderGallery& operator=(const FolderGallery&) = delete;

    // Starts the worker and has it make the folder and clear it of stale
    // temporary files, so the first picture waits for neither; a store does
    // all that itself when this was not called.
    void prepare();
    // Both encode the picture on the calling thread (with the helper threads),
    // the painted one a few bands at a time; the worker writes the file.
    void store(plat::Bitmap picture, Done done) override;
    void store(const plat::PictureRows& picture, Done done) override;
    void flush() override;

    // Holds every write this long once its temporary file is open (for tests
    // of what an ending does to a write in progress). Set it before the first store.
    void set_write_delay(std::chrono::milliseconds delay) { m_write_delay = delay; }

    // Runs on the worker after each picture, stored or not, after `done`.
    // Set it before the first store.
    void set_on_finished(Finished fn) { m_on_finished = std::move(fn); }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    struct Job {
        std::vector<unsigned char> png; // the whole file
        std::string error;              // why there is none
        Done done;
    };

    // A temporary file made, and synced empty, while a picture is encoded:
    // the sync takes the folder's pending changes to disk meanwhile, so the
    // one after the picture's bytes has little more to write.
    struct Ahead {
        int dir = -1;
        int fd = -1;
        std::string name;
    };

    void start_worker();
    void want_ahead();
    void make_ahead();
    void drop_ahead();
    void queue(Job job);
    BandHelpers* helpers();
    void run();
    // The file's final path, or the reason it could not be written.
    bool write(const std::vector<unsigned char>& png, std::filesystem::path& file, std::string& error);
    // The same, naming the file only when `verdict` (the check of the PNG) finds no fault.
    bool write_checked(const std::vector<unsigned char>& png, const std::function<std::optional<std::string>()>& verdict,
                       std::filesystem::path& file, std::string& error);
    // The same into the temporary file `fd`, named `tmp` within the open directory `dir`.
    bool write_in(int dir, int fd, const std::string& tmp, const std::vector<unsigned char>& png,
                  const std::function<std::optional<std::string>()>& verdict, std::filesystem::path& file,
                  std::string& error);

    std::filesystem::path m_folder;
    NameSource m_names;
    Finished m_on_finished;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    bool m_ahead_wanted = false;
    Ahead m_ahead; // the worker's own
    std::unique_ptr<BandHelpers> m_helpers; // made with the worker, used by the encoding thread
    std::chrono::milliseconds m_write_delay{0};
    std::thread m_worker;
};

} // namespace desktop
