/*
 * Turns pointer, key and clock input into events on one item tree and gathers what must be
 * redrawn. Handlers for input run inside run_event, and when the outermost one returns,
 * finish_event lets go of the items discarded meanwhile. The pressed, focused and hovered items
 * are held by weak pointers and checked again at use, since a handler may remove them. Positions
 * go through hit_test, which taps, hover, focus and the cursor share. Changes pile up through
 * mark_changed until take_changes hands them over, and display_frame moves clips, frame handlers,
 * zooms and the caret on by one frame.
 */
#include "platform/stage.h"

#include <algorithm>

namespace plat {

namespace {
constexpr std::size_t kMaxChangedItems = 4096;
}

Stage::Stage(EventLoop& loop, System& system) : m_loop(loop), m_system(system) {
    m_loop.set_event_wrapper([this](const EventLoop::Callback& cb) { run_event(cb); });
    m_loop.set_frame_handler([this] { display_frame(); });
    m_loop.set_frame_idle_check([this] { return !frame_has_work(); });
}

// The loop's callbacks capture this stage, so they are cleared before it goes; the loop must still
// be alive here.
Stage::~Stage() {
    m_loop.set_event_wrapper({});
    m_loop.set_frame_handler({});
    m_loop.set_frame_idle_check({});
}

void Stage::set_root(ItemPtr root) {
    if (m_root) {
        m_root->discard_subtree();
        defer_discard(m_root);
    }
    m_root = std::move(root);
    touch();
    // Outside an event no later finish_event is due, so the old tree is released now; inside one
    // it must outlive the handler that replaced it.
    if (m_depth == 0) finish_event();
}

void Stage::mark_changed(Item& item, unsigned change) {
    // The revision counts every change, even one that adds nothing to the list because a full
    // redraw is already due.
    ++m_revision;
    if (m_changed_everything) return;
    // Nobody has taken the changes for long (no window draws this stage): one
    // full redraw is cheaper than an ever longer list.
    if (m_changed.size() >= kMaxChangedItems) {
        touch();
        return;
    }
    // Nonzero pending bits mean the item is already listed, so it gets one entry however often it
    // changes: changes 1 and 2 leave one entry with 3.
    if (item.m_pending_changes == 0) m_changed.push_back(item.weak_from_this());
    item.m_pending_changes |= change;
}

Stage::Changes Stage::take_changes() {
    Changes out;
    out.everything = m_changed_everything;
    m_changed_everything = false;
    out.items.reserve(m_changed.size());
    for (auto& w : m_changed)
        if (ItemPtr i = w.lock()) {
            if (!out.everything) out.items.emplace_back(w, i->m_pending_changes);
            // The bits are cleared even when everything is redrawn and no item is handed out; left
            // set, they would keep the item's next change off the list.
            i->m_pending_changes = 0;
        }
    m_changed.clear();
    return out;
}

// Calls may nest. Only the return to depth 0 empties the graveyard, so an item discarded by an
// inner event is still there for the outer handler.
void Stage::run_event(const std::function<void()>& fn) {
    ++m_depth;
    fn();
    --m_depth;
    if (m_depth == 0) finish_event();
}

void Stage::finish_event() {
    // Items discarded during the event die here, after every handler has returned.
    while (!m_graveyard.empty()) {
        // Destroying items may discard further ones. Swapping the list out first lets those land
        // in a fresh graveyard, which the loop then empties in turn.
        std::vector<ItemPtr> dead;
        dead.swap(m_graveyard);
        dead.clear();
    }
}

namespace {
// The right and bottom edges are outside: with x 10 and width 5, 10 is in and 15 is out, so
// touching rectangles share no point.
bool inside(const Rect& r, double x, double y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// (x, y) in the item's own coordinates, (rx, ry) the same point in the root's.
Item* hit_in(Item* item, double x, double y, double rx, double ry) {
    // An item that fails here takes its whole subtree out of reach, whatever its children allow.
    if (!item->visible() || !item->pointer_enabled() || !item->def().hit) return nullptr;
    const auto& kids = item->children();
    // Children are tried from last to first, because the last one is drawn on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Item* c = it->get();
        // Nothing of such a child can be seen, and the steps below would divide by zero.
        if (c->scale() == 0 || c->scale_x() == 0) continue;
        const double cx = c->width() / 2, cy = c->height() / 2, ox = c->stretch_origin();
        // Undoes the child's placement: its offset, its scale about its centre, then its sideways
        // stretch about the stretch origin. With x 100, width 40, scale 2 and no stretch, 150
        // becomes (150 - 100 - 20) / 2 + 20 = 35.
        const double lx = ((x - c->x() - cx) / c->scale() + cx - ox) / c->scale_x() + ox;
        const double ly = (y - c->y() - cy) / c->scale() + cy;
        if (Item* h = hit_in(c, lx, ly, rx, ry)) return h;
    }
    // The root itself is never hit, so a point that misses all its descendants gives null.
    if (!item->parent()) return nullptr;
    if (item->width() > 0 && item->height() > 0 && x >= 0 && y >= 0 && x < item->width() && y < item->height() &&
        !item->def().look.empty())
        return item;
    // Catch rectangles are in the root's coordinates, so they are tested with (rx, ry) and work
    // wherever the item itself stands, even without a look.
    for (const Rect& r : item->def().catches)
        if (inside(r, rx, ry)) return item;
    return nullptr;
}
} // namespace

Item* Stage::hit_test(double x, double y) const {
    if (!m_root) return nullptr;
    return hit_in(m_root.get(), x, y, x, y);
}

// Gives the nearest item from the hit upwards that is wired for taps. If there is none it gives
// the hit itself, so null means only that nothing was hit.
Item* Stage::tap_target(double x, double y) const {
    Item* hit = hit_test(x, y);
    for (Item* i = hit; i; i = i->parent())
        if (i->wired_count(Event::Tap) > 0) return i;
    return hit;
}

void Stage::pointer_down(double x, double y) {
    run_event([&] {
        Item* hit = hit_test(x, y);
        m_pressed = hit ? hit->weak_from_this() : std::weak_ptr<Item>{};
        Item* field = nullptr;
        for (Item* i = hit; i; i = i->parent())
            if (i->editable()) {
                field = i;
                break;
            }
        // A press outside every editable item passes null here and so takes the focus away.
        focus(field);
    });
}

bool Stage::deliver_tap(Item* target) {
    bool ran = false;
    // Every event in the chain carries the target as a plain pointer, so it must live until the
    // last handler has returned.
    ItemPtr hold = target->shared_from_this();
    // Bubble from the item hit up to the root, as long as the items stay on display.
    std::vector<std::weak_ptr<Item>> chain;
    // The path is fixed before the first handler runs, so a handler that moves items about does
    // not change who is asked next.
    for (Item* i = target; i; i = i->parent()) chain.push_back(i->weak_from_this());
    for (auto& w : chain) {
        ItemPtr i = w.lock();
        if (!i || !i->on_display()) break;
        EventInfo ev;
        ev.type = Event::Tap;
        ev.target = target;
        // The dispatch stands before the || on purpose: the other way round, the first handler
        // that ran would keep the tap from all further parents.
        ran = i->dispatch(ev) || ran;
    }
    return ran;
}

void Stage::pointer_up(double x, double y) {
    run_event([&] {
        ItemPtr pressed = m_pressed.lock();
        m_pressed.reset();
        // Reset first, so that a release that makes no tap reads as not handled.
        m_last_tap_handled = false;
        Item* hit = hit_test(x, y);
        if (!pressed || !hit || !pressed->on_display()) return;
        // A tap is a press and a release on the same item (or inside it).
        bool same = false;
        for (Item* i = hit; i; i = i->parent())
            if (i == pressed.get()) same = true;
        if (!same) return;
        // The tap goes to the item pressed, not to the one under the release: press a panel, let
        // go over its child, and the panel gets it.
        m_last_tap_handled = deliver_tap(pressed.get());
    });
}

namespace {
// The shown buttons that answer the key, in drawing order (the topmost last).
void find_key_buttons(Item& item, DialogKey key, std::vector<Item*>& found) {
    if (!item.visible() || !item.pointer_enabled()) return;
    if (item.def().key == key) found.push_back(&item);
    for (const ItemPtr& c : item.children()) find_key_buttons(*c, key, found);
}
} // namespace

bool Stage::press_dialog_key(DialogKey key) {
    if (!m_root || key == DialogKey::None) return false;
    // Plain pointers suffice, because no handler runs until a button is chosen, and the search
    // ends with that one.
    std::vector<Item*> buttons;
    find_key_buttons(*m_root, key, buttons);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Item* button = *it;
        double x = 0, y = 0;
        button->centre_in_root(x, y);
        // A button under another dialog or layer is out of reach, as for a finger.
        if (tap_target(x, y) != button) continue;
        bool ran = false;
        run_event([&] { m_last_tap_handled = ran = deliver_tap(button); });
        return ran;
    }
    return false;
}

