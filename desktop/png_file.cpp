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

// The compressor's window, 16 KB of the 32 KB the format allows: three rows
// of the scene, which hold nearly all of an interface picture's repeats. A
// 32 KB window makes the file about 1.5 % smaller for 64 KB more in each
// compressor at work.
constexpr int kWindowBits = 14;
constexpr std::size_t kWindow = std::size_t{1} << kWindowBits;
// Below this much image data one band on the calling thread is quicker than starting threads.
constexpr std::size_t kMinBandBytes = 256 * 1024;
// Bands in work at once, each with its pixels and its compressor (about half
// a MB): three keep a save well within a frame with the least memory.
constexpr int kMostBands = 3;
// Filtered rows are handed to the compressor about this much at a time; it
// keeps its own window of what it was given, so the rows need not stay.
constexpr std::size_t kFilterChunk = 16384;
// The compressor's hash and symbol buffers: 6 (against zlib's usual 8)
// quarters them, 96 KB less in each compressor at work; an interface
// picture comes out the same size within a few hundred bytes.
constexpr int kMemLevel = 6;

int most_bands() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands); }

std::size_t row_bytes_of(int width) { return 1 + 4 * static_cast<std::size_t>(width); }

// Filters rows of premultiplied pixels as the PNG holds them: straight RGBA,
// each row led by its filter type, Sub. A row depends on its own pixels only,
// so filtering the same rows again gives the same bytes.
void filter_rows(const std::uint32_t* pixels, std::size_t stride, int width, int rows, png_byte* out) {
    for (int r = 0; r < rows; ++r, pixels += stride) {
        *out++ = PNG_FILTER_VALUE_SUB;
        unsigned pr = 0, pg = 0, pb = 0, pa = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[x];
            const unsigned a = p >> 24;
            unsigned r8 = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Most of an interface picture is opaque, where the colour is already straight.
            if (a != 255) {
                if (a == 0) {
                    r8 = g = b = 0;
                } else {
                    r8 = std::min(255u, (r8 * 255 + a / 2) / a);
                    g = std::min(255u, (g * 255 + a / 2) / a);
                    b = std::min(255u, (b * 255 + a / 2) / a);
                }
            }
            out[0] = static_cast<png_byte>(r8 - pr);
            out[1] = static_cast<png_byte>(g - pg);
            out[2] = static_cast<png_byte>(b - pb);
            out[3] = static_cast<png_byte>(a - pa);
            out += 4;
            pr = r8, pg = g, pb = b, pa = a;
        }
    }
}

