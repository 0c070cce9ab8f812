#include "desktop/png_file.h"

#include <png.h>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace desktop {

namespace {

struct ErrorSlot {
    char message[256] = "PNG encoder failed";
};

void on_png_error(png_structp png, png_const_charp msg) {
    auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png));
    if (slot && msg) std::snprintf(slot->message, sizeof slot->message, "%s", msg);
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void unpremultiply_row(const std::uint32_t* in, int width, png_byte* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = in[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a != 0 && a != 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
        } else if (a == 0) {
            r = g = b = 0;
        }
        out[4 * x + 0] = static_cast<png_byte>(r);
        out[4 * x + 1] = static_cast<png_byte>(g);
        out[4 * x + 2] = static_cast<png_byte>(b);
        out[4 * x + 3] = static_cast<png_byte>(a);
    }
}

constexpr std::size_t kWindow = 32768;
// Below this much image data one band on the calling thread is quicker than starting threads.
constexpr std::size_t kMinBandBytes = 256 * 1024;
constexpr int kMostBands = 4;

int most_bands() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands); }

std::size_t row_bytes_of(int width) { return 1 + 4 * static_cast<std::size_t>(width); }

// How many filtered rows fill the compressor's window.
int window_rows(int width) { return static_cast<int>((kWindow + row_bytes_of(width) - 1) / row_bytes_of(width)); }

// One horizontal band of the image, deflated on its own thread. A band starts
// from the bytes just above it as its dictionary, so the bands compress as
// well as one stream, and each but the last ends on a byte boundary with a
// sync flush: their raw deflate data simply follow each other.
struct Band {
    // Its pixels: `dict_rows` rows above the band (for the dictionary), then its own.
    const std::uint32_t* top = nullptr;
    std::size_t stride = 0; // words from one row to the next
    int dict_rows = 0;
    int rows = 0;
    bool last = false;
    std::vector<png_byte> deflated;
    uLong adler = 1;
    std::size_t length = 0;
    const char* error = nullptr;
};

// A compressor, kept across the bands one thread deflates.
class Deflater {
public:
    Deflater() { m_ok = deflateInit2(&m_z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater() {
        if (m_ok) deflateEnd(&m_z);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    // Ready for a new band, or null when the compressor could not start.
    z_stream* fresh() {
        if (!m_ok) return nullptr;
        if (m_used && deflateReset(&m_z) != Z_OK) return nullptr;
        m_used = true;
        return &m_z;
    }

private:
    z_stream m_z{};
    bool m_ok = false;
    bool m_used = false;
};

void filter_row(const std::uint32_t* pixels, int width, png_byte* scratch, png_byte* out) {
    const std::size_t w = static_cast<std::size_t>(width);
    unpremultiply_row(pixels, width, scratch);
    out[0] = PNG_FILTER_VALUE_SUB;
    for (std::size_t i = 0; i < 4 && i < 4 * w; ++i) out[1 + i] = scratch[i];
    for (std::size_t i = 4; i < 4 * w; ++i) out[1 + i] = static_cast<png_byte>(scratch[i] - scratch[i - 4]);
}

// Row by row, so a band holds a few rows and its output rather than its whole
// filtered image: fresh memory is costly, and each thread would keep it.
void deflate_band(int width, Band& band, Deflater& deflater) {
    const std::size_t row_bytes = row_bytes_of(width);
    std::vector<png_byte> scratch(4 * static_cast<std::size_t>(width));
    std::vector<png_byte> row(row_bytes);
    band.length = row_bytes * static_cast<std::size_t>(band.rows);
    const auto pixels_of = [&](int r) { return band.top + static_cast<std::size_t>(r) * band.stride; };

    z_stream* zp = deflater.fresh();
    if (!zp) {
        band.error = "cannot start the compressor";
        return;
    }
    z_stream& z = *zp;
    // The filtered rows just above the band, up to a window, are its dictionary.
    if (band.dict_rows > 0) {
        std::vector<png_byte> dict(row_bytes * static_cast<std::size_t>(band.dict_rows));
        for (int r = 0; r < band.dict_rows; ++r)
            filter_row(pixels_of(r), width, scratch.data(), dict.data() + row_bytes * static_cast<std::size_t>(r));
        const std::size_t dict_bytes = std::min(kWindow, dict.size());
        if (deflateSetDictionary(&z, dict.data() + dict.size() - dict_bytes, static_cast<uInt>(dict_bytes)) != Z_OK) {
            band.error = "cannot set the compressor's dictionary";
            return;
        }
    }
    // Flat artwork shrinks more than tenfold; the buffer grows if it does not.
    band.deflated.resize(std::max<std::size_t>(band.length / 8, 4096));
    std::size_t used = 0;
    bool ok = true;
    band.adler = 1;
    for (int r = 0; r < band.rows && ok; ++r) {
        filter_row(pixels_of(band.dict_rows + r), width, scratch.data(), row.data());
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row_bytes));
        const bool end = r == band.rows - 1;
        const int flush = !end ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row_bytes);
        for (;;) {
            if (used == band.deflated.size()) band.deflated.resize(band.deflated.size() * 2);
            z.next_out = band.deflated.data() + used;
            z.avail_out = static_cast<uInt>(band.deflated.size() - used);
            const int ret = deflate(&z, flush);
            used = band.deflated.size() - z.avail_out;
            if (ret == Z_STREAM_END) break;
            if (ret != Z_OK && ret != Z_BUF_ERROR) {
                ok = false;
                break;
            }
            // Done with this row once its input is taken and, at a flush,
            // everything is out (room left over says so).
            if (z.avail_in == 0 && (flush == Z_NO_FLUSH || z.avail_out > 0)) break;
        }
    }
    band.deflated.resize(used);
    band.deflated.shrink_to_fit();
    if (!ok) band.error = "the compressor failed";
}