bool Stage::over_text_field(double x, double y) const {
    for (Item* i = hit_test(x, y); i; i = i->parent())
        if (i->editable()) return true;
    return false;
}

// The nearest item that decides wins, and an explicit setting goes before tap wiring. A child set
// to no hand inside a tappable button therefore shows none. The root's own wiring does not count.
bool Stage::shows_hand_cursor(double x, double y) const {
    for (Item* i = hit_test(x, y); i && i->parent(); i = i->parent()) {
        if (i->hand_cursor_set()) return i->hand_cursor();
        if (i->wired_count(Event::Tap) > 0) return true;
    }
    return false;
}

// The front of the chain is the innermost item under the pointer.
Item* Stage::hovered() const {
    if (m_hover_chain.empty()) return nullptr;
    ItemPtr i = m_hover_chain.front().lock();
    return i && i->on_display() ? i.get() : nullptr;
}

// Unlike tap_target, this leaves out the root and gives null when no item is wired for taps.
Item* Stage::hover_target() const {
    for (Item* i = hovered(); i && i->parent(); i = i->parent())
        if (i->wired_count(Event::Tap) > 0) return i;
    return nullptr;
}

void Stage::update_hover(Item* now_over) {
    // The hover look moves from one button to another.
    Item* was = hover_target();
    struct Redraw {
        Stage& stage;
        Item* was;
        // As a destructor this runs after the roll handlers below, so it compares with the hover
        // target they leave behind, and marks nothing if that is unchanged.
        ~Redraw() {
            Item* now = stage.hover_target();
            if (now == was) return;
            if (was && was->on_display()) stage.mark_changed(*was, kRestyled);
            if (now) stage.mark_changed(*now, kRestyled);
        }
    } redraw{*this, was};
    std::vector<std::weak_ptr<Item>> chain;
    for (Item* i = now_over; i; i = i->parent()) chain.push_back(i->weak_from_this());
    auto contains = [](const std::vector<std::weak_ptr<Item>>& v, const ItemPtr& p) {
        return std::any_of(v.begin(), v.end(), [&](const std::weak_ptr<Item>& w) { return w.lock() == p; });
    };
    auto old = m_hover_chain;
    // Stored before any handler runs, so a handler that asks what is hovered gets the new answer.
    m_hover_chain = chain;
    for (auto& w : old) {
        ItemPtr i = w.lock();
        // Only items that left the chain roll out, innermost first. Moving between two buttons in
        // one panel rolls out the first and rolls over the second; the panel hears nothing.
        if (i && i->on_display() && !contains(chain, i)) {
            EventInfo ev;
            ev.type = Event::RollOut;
            ev.target = i.get();
            i->dispatch(ev);
        }
    }
    // Roll-overs go the other way, from the outermost item inwards.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ItemPtr i = it->lock();
        if (i && i->on_display() && !contains(old, i)) {
            EventInfo ev;
            ev.type = Event::RollOver;
            ev.target = i.get();
            i->dispatch(ev);
        }
    }
}

