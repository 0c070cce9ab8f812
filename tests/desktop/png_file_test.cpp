#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/png_file.h"
#include "tests/desktop/picture_files.h"

namespace fs = std::filesystem;

namespace {

// Opaque, so the file's straight RGBA is the picture's own bytes: a gradient
// with noise, which deflate can only squeeze by reaching back across rows.
plat::Bitmap noisy_picture(int w, int h) {
    plat::Bitmap b(w, h);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const std::uint32_t noise = (seed >> 16) & 0x0f;
            b.pixels[static_cast<std::size_t>(y * w + x)] =
                0xff000000u | (((x + noise) & 0xff) << 16) | (((y * 3) & 0xff) << 8) | ((x ^ y) & 0xf0);
        }
    return b;
}

std::vector<std::uint8_t> straight_rgba(const plat::Bitmap& b) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t p : b.pixels)
        for (int shift : {16, 8, 0, 24}) out.push_back(static_cast<std::uint8_t>(p >> shift));
    return out;
}

struct Written {
    std::vector<std::uint8_t> file;
    std::string error;
};

Written write_to_memory(const plat::Bitmap& picture, desktop::BandHelpers& helpers, int bands) {
    Written w;
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    if (auto e = desktop::write_png(picture, f, &helpers, bands)) w.error = *e;
    std::fclose(f);
    w.file.assign(data, data + size);
    std::free(data);
    return w;
}

// The image data of every IDAT chunk, joined: the one zlib stream.
std::vector<std::uint8_t> idat_stream(const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> out;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t len = (std::size_t{file[at]} << 24) | (std::size_t{file[at + 1]} << 16) |
                                (std::size_t{file[at + 2]} << 8) | file[at + 3];
        if (std::string(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8) == "IDAT")
            out.insert(out.end(), file.begin() + static_cast<long>(at) + 8, file.begin() + static_cast<long>(at + 8 + len));
        at += 12 + len;
    }
    return out;
}

} // namespace

// However the image is cut into bands, the file is one valid stream (its
// checksum included) that decodes to the picture, about as small as one band.
TEST(PngFile, BandsMakeOneStandardStream) {
    struct Case {
        int w, h, bands;
    };
    const Case cases[] = {{1280, 768, 0}, {1280, 768, 4}, {97, 53, 7}, {3, 2, 2}, {5, 3, 9}};
    desktop::BandHelpers helpers(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.bands) + " bands");
        const plat::Bitmap picture = noisy_picture(c.w, c.h);
        const Written one = write_to_memory(picture, helpers, 1);
        const Written cut = write_to_memory(picture, helpers, c.bands);
        ASSERT_EQ(cut.error, "");
        int w = 0, h = 0;
        EXPECT_EQ(picture_files::read_png(cut.file, w, h), straight_rgba(picture));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // zlib's own inflate checks the joined checksum and the stream's end.
        const std::vector<std::uint8_t> stream = idat_stream(cut.file);
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(c.h) * (1 + 4 * static_cast<std::size_t>(c.w)) + 1);
        uLongf raw_size = raw.size();
        EXPECT_EQ(uncompress(raw.data(), &raw_size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
        EXPECT_EQ(raw_size, raw.size() - 1);
        EXPECT_LT(static_cast<double>(cut.file.size()), 1.02 * static_cast<double>(one.file.size()) + 64);
    }
}

// Another decoder than the one the writer links: ImageMagick, where installed.
TEST(PngFile, ImageMagickReadsTheBandedFile) {
    if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick is not installed";
    const plat::Bitmap picture = noisy_picture(1280, 768);
    desktop::BandHelpers helpers(3);
    const Written cut = write_to_memory(picture, helpers, 4);
    ASSERT_EQ(cut.error, "");
    const fs::path file = fs::temp_directory_path() / ("png-file-test-" + std::to_string(::getpid()) + ".png");
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(cut.file.data(), 1, cut.file.size(), f);
        std::fclose(f);
    }
    const std::string command = "convert '" + file.string() + "' -depth 8 rgba:- 2>&1";
    std::FILE* p = ::popen(command.c_str(), "r");
    ASSERT_TRUE(p);
    std::vector<std::uint8_t> decoded;
    std::uint8_t buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) decoded.insert(decoded.end(), buf, buf + n);
    const int status = ::pclose(p);
    fs::remove(file);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(decoded == straight_rgba(picture)) << "ImageMagick decoded " << decoded.size() << " bytes";
}