// The image data as one zlib stream: header, the bands' deflate data, and the
// checksum of all of it combined from the bands' own.
bool join_bands(const std::vector<Band>& parts, std::vector<png_byte>& stream, std::string& error) {
    std::size_t size = 2 + 4;
    for (const Band& b : parts) {
        if (b.error) {
            error = b.error;
            return false;
        }
        size += b.deflated.size();
    }
    stream.clear();
    stream.reserve(size);
    // Deflate with a 32 KB window, marked as compressed for speed.
    stream.push_back(0x78);
    stream.push_back(0x01);
    uLong adler = 1;
    for (const Band& b : parts) {
        stream.insert(stream.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<png_byte>(adler >> shift));
    return true;
}

// A whole picture in memory, cut into `bands_wanted` bands (0: by its size and the cores).
bool deflate_image(const plat::Bitmap& picture, BandHelpers* helpers, int bands_wanted, std::vector<png_byte>& stream,
                   std::string& error) {
    int bands = bands_wanted;
    if (bands <= 0) {
        const std::size_t total = row_bytes_of(picture.width) * static_cast<std::size_t>(picture.height);
        bands = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(most_bands()),
                                                       std::max<std::size_t>(1, total / kMinBandBytes)));
    }
    bands = std::clamp(bands, 1, picture.height);
    const std::size_t stride = static_cast<std::size_t>(picture.width);
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    // Each band on a thread of its own (the helpers and this one), with a compressor of its own.
    std::vector<std::function<void()>> tasks;
    for (int i = 0; i < bands; ++i) {
        Band& b = parts[static_cast<std::size_t>(i)];
        const int first_row = picture.height * i / bands;
        b.rows = picture.height * (i + 1) / bands - first_row;
        b.last = i == bands - 1;
        b.dict_rows = std::min(first_row, window_rows(picture.width));
        b.top = picture.pixels.data() + static_cast<std::size_t>(first_row - b.dict_rows) * stride;
        b.stride = stride;
        tasks.emplace_back([width = picture.width, &b] {
            Deflater deflater;
            deflate_band(width, b, deflater);
        });
    }
    if (helpers) {
        helpers->run_all(std::move(tasks));
    } else {
        for (auto& t : tasks) t();
    }
    return join_bands(parts, stream, error);
}

// A picture painted as it is encoded: each band is painted, with the rows
// above it that its dictionary needs, into one of a few sets of pixels and
// deflated there by a helper while the next band is painted into another;
// the calling thread takes up deflating whenever every set is in use.
bool deflate_image(const plat::PictureRows& picture, BandHelpers* helpers, int band_rows, std::vector<png_byte>& stream,
                   std::string& error) {
    const int rows_each = std::clamp(band_rows > 0 ? band_rows : plat::PictureRows::kBandRows, 1, picture.height);
    const int count = (picture.height + rows_each - 1) / rows_each;
    const int above = std::min(window_rows(picture.width), picture.height);
    const std::size_t stride = static_cast<std::size_t>(picture.width);
    const int helper_threads = helpers ? helpers->threads() : 0;

    struct Slot {
        std::vector<std::uint32_t> pixels;
        Deflater deflater;
        bool busy = false;
    };
    std::vector<std::unique_ptr<Slot>> slots(static_cast<std::size_t>(std::clamp(helper_threads + 1, 1, std::min(count, kMostBands))));
    for (auto& slot : slots) {
        slot = std::make_unique<Slot>();
        slot->pixels.resize(stride * static_cast<std::size_t>(above + rows_each));
    }
    std::mutex mutex;
    std::condition_variable freed;
    const auto free_slot = [&]() -> Slot* {
        for (auto& slot : slots)
            if (!slot->busy) return slot.get();
        return nullptr;
    };
    // A free set of pixels, deflating queued bands here meanwhile.
    const auto none_busy = [&] {
        return std::none_of(slots.begin(), slots.end(), [](const auto& slot) { return !!slot->busy; });
    };
    // Waits until `ready` holds, deflating bands the helpers have not started
    // meanwhile (never with the lock held: a band's end takes it).
    const auto wait_for = [&](const auto& ready) {
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (ready()) return;
            }
            if (helpers && helpers->run_queued()) continue;
            std::unique_lock lock(mutex);
            freed.wait(lock, ready);
            return;
        }
    };
    const auto take_slot = [&]() -> Slot* {
        wait_for([&] { return free_slot() != nullptr; });
        std::lock_guard lock(mutex);
        return free_slot();
    };
    const auto all_done = [&] { wait_for(none_busy); };

    std::vector<Band> parts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Slot* slot = take_slot();
        Band& b = parts[static_cast<std::size_t>(i)];
        const int first_row = i * rows_each;
        b.rows = std::min(rows_each, picture.height - first_row);
        b.last = i == count - 1;
        b.dict_rows = std::min(first_row, above);
        b.top = slot->pixels.data();
        b.stride = stride;
        picture.paint(first_row - b.dict_rows,
                      plat::PixelTarget{slot->pixels.data(), picture.width, b.dict_rows + b.rows, picture.width * 4});
        const int width = picture.width;
        auto task = [&, slot, width, band = &b] {
            deflate_band(width, *band, slot->deflater);
            std::lock_guard lock(mutex);
            slot->busy = false;
            freed.notify_all();
        };
        {
            std::lock_guard lock(mutex);
            slot->busy = true;
        }
        if (helper_threads > 0)
            helpers->post(std::move(task));
        else
            task();
    }
    all_done();
    return join_bands(parts, stream, error);
}

