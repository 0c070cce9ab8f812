#include "desktop/folder_gallery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <ctime>
#include <future>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "desktop/png_file.h"

namespace desktop {

namespace fs = std::filesystem;

std::string timestamp_name() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "Exam %Y-%m-%d %H-%M-%S", &local);
    return buf;
}

FolderGallery::FolderGallery(fs::path folder, NameSource names) : m_folder(std::move(folder)), m_names(std::move(names)) {}

FolderGallery::~FolderGallery() {
    flush();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    drop_ahead();
}

void FolderGallery::store(plat::Bitmap picture, Done done) {
    want_ahead();
    Job job{.done = std::move(done)};
    if (auto error = encode_png(picture, job.png, helpers())) job.error = "cannot encode the picture: " + *error;
    queue(std::move(job));
}

void FolderGallery::store(const plat::PictureRows& picture, Done done) {
    want_ahead();
    Job job{.done = std::move(done)};
    if (auto error = encode_png(picture, job.png, helpers())) job.error = "cannot encode the picture: " + *error;
    queue(std::move(job));
}

BandHelpers* FolderGallery::helpers() {
    std::lock_guard lock(m_mutex);
    start_worker();
    return m_helpers.get();
}

// In order behind any earlier picture, a failed encoding included, so each
// outcome is reported in turn.
void FolderGallery::queue(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        start_worker();
    }
    m_wake.notify_one();
}

void FolderGallery::want_ahead() {
    {
        std::lock_guard lock(m_mutex);
        start_worker();
        m_ahead_wanted = true;
    }
    m_wake.notify_one();
}

void FolderGallery::prepare() {
    std::lock_guard lock(m_mutex);
    start_worker();
}

void FolderGallery::start_worker() {
    if (m_worker.joinable()) return;
    m_helpers = std::make_unique<BandHelpers>();
    m_busy = true; // until the folder is made
    m_worker = std::thread([this] { run(); });
}

void FolderGallery::flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void FolderGallery::run() {
    // A folder that cannot be made now is reported by the first picture's write.
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // Before the first save, whether the worker starts with the app or with it.
    remove_stale_temporaries(m_folder);
    std::unique_lock lock(m_mutex);
    m_busy = false;
    if (m_jobs.empty()) m_idle.notify_all();
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty() || m_ahead_wanted; });
        if (m_jobs.empty() && m_ahead_wanted && !m_stopping) {
            m_ahead_wanted = false;
            m_busy = true;
            lock.unlock();
            make_ahead();
            lock.lock();
            m_busy = false;
            if (m_jobs.empty()) m_idle.notify_all();
            continue;
        }
        if (m_jobs.empty()) return;
        // A picture that came before its temporary was made writes its own.
        m_ahead_wanted = false;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();

        fs::path file;
        std::string error = job.error;
        const bool ok = error.empty() && write(job.png, file, error);
        job.done(ok, ok ? std::string{} : error);
        if (m_on_finished) m_on_finished(ok, file);

        lock.lock();
        m_busy = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

