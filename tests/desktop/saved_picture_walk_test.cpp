// Seeded random walks through the whole app (every exam, its pages, the
// review, the dialogs, typed names, the clock running up to the end of the
// time), saving the screen through the desktop's PNG writer at random moments
// with random band heights. Every file must be a PNG whose chunks all pass
// their CRC, whose image data inflates with zlib's own Adler-32 check, and
// whose pixels are those the painter draws of the same screen as a whole.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "desktop/png_file.h"
#include "harness/app_harness.h"
#include "platform/painter.h"

namespace {

using testing_support::AppHarness;

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A strict reading of an 8-bit RGBA PNG: the reason it is not one, or empty
// with its straight RGBA rows in `rgba`.
// `raw` holds the inflated rows meanwhile.
std::string decode_strictly(const std::vector<std::uint8_t>& file, int want_w, int want_h, std::vector<std::uint8_t>& raw,
                            std::vector<std::uint8_t>& rgba) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0) return "no PNG signature";
    std::vector<std::uint8_t> idat;
    bool ihdr = false, iend = false;
    for (std::size_t at = 8; !iend;) {
        if (at + 12 > file.size()) return "the file ends inside a chunk";
        const std::uint32_t len = be32(&file[at]);
        if (len > file.size() - at - 12) return "a chunk runs past the file's end";
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(crc32(0, nullptr, 0), type, len + 4) != be32(data + len))
            return "CRC mismatch in " + std::string(reinterpret_cast<const char*>(type), 4);
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (name == "IHDR") {
            if (len != 13 || be32(data) != static_cast<std::uint32_t>(want_w) ||
                be32(data + 4) != static_cast<std::uint32_t>(want_h) || data[8] != 8 || data[9] != 6 || data[12] != 0)
                return "not an 8-bit RGBA picture of the screen's size";
            ihdr = true;
        } else if (name == "IDAT") {
            idat.insert(idat.end(), data, data + len);
        } else if (name == "IEND") {
            iend = true;
        }
        at += 12 + len;
        if (iend && at != file.size()) return "bytes after IEND";
    }
    if (!ihdr) return "no IHDR";
    const std::size_t row = 1 + 4 * static_cast<std::size_t>(want_w);
    raw.resize(row * static_cast<std::size_t>(want_h));
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "cannot start inflate";
    z.next_in = idat.data();
    z.avail_in = static_cast<uInt>(idat.size());
    z.next_out = raw.data();
    z.avail_out = static_cast<uInt>(raw.size());
    const int ret = inflate(&z, Z_FINISH);
    const std::string why = z.msg ? z.msg : "";
    const bool whole = z.avail_out == 0 && z.avail_in == 0;
    inflateEnd(&z);
    if (ret != Z_STREAM_END) return "inflate: " + (why.empty() ? std::to_string(ret) : why);
    if (!whole) return "the image data has the wrong length";
    rgba.resize(4 * static_cast<std::size_t>(want_w) * static_cast<std::size_t>(want_h));
    const std::size_t n = 4 * static_cast<std::size_t>(want_w);
    for (int y = 0; y < want_h; ++y) {
        const std::uint8_t* in = &raw[row * static_cast<std::size_t>(y)] + 1;
        std::uint8_t* out = &rgba[n * static_cast<std::size_t>(y)];
        const std::uint8_t* up = y > 0 ? out - n : nullptr;
        const auto left = [&](std::size_t i) -> int { return i >= 4 ? out[i - 4] : 0; };
        const auto above = [&](std::size_t i) -> int { return up ? up[i] : 0; };
        const auto corner = [&](std::size_t i) -> int { return up && i >= 4 ? up[i - 4] : 0; };
        const auto unfilter = [&](auto predict) {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(in[i] + predict(i));
        };
        switch (in[-1]) {
        case 0: unfilter([](std::size_t) { return 0; }); break;
        case 1: unfilter(left); break;
        case 2: unfilter(above); break;
        case 3: unfilter([&](std::size_t i) { return (left(i) + above(i)) / 2; }); break;
        case 4: unfilter([&](std::size_t i) { return paeth(left(i), above(i), corner(i)); }); break;
        default: return "unknown row filter " + std::to_string(in[-1]);
        }
    }
    return "";
}

// The file's straight colour, premultiplied again as the painter keeps it.
std::uint32_t premultiplied(const std::uint8_t* px) {
    const unsigned a = px[3];
    const auto mul = [a](unsigned c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul(px[0]) << 16) | (mul(px[1]) << 8) | mul(px[2]);
}

// Names as pupils type them: Arabic, Latin, digits, marks and spaces, mixed.
std::string random_name(std::mt19937& rng) {
    static const char* const kPieces[] = {"سارة", "محمد", " ", "Sara", "Omar", "\u064E", "\u0651", "عبد", "Li", "7",
                                          "ـ", "-", "é", "الرحمن", "x"};
    std::string out;
    const int n = std::uniform_int_distribution<int>(0, 6)(rng);
    for (int i = 0; i < n; ++i) out += kPieces[std::uniform_int_distribution<std::size_t>(0, std::size(kPieces) - 1)(rng)];
    return out;
}

void collect_tappable(plat::Item& item, std::vector<plat::Item*>& out) {
    if (!item.visible()) return;
    if (item.parent() && item.shown_on_screen() && item.pointer_enabled() &&
        (item.wired_count(plat::Event::Tap) > 0 || item.editable()))
        out.push_back(&item);
    for (const auto& ch : item.children()) collect_tappable(*ch, out);
}

