#include "desktop/png_file.h"

#include <png.h>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace desktop {

namespace {

struct ErrorSlot {
    char message[256] = "PNG encoder failed";
    std::FILE* out = nullptr;
};

void on_png_error(png_structp png, png_const_charp msg) {
    auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png));
    // The library's own text for a failed write says nothing of why; the
    // system's error (no space left, file too large) does.
    const int cause = errno;
    if (slot && msg) {
        if (slot->out && std::ferror(slot->out) && cause != 0)
            std::snprintf(slot->message, sizeof slot->message, "%s: %s", msg, std::strerror(cause));
        else
            std::snprintf(slot->message, sizeof slot->message, "%s", msg);
    }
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

// One horizontal band of the image, deflated on its own thread. A band starts
// from the bytes just above it as its dictionary, so the bands compress as
// well as one stream, and each but the last ends on a byte boundary with a
// sync flush: their raw deflate data simply follow each other.
struct Band {
    int first_row = 0;
    int rows = 0;
    bool last = false;
    std::vector<png_byte> deflated;
    uLong adler = 1;
    std::size_t length = 0;
    const char* error = nullptr;
};

void filter_row(const plat::Bitmap& picture, int y, png_byte* scratch, png_byte* out) {
    const std::size_t width = static_cast<std::size_t>(picture.width);
    unpremultiply_row(picture.pixels.data() + static_cast<std::size_t>(y) * width, picture.width, scratch);
    out[0] = PNG_FILTER_VALUE_SUB;
    for (std::size_t i = 0; i < 4 && i < 4 * width; ++i) out[1 + i] = scratch[i];
    for (std::size_t i = 4; i < 4 * width; ++i) out[1 + i] = static_cast<png_byte>(scratch[i] - scratch[i - 4]);
}

// Row by row, so a band holds a few rows and its output rather than its whole
// filtered image: fresh memory is costly, and each thread would keep it.
void deflate_band(const plat::Bitmap& picture, Band& band) {
    const std::size_t row_bytes = 1 + 4 * static_cast<std::size_t>(picture.width);
    std::vector<png_byte> scratch(4 * static_cast<std::size_t>(picture.width));
    std::vector<png_byte> row(row_bytes);
    band.length = row_bytes * static_cast<std::size_t>(band.rows);

    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.error = "cannot start the compressor";
        return;
    }
    // The filtered rows just above the band, up to a window, are its dictionary.
    if (band.first_row > 0) {
        const int dict_rows = std::min<int>(band.first_row, static_cast<int>((kWindow + row_bytes - 1) / row_bytes));
        std::vector<png_byte> dict(row_bytes * static_cast<std::size_t>(dict_rows));
        for (int r = 0; r < dict_rows; ++r)
            filter_row(picture, band.first_row - dict_rows + r, scratch.data(), dict.data() + row_bytes * static_cast<std::size_t>(r));
        const std::size_t dict_bytes = std::min(kWindow, dict.size());
        if (deflateSetDictionary(&z, dict.data() + dict.size() - dict_bytes, static_cast<uInt>(dict_bytes)) != Z_OK) {
            deflateEnd(&z);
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
        filter_row(picture, band.first_row + r, scratch.data(), row.data());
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
    deflateEnd(&z);
    band.deflated.resize(used);
    if (!ok) band.error = "the compressor failed";
}

// The image data as one zlib stream: header, the bands' deflate data, and the
// checksum of all of it combined from the bands' own.
bool deflate_image(const plat::Bitmap& picture, BandHelpers* helpers, int bands_wanted, std::vector<png_byte>& stream,
                   std::string& error) {
    const std::size_t row_bytes = 1 + 4 * static_cast<std::size_t>(picture.width);
    int bands = bands_wanted;
    if (bands <= 0) {
        const std::size_t total = row_bytes * static_cast<std::size_t>(picture.height);
        bands = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(most_bands()),
                                                       std::max<std::size_t>(1, total / kMinBandBytes)));
    }
    bands = std::clamp(bands, 1, picture.height);
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        parts[i].first_row = picture.height * i / bands;
        parts[i].rows = picture.height * (i + 1) / bands - parts[i].first_row;
        parts[i].last = i == bands - 1;
    }
    std::vector<std::function<void()>> tasks;
    for (Band& b : parts) tasks.emplace_back([&picture, &b] { deflate_band(picture, b); });
    if (helpers) {
        helpers->run_all(std::move(tasks));
    } else {
        for (auto& t : tasks) t();
    }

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

// Everything libpng may jump out of lives here, with no C++ object whose
// destructor a jump would skip. libpng writes the chunks; the image data is
// the stream made above.
bool encode(const plat::Bitmap& picture, std::FILE* out, const std::vector<png_byte>& stream, ErrorSlot& slot) {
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
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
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

void BandHelpers::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_tasks.empty()) return;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        ++m_running;
        lock.unlock();
        task();
        lock.lock();
        if (--m_running == 0 && m_tasks.empty()) m_done.notify_all();
    }
}

void BandHelpers::run_all(std::vector<std::function<void()>> tasks) {
    std::unique_lock lock(m_mutex);
    for (auto& t : tasks) m_tasks.push_back(std::move(t));
    m_wake.notify_all();
    // The caller works too, taking whatever the helpers have not started.
    while (!m_tasks.empty()) {
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    m_done.wait(lock, [this] { return m_running == 0; });
}

std::optional<std::string> write_png(const plat::Bitmap& picture, std::FILE* out, BandHelpers* helpers, int bands) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return "picture has no pixels";
    std::vector<png_byte> stream;
    std::string error;
    if (!deflate_image(picture, helpers, bands, stream, error)) return error;
    ErrorSlot slot;
    slot.out = out;
    errno = 0;
    if (!encode(picture, out, stream, slot)) return std::string(slot.message);
    if (std::ferror(out)) return std::string("write failed: ") + std::strerror(errno);
    return std::nullopt;
}

} // namespace desktop