// A compressor, kept across the bands one set of buffers deflates.
class Deflater {
public:
    Deflater() { m_ok = deflateInit2(&m_z, 1, Z_DEFLATED, -kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) == Z_OK; }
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

// One horizontal band's part of the stream. Each band is deflated on its own
// with, as its dictionary, the filtered bytes that precede it in the image
// data (the very bytes a decoder has just produced when it reaches the band),
// so the bands compress about as well as one stream; each but the last ends
// on a byte boundary with a sync flush, so their raw deflate data simply
// follow each other.
struct Band {
    std::vector<png_byte> deflated;
    uLong adler = 1;
    std::size_t length = 0; // filtered bytes
    const char* error = nullptr;
};

// Deflates what `z` is given into `band`, growing its buffer as needed, until
// the input is taken (Z_NO_FLUSH) or the flush is complete. False on failure.
bool run_deflate(z_stream& z, int flush, std::vector<png_byte>& out, std::size_t& used) {
    for (;;) {
        if (used == out.size()) out.resize(std::max<std::size_t>(2 * out.size(), 4096));
        z.next_out = out.data() + used;
        z.avail_out = static_cast<uInt>(out.size() - used);
        const int ret = deflate(&z, flush);
        used = out.size() - z.avail_out;
        if (ret == Z_STREAM_END) return true;
        if (ret != Z_OK && ret != Z_BUF_ERROR) return false;
        // Input is all taken, or a sync flush is complete, once room is left over.
        if (flush != Z_FINISH && z.avail_in == 0 && z.avail_out > 0) return true;
    }
}

// A compressor ready for a band, with the window of filtered bytes before the
// band as its dictionary (the compressor keeps its own copy), or null with
// the reason in `band`.
z_stream* primed(Deflater& deflater, const std::vector<png_byte>& window, Band& band) {
    z_stream* z = deflater.fresh();
    if (!z) {
        band.error = "cannot start the compressor";
        return nullptr;
    }
    if (!window.empty() && deflateSetDictionary(z, window.data(), static_cast<uInt>(window.size())) != Z_OK) {
        band.error = "cannot set the compressor's dictionary";
        return nullptr;
    }
    return z;
}

// The band's pixels, filtered a few rows at a time and deflated into `band`
// by the primed compressor `z`.
void deflate_band(const std::uint32_t* pixels, int width, int rows, bool last, z_stream& z, std::vector<png_byte>& chunk,
                  Band& band) {
    const std::size_t row_bytes = row_bytes_of(width);
    band.length = row_bytes * static_cast<std::size_t>(rows);
    // Flat artwork shrinks more than tenfold; the buffer grows if it does not.
    band.deflated.resize(std::max<std::size_t>(band.length / 8, 4096));
    std::size_t used = 0;
    const int rows_each = static_cast<int>(std::max<std::size_t>(1, kFilterChunk / row_bytes));
    chunk.resize(row_bytes * static_cast<std::size_t>(std::min(rows_each, rows)));
    uLong adler = 1;
    for (int r = 0; r < rows; r += rows_each) {
        const int n = std::min(rows_each, rows - r);
        const std::size_t length = row_bytes * static_cast<std::size_t>(n);
        filter_rows(pixels + static_cast<std::size_t>(r) * static_cast<std::size_t>(width), static_cast<std::size_t>(width),
                    width, n, chunk.data());
        adler = adler32(adler, chunk.data(), static_cast<uInt>(length));
        z.next_in = chunk.data();
        z.avail_in = static_cast<uInt>(length);
        if (!run_deflate(z, Z_NO_FLUSH, band.deflated, used)) {
            band.error = "the compressor failed";
            return;
        }
    }
    band.adler = adler;
    if (!run_deflate(z, last ? Z_FINISH : Z_SYNC_FLUSH, band.deflated, used)) {
        band.error = "the compressor failed";
        return;
    }
    band.deflated.resize(used);
    band.deflated.shrink_to_fit();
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
    // Deflate with a 16 KB window, marked as compressed for speed; the two
    // bytes together are a multiple of 31, as the format's check wants.
    static_assert(kWindowBits == 14 && (0x68 * 256 + 0x05) % 31 == 0);
    stream.push_back(0x68);
    stream.push_back(0x05);
    uLong adler = 1;
    for (const Band& b : parts) {
        stream.insert(stream.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<png_byte>(adler >> shift));
    return true;
}

// The picture's bands are painted in order, on the calling thread, each into
// one of a few pixel buffers, where a helper filters and deflates it while
// the next band is painted; the calling thread takes up deflating whenever
// every buffer is in use. A band's dictionary is the window of filtered bytes
// before it: the calling thread filters the last rows of each band it has
// painted into that window (filtering the same pixels again gives the same
// bytes) and primes the next band's compressor with it. Painting a band once
// is all that happens to its pixels: what is deflated, checksummed and used
// as the next band's dictionary all come from the same pixels.
bool deflate_image(const plat::PictureRows& picture, BandHelpers* helpers, int rows_each, std::vector<png_byte>& stream,
                   std::string& error) {
    const int count = (picture.height + rows_each - 1) / rows_each;
    const std::size_t width = static_cast<std::size_t>(picture.width);
    const std::size_t row_bytes = row_bytes_of(picture.width);
    const int helper_threads = helpers ? helpers->threads() : 0;

    struct Slot {
        // Painted over before it is read, so never cleared.
        std::unique_ptr<std::uint32_t[]> pixels;
        std::vector<png_byte> chunk;
        Deflater deflater;
        bool busy = false;
    };
    std::vector<std::unique_ptr<Slot>> slots(
        static_cast<std::size_t>(std::clamp(helper_threads + 1, 1, std::min(count, kMostBands))));
    for (auto& slot : slots) {
        slot = std::make_unique<Slot>();
        slot->pixels = std::make_unique_for_overwrite<std::uint32_t[]>(width * static_cast<std::size_t>(rows_each));
    }
    // The last window of filtered bytes so far: the next band's dictionary.
    std::vector<png_byte> window;
    window.reserve(2 * kWindow + row_bytes);
    const int tail_rows = static_cast<int>((kWindow + row_bytes - 1) / row_bytes);

    std::mutex mutex;
    std::condition_variable freed;
    const auto free_slot = [&]() -> Slot* {
        for (auto& slot : slots)
            if (!slot->busy) return slot.get();
        return nullptr;
    };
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

    std::vector<Band> parts(static_cast<std::size_t>(count));
    // Memory running out in the painting must not leave a helper at work on
    // the buffers here as they go.
    try {
        for (int i = 0; i < count; ++i) {
            Slot* slot = take_slot();
            const int first_row = i * rows_each;
            const int rows = std::min(rows_each, picture.height - first_row);
            picture.paint(first_row, plat::PixelTarget{slot->pixels.get(), picture.width, rows, picture.width * 4});
            Band& band = parts[static_cast<std::size_t>(i)];
            z_stream* z = primed(slot->deflater, window, band);
            const int tail = std::min(rows, tail_rows);
            const std::size_t at = window.size();
            window.resize(at + row_bytes * static_cast<std::size_t>(tail));
            filter_rows(slot->pixels.get() + static_cast<std::size_t>(rows - tail) * width, width, picture.width, tail,
                        window.data() + at);
            if (window.size() > kWindow) window.erase(window.begin(), window.end() - static_cast<long>(kWindow));
            if (!z) break; // the band says why
            auto task = [&, slot, rows, z, last = i == count - 1, band = &band] {
                try {
                    deflate_band(slot->pixels.get(), picture.width, rows, last, *z, slot->chunk, *band);
                } catch (const std::bad_alloc&) {
                    band->error = "out of memory";
                }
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
    } catch (...) {
        wait_for(none_busy);
        throw;
    }
    wait_for(none_busy);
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
    lock.unlock();
    task();
    lock.lock();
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

std::optional<std::string> encode_png(const plat::Bitmap& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers, int bands) {
    png.clear();
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return "picture has no pixels";
    if (bands <= 0) {
        const std::size_t total = row_bytes_of(picture.width) * static_cast<std::size_t>(picture.height);
        bands = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(most_bands()),
                                                       std::max<std::size_t>(1, total / kMinBandBytes)));
    }
    bands = std::clamp(bands, 1, picture.height);
    // Its rows are copied out as though painted, a band at a time.
    const plat::PictureRows rows{picture.width, picture.height, [&picture](int first_row, const plat::PixelTarget& band) {
                                     for (int y = 0; y < band.height; ++y)
                                         std::memcpy(reinterpret_cast<unsigned char*>(band.pixels) +
                                                         static_cast<std::size_t>(y) * static_cast<std::size_t>(band.stride),
                                                     &picture.pixels[static_cast<std::size_t>(first_row + y) *
                                                                     static_cast<std::size_t>(picture.width)],
                                                     4 * static_cast<std::size_t>(picture.width));
                                 }};
    return encode_png(rows, png, helpers, (picture.height + bands - 1) / bands);
}

std::optional<std::string> encode_png(const plat::PictureRows& picture, std::vector<unsigned char>& png,
                                      BandHelpers* helpers, int band_rows) {
    png.clear();
    if (picture.width <= 0 || picture.height <= 0 || !picture.paint) return "picture has no pixels";
    const int rows_each = std::clamp(band_rows > 0 ? band_rows : plat::PictureRows::kBandRows, 1, picture.height);
    std::vector<png_byte> stream;
    std::string error;
    try {
        if (!deflate_image(picture, helpers, rows_each, stream, error)) return error;
    } catch (const std::bad_alloc&) {
        return std::string("out of memory");
    }
    return finish_png(picture.width, picture.height, stream, png);
}

std::optional<std::string> check_png(const std::vector<unsigned char>& png) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) return "no PNG signature";
    const auto be32 = [&](std::size_t at) {
        return (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) | (std::uint32_t{png[at + 2]} << 8) |
               png[at + 3];
    };
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "cannot start the decompressor";
    // The image data is inflated into a small buffer over and over: only its
    // length and zlib's own check of its Adler-32 matter here.
    unsigned char out[16384];
    std::size_t inflated = 0, expected = 0;
    bool header = false, ended = false, end_chunk = false;
    std::optional<std::string> fault;
    for (std::size_t at = 8; !fault && !end_chunk;) {
        if (png.size() - at < 12) {
            fault = "the file ends inside a chunk";
            break;
        }
        const std::uint32_t length = be32(at);
        if (length > png.size() - at - 12) {
            fault = "a chunk runs past the end of the file";
            break;
        }
        const unsigned char* type = &png[at + 4];
        const unsigned char* data = type + 4;
        if (crc32(crc32(0, nullptr, 0), type, length + 4) != be32(at + 8 + length)) {
            fault = "a chunk's CRC does not match";
            break;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length == 13) {
            const std::size_t width = be32(at + 8), height = be32(at + 12);
            // 8-bit RGBA without interlacing, as this writer makes them.
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) fault = "not an 8-bit RGBA picture";
            if (width == 0 || height == 0 || width > (1u << 20) || height > (1u << 20)) fault = "no sensible size";
            expected = (1 + 4 * width) * height;
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!header || ended) {
                fault = "image data out of place";
                break;
            }
            z.next_in = const_cast<unsigned char*>(data);
            z.avail_in = length;
            while (z.avail_in > 0 && !ended) {
                z.next_out = out;
                z.avail_out = sizeof out;
                const int ret = inflate(&z, Z_NO_FLUSH);
                inflated += sizeof out - z.avail_out;
                if (ret == Z_STREAM_END) {
                    ended = true;
                } else if (ret != Z_OK) {
                    fault = std::string("the image data does not inflate: ") + (z.msg ? z.msg : "error");
                    break;
                }
            }
            if (z.avail_in > 0 && !fault) fault = "bytes after the end of the image data";
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            end_chunk = true;
            if (at + 12 != png.size()) fault = "bytes after the end";
        }
        at += 12 + length;
    }
    inflateEnd(&z);
    if (fault) return fault;
    if (!header) return "no header";
    if (!ended) return "the image data stops short";
    if (inflated != expected) return "the image data has the wrong length";
    return std::nullopt;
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
