/*
 * Keeps pictures in a list ordered by last use and finds them through an index whose views point
 * into the list's own keys, which stay put when find moves a hit to the front.
 */
#include "platform/shape_cache.h"

namespace plat {

ShapeCache::~ShapeCache() {
    for (auto& e : m_lru) cairo_surface_destroy(e.second);
}

cairo_surface_t* ShapeCache::find(const std::string& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    m_lru.splice(m_lru.begin(), m_lru, it->second);
    return it->second->second;
}

void ShapeCache::insert(const std::string& key, cairo_surface_t* picture) {
    m_lru.emplace_front(key, picture);
    m_index.emplace(m_lru.front().first, m_lru.begin());
    m_bytes += bytes_of(picture);
    // The newest picture stays even when it alone exceeds the budget.
    while (m_lru.size() > 1 && m_bytes > kShapeBytes) {
        auto& last = m_lru.back();
        m_bytes -= bytes_of(last.second);
        // The index key views this node's string, so it goes first.
        m_index.erase(last.first);
        cairo_surface_destroy(last.second);
        m_lru.pop_back();
    }
}

std::size_t ShapeCache::bytes_of(cairo_surface_t* s) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(s));
}

} // namespace plat
