#include "platform/gallery.h"

#include <algorithm>

namespace plat {

void PhotoGallery::add(Bitmap picture, std::any tag) {
    std::weak_ptr<int> alive = m_alive;
    EventLoop* loop = &m_loop;
    m_backend.store(std::move(picture), [this, alive, loop, tag = std::move(tag)](bool ok, std::string error) {
        // May run on a worker thread: hand the outcome to the loop.
        loop->post_from_any_thread([this, alive, ok, error, tag] {
            if (alive.expired()) return;
            if (ok)
                completed(tag);
            else
                m_system.trace("gallery: picture not saved: " + error);
        });
    });
}

void PhotoGallery::completed(const std::any& tag) {
    m_completed_tag = tag;
    auto handlers = m_on_complete;
    for (auto& [name, fn] : handlers) fn();
    m_completed_tag.reset();
}

void PhotoGallery::wire_complete(std::string_view name, std::function<void()> fn) {
    if (wired(name)) return;
    m_on_complete.emplace_back(std::string(name), std::move(fn));
}

void PhotoGallery::unwire_complete(std::string_view name) {
    std::erase_if(m_on_complete, [&](const auto& p) { return p.first == name; });
}

bool PhotoGallery::wired(std::string_view name) const {
    return std::any_of(m_on_complete.begin(), m_on_complete.end(), [&](const auto& p) { return p.first == name; });
}

void HeadlessGallery::store(Bitmap picture, Done done) {
    m_entries.push_back(Entry{std::move(picture), std::move(done)});
    if (auto_complete) complete(m_entries.size() - 1);
}

void HeadlessGallery::complete(std::size_t i) {
    Entry& e = m_entries.at(i);
    if (e.state != Entry::State::Pending) return;
    e.state = Entry::State::Stored;
    e.done(true, {});
}

void HeadlessGallery::fail(std::size_t i, std::string why) {
    Entry& e = m_entries.at(i);
    if (e.state != Entry::State::Pending) return;
    e.state = Entry::State::Failed;
    e.done(false, std::move(why));
}

} // namespace plat
