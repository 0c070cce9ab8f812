#include "desktop/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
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

// Everything libpng may jump out of lives here, with no C++ object whose
// destructor a jump would skip.
bool encode(const plat::Bitmap& picture, std::FILE* out, png_byte* row, ErrorSlot& slot) {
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
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        unpremultiply_row(picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width),
                          picture.width, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<std::string> write_png(const plat::Bitmap& picture, std::FILE* out) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return "picture has no pixels";
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 4);
    ErrorSlot slot;
    if (!encode(picture, out, row.data(), slot)) return std::string(slot.message);
    if (std::ferror(out)) return std::string("write failed: ") + std::strerror(errno);
    return std::nullopt;
}

} // namespace desktop
