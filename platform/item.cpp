#include "platform/item.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/stage.h"

namespace plat {

Item::Item(Stage& stage, const ItemDef& def, Item* parent, std::size_t order)
    : m_stage(&stage), m_def(def), m_parent(parent), m_order(order), m_life(std::make_shared<int>(0)),
      m_visible(def.visible), m_x(def.box.x), m_y(def.box.y), m_text(def.text) {
    if (!m_def.clip && m_def.lazy_clip) m_def.clip = m_def.lazy_clip->get();
    if (m_def.clip) m_playing = m_def.clip->autoplay;
}

Item::~Item() = default;

ItemPtr Item::create(Stage& stage, const ItemDef& def, Item* parent, std::size_t order) {
    auto item = std::make_shared<Item>(stage, def, parent, order);
    item->build_and_run_first_script();
    return item;
}

void Item::build_and_run_first_script() {
    ItemPtr hold = shared_from_this();
    const std::uint64_t arrivals = m_arrivals;
    build_children_for_frame();
    // A child's first script may have moved this clip on or taken it away; then
    // frame 1 is no longer the frame shown and its script must not run.
    if (!m_on_display || m_arrivals != arrivals) return;
    if (const ClipDef* cd = clip_def()) {
        auto it = cd->scripts.find(1);
        if (it != cd->scripts.end()) it->second(*this);
    }
}

Item& Item::root() {
    Item* r = this;
    while (r->m_parent) r = r->m_parent;
    return *r;
}

Item* Item::child(std::string_view name) const {
    for (const auto& c : m_children)
        if (c->m_def.name == name) return c.get();
    return nullptr;
}

Item* Item::find(std::string_view path) const {
    const Item* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        cur = cur->child(part);
        if (!cur) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Item*>(cur);
}

Item& Item::at(std::string_view path) const {
    if (Item* found = find(path)) return *found;
    std::fprintf(stderr, "no item \"%.*s\" under \"%s\"\n", static_cast<int>(path.size()), path.data(),
                 m_def.name.c_str());
    std::abort();
}

void Item::touch(unsigned change) { m_stage->mark_changed(*this, change); }

void Item::set_visible(bool v) {
    if (m_visible != v) touch(kRestyled);
    m_visible = v;
}
void Item::set_alpha(double a) {
    if (m_alpha != a) touch(kRestyled);
    m_alpha = a;
}
void Item::set_x(double v) {
    if (m_x != v) touch(kMoved);
    m_x = v;
}
void Item::set_y(double v) {
    if (m_y != v) touch(kMoved);
    m_y = v;
}
void Item::set_scale_x(double s) {
    if (m_scale_x != s) touch(kMoved);
    m_scale_x = s;
}
void Item::set_scale(double s) {
    if (m_scale != s) touch(kMoved);
    m_scale = s;
}
void Item::set_text(std::string t) {
    if (m_text == t) return;
    touch(kRestyled);
    m_text = std::move(t);
    ++m_text_changes;
}

bool Item::shown_on_screen() const {
    for (const Item* i = this; i; i = i->m_parent)
        if (!i->m_visible) return false;
    return m_on_display;
}

int Item::frame_count() const { return m_def.clip ? m_def.clip->frame_count : std::max(1, m_def.frames); }

void Item::build_children_for_frame() {
    const ClipDef* cd = clip_def();
    if (!cd) return;
    // Children's first scripts run from here and may move this clip to another
    // frame (which rebuilds the children itself) or discard it; either way this
    // pass is over.
    const std::uint64_t arrivals = m_arrivals;
    // Discard the children that do not live on this frame.
    std::vector<ItemPtr> keep;
    keep.reserve(m_children.size());
    for (auto& c : m_children) {
        if (m_frame >= c->m_def.from && m_frame <= c->m_def.to) {
            keep.push_back(c);
        } else {
            c->discard_subtree();
            m_stage->defer_discard(c);
        }
    }
    m_children.swap(keep);
    // Build the ones that start living here, in their place in the stacking order.
    for (std::size_t i = 0; i < cd->children.size(); ++i) {
        const ItemDef& d = cd->children[i];
        if (m_frame < d.from || m_frame > d.to) continue;
        bool exists = std::any_of(m_children.begin(), m_children.end(),
                                  [i](const ItemPtr& c) { return c->m_order == i; });
        if (exists) continue;
        auto pos = std::find_if(m_children.begin(), m_children.end(),
                                [i](const ItemPtr& c) { return c->m_order > i; });
        auto made = std::make_shared<Item>(*m_stage, d, this, i);
        m_children.insert(pos, made);
        made->build_and_run_first_script();
        if (!m_on_display || m_arrivals != arrivals) return;
    }
}

void Item::arrive(int frame) {
    // Keep this clip alive while its children and its own script run, whatever they do.
    if (!m_on_display) return; // a discarded clip has no timeline left
    ItemPtr hold = shared_from_this();
    m_frame = frame;
    const std::uint64_t arrivals = ++m_arrivals;
    touch(kRestyled);
    build_children_for_frame();
    // A child's first script that moved this clip on already ran the newer
    // frame's script; this frame's script is stale then.
    if (!m_on_display || m_arrivals != arrivals) return;
    if (const ClipDef* cd = clip_def()) {
        auto it = cd->scripts.find(frame);
        if (it != cd->scripts.end()) it->second(*this);
    }
}

void Item::goto_and_stop(int frame) {
    m_playing = false;
    if (frame < 1 || frame > frame_count() || frame == m_frame) return;
    arrive(frame);
}

void Item::goto_and_play(int frame) {
    m_playing = true;
    if (frame < 1 || frame > frame_count() || frame == m_frame) return;
    arrive(frame);
}

void Item::goto_and_stop(Label label) {
    const int f = m_def.clip ? m_def.clip->frame_of(label) : 0;
    if (f == 0) {
        m_stage->system().trace("no label " + std::string(label.name) + " on " + m_def.name);
        return;
    }
    goto_and_stop(f);
}

void Item::goto_and_play(Label label) {
    const int f = m_def.clip ? m_def.clip->frame_of(label) : 0;
    if (f == 0) {
        m_stage->system().trace("no label " + std::string(label.name) + " on " + m_def.name);
        return;
    }
    goto_and_play(f);
}

void Item::next_frame() { goto_and_stop(m_frame + 1); }
void Item::prev_frame() { goto_and_stop(m_frame - 1); }

void Item::advance() {
    if (!m_playing) return;
    const int count = frame_count();
    if (count <= 1) return;
    arrive(m_frame >= count ? 1 : m_frame + 1);
}

void Item::wire(Event e, std::string_view handler_name, Handler h) {
    if (e == Event::Frame) {
        m_stage->add_frame_handler(*this, handler_name, std::move(h));
        return;
    }
    if (wired(e, handler_name)) return;
    m_wiring.push_back(Wiring{e, std::string(handler_name), std::move(h)});
}

void Item::unwire(Event e, std::string_view handler_name) {
    if (e == Event::Frame) {
        m_stage->remove_frame_handler(*this, handler_name);
        return;
    }
    std::erase_if(m_wiring, [&](const Wiring& w) { return w.event == e && w.name == handler_name; });
}

void Item::unwire_all(Event e) {
    std::erase_if(m_wiring, [&](const Wiring& w) { return w.event == e; });
}

bool Item::wired(Event e, std::string_view handler_name) const {
    if (e == Event::Frame) return m_stage->has_frame_handler(*this, handler_name);
    return std::any_of(m_wiring.begin(), m_wiring.end(),
                       [&](const Wiring& w) { return w.event == e && w.name == handler_name; });
}

std::size_t Item::wired_count(Event e) const {
    return static_cast<std::size_t>(
        std::count_if(m_wiring.begin(), m_wiring.end(), [&](const Wiring& w) { return w.event == e; }));
}

bool Item::dispatch(const EventInfo& info) {
    // Snapshot by name, so handlers may wire and unwire while we run; a handler
    // unwired or an item discarded mid-way stops the rest.
    std::vector<std::string> names;
    for (const auto& w : m_wiring)
        if (w.event == info.type) names.push_back(w.name);
    if (names.empty()) return false;
    ItemPtr hold = shared_from_this();
    EventInfo ev = info;
    ev.current = this;
    bool ran = false;
    for (const auto& n : names) {
        if (!m_on_display) break;
        auto it = std::find_if(m_wiring.begin(), m_wiring.end(),
                               [&](const Wiring& w) { return w.event == info.type && w.name == n; });
        if (it == m_wiring.end()) continue;
        Handler h = it->handler;
        h(ev);
        ran = true;
    }
    return ran;
}

TimerId Item::set_interval(int period_ms, std::function<void()> cb) {
    // A discarded item has no life left to tie the interval to; without this
    // guard the interval would be ownerless and tick forever.
    if (!m_on_display) return 0;
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(m_life);
    return m_stage->loop().set_interval(period_ms, std::move(cb), owner);
}

void Item::discard_subtree() {
    m_on_display = false;
    m_wiring.clear();
    m_life.reset();
    for (auto& c : m_children) c->discard_subtree();
}

void Item::to_root(double& x, double& y) const {
    for (const Item* i = this; i && i->m_parent; i = i->m_parent) {
        const double cx = i->m_def.box.w / 2, cy = i->m_def.box.h / 2, ox = i->stretch_origin();
        // The horizontal scale stretches from its origin edge; the zoom grows about the centre.
        x = i->m_x + cx + (ox + (x - ox) * i->m_scale_x - cx) * i->m_scale;
        y = i->m_y + cy + (y - cy) * i->m_scale;
    }
}

bool Item::from_root(double& x, double& y) const {
    std::vector<const Item*> chain;
    for (const Item* i = this; i && i->m_parent; i = i->m_parent) chain.push_back(i);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Item* i = *it;
        if (i->m_scale == 0 || i->m_scale_x == 0) return false;
        const double cx = i->m_def.box.w / 2, cy = i->m_def.box.h / 2, ox = i->stretch_origin();
        x = ((x - i->m_x - cx) / i->m_scale + cx - ox) / i->m_scale_x + ox;
        y = (y - i->m_y - cy) / i->m_scale + cy;
    }
    return true;
}

void Item::centre_in_root(double& x, double& y) const {
    x = m_def.box.w / 2;
    y = m_def.box.h / 2;
    to_root(x, y);
}

} // namespace plat