void Stage::pointer_move(double x, double y) {
    run_event([&] { update_hover(hit_test(x, y)); });
}

void Stage::pointer_leave() {
    run_event([&] { update_hover(nullptr); });
}

void Stage::swipe(int direction) {
    run_event([&] {
        if (!m_root) return;
        EventInfo ev;
        ev.type = Event::Swipe;
        ev.target = m_root.get();
        ev.direction = direction;
        m_root->dispatch(ev);
    });
}

// A field off display reads as no focus, but the weak pointer is kept, so the field has the focus
// again if it returns to display.
Item* Stage::focused() const {
    ItemPtr f = m_focus.lock();
    return f && f->on_display() ? f.get() : nullptr;
}

bool Stage::accepts_input(const Item* field) {
    if (field && !field->on_display()) return false;
    // Focus may outlive what made the field usable: typing into a field that was
    // hidden or disabled since would change text nobody can see or is meant to edit.
    if (!field || !field->editable() || !field->shown_on_screen()) return false;
    // One disabled parent is enough to shut the field off.
    for (const Item* i = field; i; i = i->parent())
        if (!i->pointer_enabled()) return false;
    return true;
}

// The old field must be marked before m_focus changes, since focused() reads it. Null clears the
// focus.
void Stage::focus(Item* field) {
    // The focus ring leaves one field for another.
    if (Item* was = focused(); was && was != field) mark_changed(*was, kRestyled);
    m_focus = field ? field->weak_from_this() : std::weak_ptr<Item>{};
    // The caret starts behind the last character, and set_caret marks the newly focused field for
    // redrawing.
    set_caret(field ? code_point_count(field->text()) : 0);
}

