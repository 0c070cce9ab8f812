#pragma once
// The stage: the root of the display tree and the place where input, displayed
// frames, per-frame handlers and tweens are dispatched. Discarded items are kept
// until the event that discarded them has finished, so a handler may safely
// remove the screen that holds its own item.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/item.h"
#include "platform/loop.h"
#include "platform/system.h"

namespace plat {

// Keys that edit or move between text fields.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Tab, BackTab };

class Stage {
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 768;

    Stage(EventLoop& loop, System& system);
    ~Stage();

    EventLoop& loop() { return m_loop; }
    System& system() { return m_system; }

    void set_root(ItemPtr root);
    Item* root() const { return m_root.get(); }

    // Runs `fn` as one event: deferred discards are finished when it returns.
    void run_event(const std::function<void()>& fn);

    // Pointer input in the root's coordinates. A tap is a press and a release
    // on the same item; hit-testing happens when each event is dispatched.
    void pointer_down(double x, double y);
    void pointer_up(double x, double y);
    void pointer_move(double x, double y);
    void pointer_leave();
    // The deepest shown, pointer-enabled item under the point, or null.
    Item* hit_test(double x, double y) const;
    // The item a press at the point would land on, walking up to the first that
    // has a tap handler (or the hit item itself when none has).
    Item* tap_target(double x, double y) const;
    // Taps the topmost shown button that answers the key, when a press at its
    // centre would reach it (no dialog or layer covers it); false when there is
    // none. A key with no such button does nothing at all.
    bool press_dialog_key(DialogKey key);
    // Whether the last tap ran at least one handler.
    bool last_tap_handled() const { return m_last_tap_handled; }

    // A horizontal swipe over the whole display, +1 or -1.
    void swipe(int direction);

    // Text input goes to the focused editable field. A press on an editable
    // field focuses it; a press elsewhere clears the focus. Typing, a paste and
    // an input method's commit all arrive through type_text; a field that is
    // hidden or pointer-disabled takes none of them.
    //
    // The caret stands between code points of the focused field's text, at its
    // end when the field gets the focus; typing goes in at the caret. Tab and
    // BackTab move the focus through the fields that take input, in the order
    // they stand in the tree. The caret blinks by the loop's clock and shows
    // steadily for a moment after every edit or move.
    Item* focused() const;
    void focus(Item* field);
    void type_text(std::string_view utf8);
    void backspace();
    void press_key(EditKey key);
    // The caret of the focused field, in code points from the start of its text.
    std::size_t caret() const;
    bool caret_blink_on() const;
    static constexpr Micros kBlinkHalfPeriod = 530000;
    // Whether the field is focused, shown and not pointer-disabled (with its parents).
    static bool accepts_input(const Item* field);

    // The deepest item under the mouse since its last move, or null, and the
    // button it belongs to: the nearest item from it up that takes taps.
    Item* hovered() const;
    Item* hover_target() const;
    // Whether the mouse over this point shows the hand: as the nearest item
    // under it whose hand cursor was set says, or, where nothing set one, when
    // that item takes taps.
    bool shows_hand_cursor(double x, double y) const;
    // Whether the point lies over a text field that takes input there: the
    // mouse shows the text cursor.
    bool over_text_field(double x, double y) const;

    // The displayed frame: playing clips advance one frame, per-frame handlers
    // run in registration order, tweens move on.
    void display_frame();
    // Whether a displayed frame now would change anything: a clip plays, a
    // per-frame handler is registered or a tween runs.
    bool frame_has_work() const;

    // Per-frame handlers; registering an item and name twice does nothing.
    void add_frame_handler(Item& item, std::string_view name, Handler h);
    void remove_frame_handler(Item& item, std::string_view name);
    bool has_frame_handler(const Item& item, std::string_view name) const;

    // Grows an item from scale 0 to 1, linearly, about its centre. A new zoom of
    // an item still zooming restarts it.
    void zoom_in(Item& item, double duration_ms = 100);
    bool zooming(const Item& item) const;

    // Bumped by every change of something drawn, so a window redraws only when needed.
    std::uint64_t revision() const { return m_revision; }
    // Something drawn changed in a way no single item tells: all of it is redrawn.
    void touch() {
        ++m_revision;
        m_changed_everything = true;
    }
    // The items changed since the painter last took them, each once, with what
    // changed; an item made or discarded is told by its parent's change of frame.
    void mark_changed(Item& item, unsigned change);
    struct Changes {
        std::vector<std::pair<std::weak_ptr<Item>, unsigned>> items;
        bool everything = false;
    };
    Changes take_changes();

    void defer_discard(ItemPtr item) { m_graveyard.push_back(std::move(item)); }

private:
    struct FrameHandler {
        std::weak_ptr<Item> item;
        std::string name;
        Handler handler;
        bool active = true;
    };
    struct Tween {
        std::weak_ptr<Item> item;
        Micros start;
        Micros duration;
    };

    void finish_event();
    void set_caret(std::size_t caret);
    void edit(Item& field, std::string text, std::size_t caret);
    void move_focus(bool backwards);
    bool deliver_tap(Item* target);
    void update_hover(Item* now_over);

    EventLoop& m_loop;
    System& m_system;
    ItemPtr m_root;
    int m_depth = 0;
    std::vector<ItemPtr> m_graveyard;
    std::vector<FrameHandler> m_frame_handlers;
    std::vector<Tween> m_tweens;
    std::weak_ptr<Item> m_pressed;
    std::vector<std::weak_ptr<Item>> m_hover_chain;
    std::weak_ptr<Item> m_focus;
    std::size_t m_caret = 0;
    Micros m_caret_moved_at = 0;
    bool m_blink_on = true;
    bool m_last_tap_handled = false;
    std::uint64_t m_revision = 0;
    std::vector<std::weak_ptr<Item>> m_changed;
    bool m_changed_everything = true;
};

} // namespace plat