namespace {

// Temporary files are named by this prefix, six letters or digits and this suffix.
constexpr std::string_view kTempPrefix = ".saving-";
constexpr std::string_view kTempSuffix = ".png.part";
constexpr std::size_t kTempRandom = 6;

bool is_temporary_name(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempRandom + kTempSuffix.size()) return false;
    if (!name.starts_with(kTempPrefix) || !name.ends_with(kTempSuffix)) return false;
    for (char c : name.substr(kTempPrefix.size(), kTempRandom))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

int remove_stale_temporaries(const fs::path& folder, std::chrono::seconds min_age) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (!is_temporary_name(e->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (st.st_mtime > now || now - st.st_mtime < min_age.count()) continue;
        if (::unlinkat(::dirfd(dir), e->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

namespace {

// The file mode creation mask, read without changing it (umask() would, for
// every thread at once).
mode_t creation_mask() {
    static const mode_t mask = [] {
        mode_t m = 022;
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (!f) return m;
        char line[256];
        unsigned value = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                m = static_cast<mode_t>(value);
                break;
            }
        std::fclose(f);
        return m;
    }();
    return mask;
}

// Renames `from` to `to` in the directory `dir` unless `to` exists there.
// Returns 0, EEXIST or another errno.
int rename_no_replace(int dir, const char* from, const char* to) {
    if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) == 0) return 0;
    const int e = errno;
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return e;
    // A file system without the atomic form: a hard link fails on an existing name.
    if (::linkat(dir, from, dir, to, 0) == 0) {
        ::unlinkat(dir, from, 0);
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    struct stat st {};
    if (::fstatat(dir, to, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(dir, from, dir, to) == 0 ? 0 : errno;
}

// Makes a temporary file of this gallery's name pattern in `dir`, open for
// writing; its name goes to `name`. -1 with errno set when it cannot.
int make_temporary(int dir, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 pick(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = std::string(kTempPrefix);
        for (std::size_t i = 0; i < kTempRandom; ++i) name += kLetters[pick() % (sizeof kLetters - 1)];
        name += kTempSuffix;
        const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        // Made private, so no one else opens it first; the picture then gets
        // the mode of any file the user makes.
        if (fd >= 0) ::fchmod(fd, 0666 & ~creation_mask());
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Where the directory open as `dir` is now (it may have moved since it was
// opened), else `fallback`.
fs::path where_now(int dir, const fs::path& fallback) {
    std::error_code ec;
    fs::path now = fs::read_symlink("/proc/self/fd/" + std::to_string(dir), ec);
    return ec || now.empty() || now.is_relative() ? fallback : now;
}

} // namespace

void FolderGallery::make_ahead() {
    drop_ahead();
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    const int dir = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return; // the picture's own write reports why
    std::string name;
    const int fd = make_temporary(dir, name);
    if (fd < 0) {
        ::close(dir);
        return;
    }
    ::fsync(fd);
    m_ahead = Ahead{dir, fd, std::move(name)};
}

void FolderGallery::drop_ahead() {
    if (m_ahead.fd >= 0) {
        ::close(m_ahead.fd);
        ::unlinkat(m_ahead.dir, m_ahead.name.c_str(), 0);
    }
    if (m_ahead.dir >= 0) ::close(m_ahead.dir);
    m_ahead = Ahead{};
}

bool FolderGallery::write(const std::vector<unsigned char>& png, fs::path& file, std::string& error) {
    // A picture is only ever named, and announced, as a whole valid PNG. A
    // helper checks it while the file is written and synced.
    std::promise<std::optional<std::string>> checking;
    std::future<std::optional<std::string>> checked = checking.get_future();
    BandHelpers& checker = *m_helpers;
    checker.post([&png, &checking] { checking.set_value(check_png(png)); });
    // Without helper threads, or with them all busy, the check runs here.
    const auto settle = [&] {
        while (checked.wait_for(std::chrono::seconds(0)) != std::future_status::ready && checker.run_queued()) {
        }
        checked.wait();
    };
    const auto verdict = [&]() -> std::optional<std::string> {
        settle();
        if (auto fault = checked.get()) return "the encoded picture is not a valid PNG: " + *fault;
        return std::nullopt;
    };
    const bool ok = write_checked(png, verdict, file, error);
    // The check refers to `png` and `checking`: it must be over before they go.
    if (checked.valid()) settle();
    return ok;
}

bool FolderGallery::write_checked(const std::vector<unsigned char>& png,
                                  const std::function<std::optional<std::string>()>& verdict, fs::path& file,
                                  std::string& error) {
    if (m_ahead.fd >= 0) {
        const Ahead ahead = std::exchange(m_ahead, Ahead{});
        const bool ok = write_in(ahead.dir, ahead.fd, ahead.name, png, verdict, file, error);
        ::close(ahead.dir);
        return ok;
    }
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec) {
        error = "cannot create " + m_folder.string() + ": " + ec.message();
        return false;
    }
    // The folder is opened once and the file is made, written and named
    // within it by its descriptor: a folder moved (or replaced by a link)
    // meanwhile gets the whole picture wherever it now is.
    const int dir = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = "cannot open " + m_folder.string() + ": " + std::strerror(errno);
        return false;
    }
    // A dot name keeps the unfinished file out of gallery listings.
    std::string tmp;
    const int fd = make_temporary(dir, tmp);
    if (fd < 0) {
        error = "cannot write in " + m_folder.string() + ": " + std::strerror(errno);
        ::close(dir);
        return false;
    }
    const bool ok = write_in(dir, fd, tmp, png, verdict, file, error);
    ::close(dir);
    return ok;
}

bool FolderGallery::write_in(int dir, int fd, const std::string& tmp, const std::vector<unsigned char>& png,
                             const std::function<std::optional<std::string>()>& verdict, fs::path& file,
                             std::string& error) {
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        error = std::strerror(errno);
        ::close(fd);
        ::unlinkat(dir, tmp.c_str(), 0);
        return false;
    }
    if (m_write_delay.count() > 0) std::this_thread::sleep_for(m_write_delay);
    auto result = write_bytes(png, out);
    // The data must be on disk before the name is, or a crash could leave an empty picture.
    if (!result && (std::fflush(out) != 0 || ::fsync(fd) != 0)) result = std::string(std::strerror(errno));
    if (std::fclose(out) != 0 && !result) result = std::string(std::strerror(errno));
    if (result) {
        ::unlinkat(dir, tmp.c_str(), 0);
        error = "cannot write " + (where_now(dir, m_folder) / tmp).string() + ": " + *result;
        return false;
    }
    if (auto fault = verdict()) {
        ::unlinkat(dir, tmp.c_str(), 0);
        error = *fault;
        return false;
    }
    const std::string base = m_names();
    for (int n = 1; n <= 10000; ++n) {
        const std::string candidate = base + (n == 1 ? std::string{} : " (" + std::to_string(n) + ")") + ".png";
        const int e = rename_no_replace(dir, tmp.c_str(), candidate.c_str());
        if (e == 0) {
            file = where_now(dir, m_folder) / candidate;
            return true;
        }
        if (e != EEXIST) {
            ::unlinkat(dir, tmp.c_str(), 0);
            error = "cannot name " + (where_now(dir, m_folder) / candidate).string() + ": " + std::strerror(e);
            return false;
        }
    }
    ::unlinkat(dir, tmp.c_str(), 0);
    error = "no free file name for " + base;
    return false;
}

} // namespace desktop