// The caret counts code points, not bytes. It is limited on reading, because the text may have
// become shorter since the caret was set.
std::size_t Stage::caret() const {
    Item* f = focused();
    return f ? std::min(m_caret, code_point_count(f->text())) : 0;
}

void Stage::set_caret(std::size_t caret) {
    m_caret = caret;
    // Restarting the blink keeps the caret visible right after each move or keystroke.
    m_caret_moved_at = m_loop.now();
    m_blink_on = true;
    if (Item* f = focused()) mark_changed(*f, kRestyled);
}

// The whole half periods since the last move are counted, and an even count means on: after 1.5 of
// them the count is 1 and the caret is off, after 2.5 it is 2 and on.
bool Stage::caret_blink_on() const { return ((m_loop.now() - m_caret_moved_at) / kBlinkHalfPeriod) % 2 == 0; }

// Text and caret are both in place before Change goes out, so its handler sees the finished edit.
// Callers must already be inside run_event.
void Stage::edit(Item& field, std::string text, std::size_t caret) {
    field.set_text(std::move(text));
    set_caret(caret);
    EventInfo ev;
    ev.type = Event::Change;
    ev.target = &field;
    field.dispatch(ev);
}

void Stage::type_text(std::string_view utf8) {
    run_event([&] {
        Item* f = focused();
        if (!accepts_input(f)) return;
        auto allowed = filter_input(utf8, f->restriction());
        // Input of which nothing is allowed leaves text and caret alone and sends no Change.
        if (!allowed || allowed->empty()) return;
        const std::size_t at = caret();
        std::string t = f->text();
        // The caret position must become a byte offset before the insert: behind a two-byte first
        // letter, caret 1 is byte 2.
        t.insert(byte_offset(t, at), *allowed);
        edit(*f, std::move(t), at + code_point_count(*allowed));
    });
}

void Stage::backspace() { press_key(EditKey::Backspace); }

void Stage::press_key(EditKey key) {
    run_event([&] {
        // Tab comes before the field check, so it can also give focus when no field has it.
        if (key == EditKey::Tab || key == EditKey::BackTab) {
            move_focus(key == EditKey::BackTab);
            return;
        }
        Item* f = focused();
        if (!accepts_input(f)) return;
        const std::size_t at = caret(), count = code_point_count(f->text());
        // Left and right go by what the eye sees: in a right-to-left text the
        // left arrow moves on towards the text's end.
        const bool rtl = right_to_left(f->text());
        switch (key) {
        case EditKey::Backspace:
            if (at > 0) edit(*f, erase_code_point(f->text(), at - 1), at - 1);
            break;
        case EditKey::Delete:
            if (at < count) edit(*f, erase_code_point(f->text(), at), at);
            break;
        case EditKey::Left:
        case EditKey::Right: {
            // In left-to-right text Right gives false == false, which is forward; in right-to-left
            // text Left gives true == true, also forward.
            const bool forward = (key == EditKey::Left) == rtl;
            if (forward && at < count) set_caret(at + 1);
            if (!forward && at > 0) set_caret(at - 1);
            break;
        }
        case EditKey::Home:
            set_caret(0);
            break;
        case EditKey::End:
            set_caret(count);
            break;
        default:
            break;
        }
    });
}

namespace {
// Parents come before their children and siblings in list order; this is the order Tab follows.
void collect_fields(Item* item, std::vector<Item*>& out) {
    if (Stage::accepts_input(item)) out.push_back(item);
    for (const auto& c : item->children()) collect_fields(c.get(), out);
}
} // namespace

void Stage::move_focus(bool backwards) {
    if (!m_root) return;
    std::vector<Item*> fields;
    collect_fields(m_root.get(), fields);
    if (fields.empty()) return;
    auto it = std::find(fields.begin(), fields.end(), focused());
    std::size_t i;
    // With no usable field focused, Tab starts at the first field and back-tab at the last.
    if (it == fields.end())
        i = backwards ? fields.size() - 1 : 0;
    else {
        const auto at = static_cast<std::size_t>(it - fields.begin());
        // Both directions wrap round. The size is added before taking 1 off because the index is
        // unsigned: from 0 of 3 fields, backwards gives (0 + 3 - 1) % 3 = 2.
        i = backwards ? (at + fields.size() - 1) % fields.size() : (at + 1) % fields.size();
    }
    focus(fields[i]);
}

namespace {
void collect_playing(Item* item, std::vector<std::weak_ptr<Item>>& out) {
    if (item->playing() && item->frame_count() > 1) out.push_back(item->weak_from_this());
    for (const auto& c : item->children()) collect_playing(c.get(), out);
}

bool any_playing(const Item* item) {
    if (item->playing() && item->frame_count() > 1 && item->on_display()) return true;
    for (const auto& c : item->children())
        if (any_playing(c.get())) return true;
    return false;
}
} // namespace

