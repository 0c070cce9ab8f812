#pragma once
// Coverage pictures of small shapes a painter keeps, so a rounded outline is
// built and scanned once and blended after.
#include <cairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace plat {

// Coverage pictures of small shapes, the least recently used dropped past a budget.
constexpr double kShapePicturePixels = 160 * 160;
constexpr std::size_t kShapeBytes = 1u << 20;

class ShapeCache {
public:
    ShapeCache() = default;
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    cairo_surface_t* find(const std::string& key);
    // Takes the picture over.
    void insert(const std::string& key, cairo_surface_t* picture);

private:
    static std::size_t bytes_of(cairo_surface_t* s);
    std::list<std::pair<std::string, cairo_surface_t*>> m_lru;
    std::unordered_map<std::string_view, std::list<std::pair<std::string, cairo_surface_t*>>::iterator> m_index;
    std::size_t m_bytes = 0;
};

} // namespace plat
