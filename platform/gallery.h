#pragma once
// The photo gallery. The app hands a picture to a PhotoGallery; a backend stores
// it (a folder on the desktop, a list in tests) and reports back from any thread.
// Success arrives as a completion event on the loop thread; failure only reaches
// the trace.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/loop.h"
#include "platform/system.h"

namespace plat {

// A picture that is painted on request a band of rows at a time, so that a
// backend which encodes as it goes never holds all its pixels at once.
// `paint(first_row, band)` fills `band` (as wide as the picture) with the
// picture's rows from `first_row` on. It is valid only during the call it is
// handed to.
struct PictureRows {
    // The rows a band usually holds: a few hundred KB at the scene's width.
    static constexpr int kBandRows = 64;
    int width = 0;
    int height = 0;
    std::function<void(int first_row, const PixelTarget& band)> paint;
};

class GalleryBackend {
public:
    using Done = std::function<void(bool ok, std::string error)>;
    virtual ~GalleryBackend() = default;
    // Stores the picture; calls `done` exactly once, from any thread.
    virtual void store(Bitmap picture, Done done) = 0;
    // The same for a picture painted on request, which is done before this
    // returns. Unless a backend does better, the whole picture is painted
    // into a bitmap (a band at a time) and stored as one.
    virtual void store(const PictureRows& picture, Done done);
    // Blocks until every picture handed over has been stored or has failed.
    virtual void flush() {}
};

class PhotoGallery {
public:
    PhotoGallery(EventLoop& loop, System& system, GalleryBackend& backend)
        : m_loop(loop), m_system(system), m_backend(backend), m_alive(std::make_shared<int>(0)) {}
    ~PhotoGallery() { m_alive.reset(); }

    // Hands a picture over. The tag travels with it: while the completion
    // handlers of this picture run, completed_tag() gives it back, so a handler
    // can tell which picture has been stored.
    void add(Bitmap picture, std::any tag = {});
    void add(const PictureRows& picture, std::any tag = {});
    const std::any& completed_tag() const { return m_completed_tag; }
    void wire_complete(std::string_view name, std::function<void()> fn);
    void unwire_complete(std::string_view name);
    bool wired(std::string_view name) const;

private:
    void completed(const std::any& tag);
    GalleryBackend::Done outcome(std::any tag);

    EventLoop& m_loop;
    System& m_system;
    GalleryBackend& m_backend;
    std::shared_ptr<int> m_alive;
    std::any m_completed_tag;
    std::vector<std::pair<std::string, std::function<void()>>> m_on_complete;
};

// Keeps the pictures in memory; a test decides when each completes or fails.
class HeadlessGallery : public GalleryBackend {
public:
    struct Entry {
        Bitmap picture;
        Done done;
        enum class State { Pending, Stored, Failed } state = State::Pending;
    };
    using GalleryBackend::store;
    void store(Bitmap picture, Done done) override;
    std::size_t count() const { return m_entries.size(); }
    const Entry& entry(std::size_t i) const { return m_entries.at(i); }
    void complete(std::size_t i);
    void fail(std::size_t i, std::string why = "refused");
    // When set, every picture completes at once.
    bool auto_complete = false;

private:
    std::vector<Entry> m_entries;
};

} // namespace plat
