/*
 * Passes pictures to a storage backend and brings each outcome back to the loop thread, where
 * success runs the wired handlers and failure is traced. A picture painted on request is first
 * gathered into one bitmap, unless the backend overrides that. The in-memory backend holds each
 * outcome until it is told to complete or fail.
 */
#include "platform/gallery.h"

#include <algorithm>

namespace plat {

void GalleryBackend::store(const PictureRows& picture, Done done) {
    Bitmap whole(picture.width, picture.height);
    // Bands of the size an encoding backend paints, so this path draws the same way.
    for (int y = 0; y < whole.height; y += PictureRows::kBandRows) {
        // The last band may be short: 150 rows give 64, 64 and 22.
        const int rows = std::min(PictureRows::kBandRows, whole.height - y);
        const PixelTarget band{whole.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(whole.width),
                               whole.width, rows, whole.width * 4};
        picture.paint(y, band);
    }
    store(std::move(whole), std::move(done));
}

GalleryBackend::Done PhotoGallery::outcome(std::any tag) {
    // The loop pointer and this weak reference are captured by value, so a late outcome can be
    // posted and then dropped without touching a gallery that is gone.
    std::weak_ptr<int> alive = m_alive;
    EventLoop* loop = &m_loop;
    return [this, alive, loop, tag = std::move(tag)](bool ok, std::string error) {
        // May run on a worker thread: hand the outcome to the loop.
        loop->post_from_any_thread([this, alive, ok, error, tag] {
            if (alive.expired()) return;
            if (ok)
                completed(tag);
            else
                m_system.trace("gallery: picture not saved: " + error);
        });
    };
}

void PhotoGallery::add(Bitmap picture, std::any tag) { m_backend.store(std::move(picture), outcome(std::move(tag))); }

void PhotoGallery::add(const PictureRows& picture, std::any tag) { m_backend.store(picture, outcome(std::move(tag))); }

void PhotoGallery::completed(const std::any& tag) {
    m_completed_tag = tag;
    // Iterates over a copy, so handlers may wire or unwire; one unwired midway still runs this
    // time.
    auto handlers = m_on_complete;
    for (auto& [name, fn] : handlers) fn();
    m_completed_tag.reset();
}

void PhotoGallery::wire_complete(std::string_view name, std::function<void()> fn) {
    // A name already wired keeps its first handler.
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
    // Only the first outcome counts, so `done` is not called twice for an entry.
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
