/*
 * Holds rendered text surfaces in two least-recently-used lists that share one index, and owns
 * each surface until eviction or destruction releases it. Insertion and lookup both place the
 * entry at the front of a list, while trimming takes from the back, so the entry just handed out
 * survives its own trim.
 */
#include "platform/text_cache.h"

#include <utility>

namespace plat {

TextCache::~TextCache() {
    for (Pool* p : {&m_steady, &m_changing})
        for (auto& e : p->lru) cairo_surface_destroy(e.image.surface);
}

const TextImage* TextCache::find(const std::string& key, bool changing) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    Pool& from = *it->second.pool;
    Pool& to = changing ? from : m_steady;
    const auto entry = it->second.entry;
    // Splicing relinks the node without copying it, so the stored iterator and the index's view of
    // the key stay valid across pools.
    to.lru.splice(to.lru.begin(), from.lru, entry);
    if (&to != &from) {
        from.bytes -= entry->image.bytes;
        to.bytes += entry->image.bytes;
        it->second.pool = &to;
        trim(to);
    }
    return &entry->image;
}

const TextImage* TextCache::insert(std::string key, TextImage image, bool changing) {
    Pool& pool = changing ? m_changing : m_steady;
    pool.lru.push_front(Entry{std::move(key), image});
    m_index.emplace(pool.lru.front().key, Slot{&pool, pool.lru.begin()});
    pool.bytes += image.bytes;
    ++m_renders;
    trim(pool);
    return &pool.lru.front().image;
}

TextCacheStats TextCache::stats() const {
    return {m_steady.bytes + m_changing.bytes, m_steady.lru.size() + m_changing.lru.size(), m_renders};
}

void TextCache::trim(Pool& p) {
    while (p.lru.size() > 1 && p.bytes > p.budget) {
        Entry& last = p.lru.back();
        // The index key is a view into this entry's string, so it has to leave the index before
        // the entry is popped.
        m_index.erase(last.key);
        p.bytes -= last.image.bytes;
        cairo_surface_destroy(last.image.surface);
        p.lru.pop_back();
    }
}

} // namespace plat
