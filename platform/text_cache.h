#pragma once
// The pictures of shaped texts a painter keeps, within a byte budget, in two
// pools: the texts the screens are made of, and the texts that keep changing.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/painter.h"

namespace plat {

// Shaped text is kept as ready pictures within a byte budget, in two pools.
// Texts of items whose text keeps changing (a countdown, a field being typed
// into) live in a small pool of their own, so a new value each second only ever
// displaces an older such value, never the texts the screens are made of.
constexpr std::size_t kSteadyTextBytes = 3u << 20;
constexpr std::size_t kChangingTextBytes = 256u << 10;
// An item whose text has changed this often is taken to keep changing.
constexpr std::uint32_t kChangingAfter = 2;

struct TextImage {
    cairo_surface_t* surface = nullptr;
    double left = 0;      // surface origin relative to the layout's origin, in scene units
    double top = 0;
    double width = 0;     // surface size in scene units
    double depth = 0;
    double height = 0;    // logical height of the laid-out text
    double ink_x = 0, ink_y = 0, ink_w = 0, ink_h = 0; // the ink, from the layout's origin
    // A single line: where its layout's origin stands in its box across, and
    // its logical height and top, in whole pixels of the scene.
    double line_x = 0, line_height = 0, line_y = 0;
    bool tail = false;    // the text was cut to its visible tail
    double font_size = 0; // a single line drawn smaller than its face's size to fit
    std::size_t bytes = 0;
};

class TextCache {
public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // A hit for a steady text moves the picture into the steady pool: a value
    // that some item keeps showing is no longer a passing one.
    const TextImage* find(const std::string& key, bool changing);
    const TextImage* insert(std::string key, TextImage image, bool changing);
    TextCacheStats stats() const;

private:
    struct Entry {
        std::string key;
        TextImage image;
    };
    struct Pool {
        std::size_t budget;
        std::list<Entry> lru; // most recently used first
        std::size_t bytes = 0;
    };
    struct Slot {
        Pool* pool;
        std::list<Entry>::iterator entry;
    };

    // The newest picture always stays, however large.
    void trim(Pool& p);

    Pool m_steady{kSteadyTextBytes};
    Pool m_changing{kChangingTextBytes};
    std::unordered_map<std::string_view, Slot> m_index;
    std::size_t m_renders = 0;
};

} // namespace plat