// Tells the loop whether a frame can be skipped. A handler already switched off still counts until
// display_frame sweeps it out.
bool Stage::frame_has_work() const {
    if (!m_root) return false;
    // A focused field's caret blinks.
    return !m_frame_handlers.empty() || !m_tweens.empty() || any_playing(m_root.get()) || accepts_input(focused());
}

void Stage::display_frame() {
    if (!m_root) return;
    // Handlers registered from here on (by frame scripts or by the handlers
    // themselves) first run at the next displayed frame.
    const std::size_t registered = m_frame_handlers.size();
    // 1. Playing clips advance one frame, parents before children; clips made
    //    during this step start moving at the next frame.
    std::vector<std::weak_ptr<Item>> playing;
    collect_playing(m_root.get(), playing);
    for (auto& w : playing) {
        ItemPtr i = w.lock();
        // Checked again here, since an earlier clip's advance may have stopped or removed this
        // one.
        if (i && i->on_display() && i->playing()) i->advance();
    }
    // 2. Per-frame handlers registered before this frame, in registration order.
    for (std::size_t k = 0; k < registered && k < m_frame_handlers.size(); ++k) {
        // Worked on as a copy, because the handler may register others and so move the vector's
        // elements; the flag below is therefore set through the index.
        FrameHandler fh = m_frame_handlers[k];
        if (!fh.active) continue;
        ItemPtr i = fh.item.lock();
        if (!i || !i->on_display()) {
            m_frame_handlers[k].active = false;
            continue;
        }
        EventInfo ev;
        ev.type = Event::Frame;
        ev.target = i.get();
        ev.current = i.get();
        fh.handler(ev);
    }
    // Swept only after the loop, so that no index shifts while handlers run.
    std::erase_if(m_frame_handlers, [](const FrameHandler& f) { return !f.active; });
    // 3. Tweens.
    const Micros now = m_loop.now();
    for (auto& t : m_tweens) {
        ItemPtr i = t.item.lock();
        if (!i || !i->on_display()) {
            t.duration = -1;
            continue;
        }
        // The share of the time gone: 50 ms into 200 ms gives 0.25. A zero duration counts as done
        // at once, and the clamp below makes a late frame end at exactly 1.
        const double f = t.duration <= 0 ? 1.0 : static_cast<double>(now - t.start) / static_cast<double>(t.duration);
        i->set_scale(std::clamp(f, 0.0, 1.0));
        if (f >= 1.0) t.duration = -1;
    }
    std::erase_if(m_tweens, [](const Tween& t) { return t.duration < 0; });
    // 4. The caret blinks: a frame that turns it on or off must be drawn.
    if (accepts_input(focused())) {
        const bool on = caret_blink_on();
        if (on != m_blink_on) mark_changed(*focused(), kRestyled);
        m_blink_on = on;
    }
}

void Stage::add_frame_handler(Item& item, std::string_view name, Handler h) {
    // A second handler under the same name on the same item is ignored and the first stays.
    if (has_frame_handler(item, name)) return;
    m_frame_handlers.push_back(FrameHandler{item.weak_from_this(), std::string(name), std::move(h), true});
}

void Stage::remove_frame_handler(Item& item, std::string_view name) {
    // Only switched off, not erased, because a handler may call this while display_frame is
    // walking the list.
    for (auto& f : m_frame_handlers)
        if (f.active && f.name == name && f.item.lock().get() == &item) f.active = false;
}

// Handlers switched off do not count, so a name just removed can be registered again at once.
bool Stage::has_frame_handler(const Item& item, std::string_view name) const {
    return std::any_of(m_frame_handlers.begin(), m_frame_handlers.end(), [&](const FrameHandler& f) {
        return f.active && f.name == name && f.item.lock().get() == &item;
    });
}

void Stage::zoom_in(Item& item, double duration_ms) {
    // A new zoom replaces one still running on the item, so two never set its scale against each
    // other.
    std::erase_if(m_tweens, [&](const Tween& t) { return t.item.lock().get() == &item; });
    // At scale 0 hit_in passes over the item as a child, so it cannot be tapped until a frame has
    // made it grow.
    item.set_scale(0);
    m_tweens.push_back(Tween{item.weak_from_this(), m_loop.now(), static_cast<Micros>(duration_ms * 1000)});
}

// Stays true until the frame that brings the item to full size drops its tween.
bool Stage::zooming(const Item& item) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const Tween& t) { return t.item.lock().get() == &item; });
}

} // namespace plat