struct Walker {
    AppHarness& h;
    std::mt19937 rng;
    desktop::BandHelpers& helpers;
    int saved = 0;
    double clock_ms = 0;
    // Kept from one picture to the next: fresh memory for each is most of the test's time.
    plat::Bitmap whole{1280, 768};
    std::vector<std::uint32_t> guarded;
    std::vector<unsigned char> png;
    std::vector<std::uint8_t> raw, rgba;
    static constexpr double kMostTime = 30 * 60 * 1000.0;

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void step() {
        const int what = pick(0, 99);
        if (what < 55) {
            std::vector<plat::Item*> targets;
            collect_tappable(h.app.root(), targets);
            if (targets.empty()) return;
            double x, y;
            targets[static_cast<std::size_t>(pick(0, static_cast<int>(targets.size()) - 1))]->centre_in_root(x, y);
            h.tap_at(x, y);
        } else if (what < 62) {
            h.tap_at(pick(0, 1279), pick(0, 767));
        } else if (what < 70) {
            h.rt.stage.type_text(random_name(rng));
        } else if (what < 75) {
            static const plat::EditKey kKeys[] = {plat::EditKey::Backspace, plat::EditKey::Delete, plat::EditKey::Left,
                                                  plat::EditKey::Right,     plat::EditKey::Home,   plat::EditKey::End,
                                                  plat::EditKey::Tab};
            h.rt.stage.press_key(kKeys[pick(0, static_cast<int>(std::size(kKeys)) - 1)]);
        } else if (what < 80) {
            h.swipe(pick(0, 1) ? 1 : -1);
        } else if (what < 97) {
            h.advance_ms(pick(16, 900));
        } else if (clock_ms < kMostTime) {
            // Now and then a long wait, so the time can run out.
            const double wait = std::min(kMostTime - clock_ms, double(pick(60, 600)) * 1000);
            h.advance_ms(wait);
            clock_ms += wait;
        }
    }

    // The screen as it is now, through the writer, against the painter's whole picture.
    void save() {
        plat::Painter whole_painter(h.rt.looks);
        whole_painter.paint(h.app.root(), whole, plat::PaintOptions{.pointer_marks = false});

        // Each band is painted between rows of a guard value that the
        // painter must leave alone, then handed to the writer.
        plat::Painter band_painter(h.rt.looks, h.rt.paint_caches);
        const plat::Item* root = &h.app.root();
        constexpr int kGuardRows = 4;
        constexpr std::uint32_t kGuard = 0x5a3c9617u;
        int guards_touched = 0;
        const plat::PictureRows rows{1280, 768, [&](int first_row, const plat::PixelTarget& band) {
                                         guarded.resize(1280 * static_cast<std::size_t>(band.height + 2 * kGuardRows));
                                         std::fill(guarded.begin(), guarded.end(), kGuard);
                                         std::uint32_t* inside = guarded.data() + 1280 * kGuardRows;
                                         band_painter.paint_rows(*root, plat::PixelTarget{inside, 1280, band.height, 1280 * 4},
                                                                 first_row, plat::PaintOptions{.pointer_marks = false});
                                         for (std::size_t i = 0; i < 1280 * kGuardRows; ++i)
                                             if (guarded[i] != kGuard || guarded[guarded.size() - 1 - i] != kGuard) ++guards_touched;
                                         for (int y = 0; y < band.height; ++y)
                                             std::memcpy(reinterpret_cast<unsigned char*>(band.pixels) + static_cast<std::size_t>(y) * band.stride,
                                                         inside + 1280 * static_cast<std::size_t>(y), 1280 * 4);
                                     }};
        const int band_rows = pick(0, 3) == 0 ? 0 : pick(1, 200);
        SCOPED_TRACE("picture " + std::to_string(saved) + " in bands of " + std::to_string(band_rows) + " at " +
                     std::to_string(h.now_ms()) + " ms, position " + std::to_string(h.position()));
        ++saved;
        const auto error = desktop::encode_png(rows, png, &helpers, band_rows);
        if (error) {
            ADD_FAILURE() << "not encoded: " << *error;
            return;
        }
        if (const std::string fault = decode_strictly(png, 1280, 768, raw, rgba); !fault.empty()) {
            ADD_FAILURE() << "not a valid PNG: " << fault;
            return;
        }
        int differing = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1280; ++x)
                if (premultiplied(&rgba[4 * (static_cast<std::size_t>(y) * 1280 + x)]) != whole.at(x, y) &&
                    differing++ == 0) {
                    first_x = x;
                    first_y = y;
                }
        EXPECT_EQ(differing, 0) << "first at (" << first_x << ", " << first_y << ")";
        EXPECT_EQ(guards_touched, 0) << "pixels drawn outside the band";
    }
};

} // namespace

// Twelve walks of 26 pictures each, every walk a test of its own so they run side by side.
class SavedPictureWalk : public ::testing::TestWithParam<int> {};

TEST_P(SavedPictureWalk, EverySavedScreenIsAValidPngOfExactlyTheScreen) {
    constexpr int kSaves = 26;
    const int walk = GetParam();
    desktop::BandHelpers helpers;
    AppHarness h;
    h.launch();
    Walker w{h, std::mt19937(0x5a17u + static_cast<unsigned>(walk)), helpers};
    // Each walk starts in an exam of its own, so all ten are visited; from
    // there it goes wherever the taps take it.
    const int exam = walk % 10 + 1;
    h.sign_in(random_name(w.rng) + "سارة", random_name(w.rng) + "عمر");
    if (exam > 5) h.tap("btn_next");
    h.tap("btn" + std::to_string(exam));
    h.advance_ms(500);
    while (w.saved < kSaves) {
        w.step();
        if (w.pick(0, 4) == 0) w.save();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SavedPictureWalk, ::testing::Range(0, 12));