// A picture painted as it is encoded is asked for each row once, in order,
// one band at a time, and decodes, in one standard stream whatever the bands,
// to exactly the pixels it was handed. The painting here comes out a level
// different on every call, as a painter's second drawing of the same rows
// may: a writer that painted rows again (for a band's dictionary) would
// produce a stream that decodes to other bytes than it checksummed.
TEST(PngFile, APaintedPictureEncodesAsItWasPainted) {
    struct Case {
        int w, h, band_rows;
    };
    const Case cases[] = {{1280, 768, 0}, {1280, 768, 100}, {1280, 768, 3}, {97, 53, 7}, {5, 3, 1}, {3, 2, 9}};
    desktop::BandHelpers helpers(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in bands of " + std::to_string(c.band_rows));
        const plat::Bitmap picture = noisy_picture(c.w, c.h);
        plat::Bitmap painted(c.w, c.h);
        int most_rows = 0, next_row = 0, calls = 0;
        const plat::PictureRows rows{c.w, c.h, [&](int first_row, const plat::PixelTarget& band) {
                                         EXPECT_EQ(first_row, next_row);
                                         next_row = first_row + band.height;
                                         most_rows = std::max(most_rows, band.height);
                                         ++calls;
                                         for (int y = 0; y < band.height; ++y)
                                             for (int x = 0; x < band.width; ++x) {
                                                 const std::uint32_t p = picture.at(x, first_row + y) ^ (calls & 1);
                                                 band.pixels[static_cast<std::size_t>(y) * (band.stride / 4) + x] = p;
                                                 painted.pixels[static_cast<std::size_t>(first_row + y) * c.w + x] = p;
                                             }
                                     }};
        std::vector<unsigned char> png;
        ASSERT_FALSE(desktop::encode_png(rows, png, &helpers, c.band_rows));
        EXPECT_EQ(next_row, c.h);
        int w = 0, h = 0;
        EXPECT_TRUE(picture_files::read_png(png, w, h) == straight_rgba(painted));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        const std::vector<std::uint8_t> stream = idat_stream(png);
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(c.h) * (1 + 4 * static_cast<std::size_t>(c.w)) + 1);
        uLongf raw_size = raw.size();
        EXPECT_EQ(uncompress(raw.data(), &raw_size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
        EXPECT_EQ(raw_size, raw.size() - 1);
        EXPECT_LE(most_rows, c.band_rows ? c.band_rows : 64);
    }
}

// The check made before a picture is named passes what the writer makes and
// finds each way a file can be broken, with its chunks' CRCs made right again
// where the fault is inside the image data (as a writer's own fault would be).
TEST(PngFile, TheCheckFindsABrokenFile) {
    desktop::BandHelpers helpers(3);
    const Written good = write_to_memory(noisy_picture(97, 53), helpers, 3);
    ASSERT_EQ(good.error, "");
    EXPECT_EQ(desktop::check_png(good.file), std::nullopt);

    // Where the one IDAT chunk's data starts and ends.
    std::size_t idat = 0, idat_length = 0;
    for (std::size_t at = 8; at + 12 <= good.file.size();) {
        const std::size_t len = (std::size_t{good.file[at]} << 24) | (std::size_t{good.file[at + 1]} << 16) |
                                (std::size_t{good.file[at + 2]} << 8) | good.file[at + 3];
        if (std::memcmp(&good.file[at + 4], "IDAT", 4) == 0) {
            idat = at + 8;
            idat_length = len;
        }
        at += 12 + len;
    }
    ASSERT_GT(idat_length, 8u);
    const auto with_crc_fixed = [&](std::vector<std::uint8_t> f) {
        const uLong crc = crc32(crc32(0, nullptr, 0), &f[idat - 4], static_cast<uInt>(idat_length + 4));
        for (int i = 0; i < 4; ++i) f[idat + idat_length + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        return f;
    };
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> broken;
    };
    const Case cases[] = {
        {"the Adler-32 off by one", [&](std::vector<std::uint8_t> f) { f[idat + idat_length - 1] ^= 1; return with_crc_fixed(f); }},
        {"a byte of the deflate data changed", [&](std::vector<std::uint8_t> f) { f[idat + idat_length / 2] ^= 0x10; return with_crc_fixed(f); }},
        {"a chunk's byte changed, its CRC not", [&](std::vector<std::uint8_t> f) { f[idat + 3] ^= 0x10; return f; }},
        {"cut short", [&](std::vector<std::uint8_t> f) { f.resize(f.size() - 20); return f; }},
        {"no signature", [&](std::vector<std::uint8_t> f) { f[1] = 'Q'; return f; }},
    };
    for (const Case& c : cases) EXPECT_NE(desktop::check_png(c.broken(good.file)), std::nullopt) << c.what;
}