void append_to(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

// Everything libpng may jump out of lives here, with no C++ object whose
// destructor a jump would skip. libpng writes the chunks; the image data is
// the stream made above.
bool encode(int width, int height, std::vector<unsigned char>& png_bytes, const std::vector<png_byte>& stream,
            ErrorSlot& slot) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &slot, on_png_error, on_png_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &png_bytes, append_to, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    static constexpr png_byte kIdat[5] = "IDAT";
    static constexpr png_byte kIend[5] = "IEND";
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < stream.size(); at += kChunk)
        png_write_chunk(png, kIdat, stream.data() + at, std::min(kChunk, stream.size() - at));
    png_write_chunk(png, kIend, nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::optional<std::string> finish_png(int width, int height, const std::vector<png_byte>& stream,
                                      std::vector<unsigned char>& png) {
    png.clear();
    png.reserve(stream.size() + 128);
    ErrorSlot slot;
    // A failure that leaves part of a file behind would be worse than none.
    try {
        if (!encode(width, height, png, stream, slot)) {
            png.clear();
            return std::string(slot.message);
        }
    } catch (const std::bad_alloc&) {
        png.clear();
        return std::string("out of memory");
    }
    return std::nullopt;
}

} // namespace

BandHelpers::BandHelpers() : BandHelpers(most_bands() - 1) {}

BandHelpers::BandHelpers(int threads) {
    try {
        for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
        // Fewer helpers: the writing thread takes the bands left over.
    }
}

BandHelpers::~BandHelpers() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

// Runs the first queued task with the lock released; the lock is held again on return.
void BandHelpers::run_front(std::unique_lock<std::mutex>& lock) {
    auto task = std::move(m_tasks.front());
    m_tasks.pop_front();
    ++m_running;
    lock.unlock();
    task();
    lock.lock();
    if (--m_running == 0 && m_tasks.empty()) m_done.notify_all();
}

void BandHelpers::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_tasks.empty()) return;
        run_front(lock);
    }
}

void BandHelpers::post(std::function<void()> task) {
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

bool BandHelpers::run_queued() {
    std::unique_lock lock(m_mutex);
    if (m_tasks.empty()) return false;
    run_front(lock);
    return true;
}

void BandHelpers::run_all(std::vector<std::function<void()>> tasks) {
    std::unique_lock lock(m_mutex);
    for (auto& t : tasks) m_tasks.push_back(std::move(t));
    m_wake.notify_all();
    // The caller works too, taking whatever the helpers have not started.
    while (!m_tasks.empty()) run_front(lock);
    m_done.wait(lock, [this] { return m_running == 0; });
}

std::optional<std::string> encode_png(const plat::Bitmap& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers, int bands) {
    png.clear();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return "picture has no pixels";
    std::vector<png_byte> stream;
    std::string error;
    if (!deflate_image(picture, helpers, bands, stream, error)) return error;
    return finish_png(picture.width, picture.height, stream, png);
}

std::optional<std::string> encode_png(const plat::PictureRows& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers, int band_rows) {
    png.clear();
    if (picture.width <= 0 || picture.height <= 0 || !picture.paint) return "picture has no pixels";
    std::vector<png_byte> stream;
    std::string error;
    if (!deflate_image(picture, helpers, band_rows, stream, error)) return error;
    return finish_png(picture.width, picture.height, stream, png);
}

std::optional<std::string> write_bytes(const std::vector<unsigned char>& bytes, std::FILE* out) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        return std::string("write failed: ") + std::strerror(errno != 0 ? errno : EIO);
    if (std::fflush(out) != 0 || std::ferror(out)) return std::string("write failed: ") + std::strerror(errno != 0 ? errno : EIO);
    return std::nullopt;
}

std::optional<std::string> write_png(const plat::Bitmap& picture, std::FILE* out, BandHelpers* helpers, int bands) {
    std::vector<unsigned char> png;
    if (auto error = encode_png(picture, png, helpers, bands)) return error;
    return write_bytes(png, out);
}

} // namespace desktop
