#pragma once
// The display tree. An ItemDef says what an item is (name, look, place, which
// frames of its parent it lives on, its own timeline); an Item is one on screen
// now, with its current visibility, frame, opacity and wiring. Items that belong
// to a frame of their parent are built in their initial look when the parent
// arrives at that frame and discarded when it leaves; items that span every frame
// persist.
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/loop.h"
#include "platform/text_input.h"

namespace plat {

class Item;
class Stage;
struct ClipDef;
using ItemPtr = std::shared_ptr<Item>;

enum class Event { Tap, RollOver, RollOut, Change, Swipe, Frame };

struct EventInfo {
    Event type = Event::Tap;
    Item* target = nullptr;  // where the event landed (the deepest item hit)
    Item* current = nullptr; // the item whose handler runs
    int direction = 0;       // swipes: +1 or -1
};

using Handler = std::function<void(const EventInfo&)>;
using FrameScript = std::function<void(Item& clip)>;

// A label of a timeline. Declared once as a constant, so a misspelt label is a
// compile error rather than a silent no-op.
struct Label {
    std::string_view name;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// A key of the keyboard that presses a dialog's button as a tap would: Enter
// the dialog's own action or a message's one answer, Escape its no or cancel.
enum class DialogKey { None, Enter, Escape };

// What a change did to an item, for the painter that repaints only what changed.
enum Change : unsigned {
    kMoved = 1,    // place, zoom or stretch: the same pixels, elsewhere
    kRestyled = 2, // visibility, opacity, frame or text: other pixels
};

// Where the window's painter last drew an item: its transform to the bitmap and
// the pixels its whole subtree covered. Kept by that painter alone.
struct PaintTrace {
    double matrix[6] = {};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // empty when x1 <= x0
    bool drawn = false; // the item itself was drawn (shown, not flattened)
    bool valid = false;
};

constexpr int kEveryFrame = INT_MAX;

// The edge of an item's box that its horizontal scale keeps in place: a bar on
// a right-to-left screen shrinks towards its right end.
enum class StretchFrom { Left, Right };

struct ItemDef {
    std::string name;          // instance name; may be empty for decoration
    std::string look;          // key into the LookBook; empty draws nothing
    Rect box;                  // place and size in the parent's coordinates
    int from = 1;              // first frame of the parent this item lives on
    int to = kEveryFrame;      // last frame of the parent this item lives on
    bool visible = true;       // initial visibility
    bool hit = true;           // false: pointer events pass through (hints, decoration)
    // Areas of the stage (root coordinates) beyond its own box where the item,
    // while shown, takes every press that no item above it takes, with or
    // without a handler: a dialog that dims the screen behind it, a clip that
    // covers the screen while it plays.
    std::vector<Rect> catches;
    DialogKey key = DialogKey::None; // the key that presses this button
    bool text_field = false;   // draws its text in place of the look's label
    bool editable = false;     // takes user text input
    std::string text;          // initial text of a text field
    int frames = 1;            // frame count when there is no ClipDef
    std::shared_ptr<const ClipDef> clip; // own timeline, scripts and children
    // In place of `clip`: a timeline made when the first item of this
    // definition is, for the many a run may never show.
    std::shared_ptr<class LazyClip> lazy_clip;
    StretchFrom stretch_from = StretchFrom::Left;
};

// A clip definition made on first use and kept from then on.
class LazyClip {
public:
    using Make = std::function<std::shared_ptr<const ClipDef>()>;
    explicit LazyClip(Make make) : m_make(std::move(make)) {}
    const std::shared_ptr<const ClipDef>& get() {
        if (!m_clip && m_make) {
            m_clip = m_make();
            m_make = nullptr;
        }
        return m_clip;
    }

private:
    Make m_make;
    std::shared_ptr<const ClipDef> m_clip;
};

struct ClipDef {
    std::string class_name;
    int frame_count = 1;
    bool autoplay = false; // plays on by itself from creation
    std::map<std::string, int, std::less<>> labels;
    std::map<int, FrameScript> scripts;
    std::vector<ItemDef> children;

    int frame_of(Label l) const {
        auto it = labels.find(l.name);
        return it == labels.end() ? 0 : it->second;
    }
};

class Item : public std::enable_shared_from_this<Item> {
public:
    Item(Stage& stage, const ItemDef& def, Item* parent, std::size_t order);
    ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Builds an item with its children and runs its frame-1 script.
    static ItemPtr create(Stage& stage, const ItemDef& def, Item* parent = nullptr, std::size_t order = 0);

    const std::string& name() const { return m_def.name; }
    const ItemDef& def() const { return m_def; }
    const ClipDef* clip_def() const { return m_def.clip.get(); }
    Item* parent() const { return m_parent; }
    Stage& stage() const { return *m_stage; }
    Item& root();
    const std::vector<ItemPtr>& children() const { return m_children; }
    Item* child(std::string_view name) const;
    // A path of instance names separated by '/', e.g. "msgLogin/txt_name".
    Item* find(std::string_view path) const;
    // The item at a path that the app's own tree always holds. A path that
    // names nothing is a fault in the tree's definitions, not a state a user
    // can reach: it is named on stderr and the program stops, rather than go
    // on acting on a missing item.
    Item& at(std::string_view path) const;
    bool on_display() const { return m_on_display; }

    // Looks.
    bool visible() const { return m_visible; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    double alpha() const { return m_alpha; }
    void set_alpha(double a);
    double x() const { return m_x; }
    double y() const { return m_y; }
    void set_x(double v);
    void set_y(double v);
    double width() const { return m_def.box.w; }
    double height() const { return m_def.box.h; }
    double scale_x() const { return m_scale_x; }
    void set_scale_x(double s);
    // The x, in the item's own box, that its horizontal scale keeps in place.
    double stretch_origin() const { return m_def.stretch_from == StretchFrom::Right ? m_def.box.w : 0; }
    double scale() const { return m_scale; }
    void set_scale(double s);
    bool hand_cursor() const { return m_hand_cursor; }
    void set_hand_cursor(bool v) {
        m_hand_cursor = v;
        m_hand_cursor_set = true;
    }
    // Whether anything has set the hand cursor, on or off, since the item was made.
    bool hand_cursor_set() const { return m_hand_cursor_set; }
    bool pointer_enabled() const { return m_pointer_enabled; }
    // A look may draw a pointer-disabled item differently, so the change redraws.
    void set_pointer_enabled(bool v) {
        if (m_pointer_enabled != v) touch(kRestyled);
        m_pointer_enabled = v;
    }
    // Shown, and every ancestor shown too.
    bool shown_on_screen() const;

    // Text fields. Text the app sets is stored exactly as given.
    const std::string& text() const { return m_text; }
    void set_text(std::string t);
    // How often the text has changed since the item was made.
    std::uint32_t text_changes() const { return m_text_changes; }
    bool editable() const { return m_def.editable; }
    void set_restriction(std::string_view pattern) { m_restriction = Restriction::parse(pattern); }
    const Restriction& restriction() const { return m_restriction; }

    // Timeline. Frames are numbered from 1.
    int frame() const { return m_frame; }
    int frame_count() const;
    bool playing() const { return m_playing; }
    void play() { m_playing = true; }
    void stop() { m_playing = false; }
    void goto_and_stop(int frame);
    void goto_and_play(int frame);
    void goto_and_stop(Label label);
    void goto_and_play(Label label);
    void next_frame();
    void prev_frame();
    // One step of play-on: the next frame, or frame 1 past the last.
    void advance();

    // Wiring by a stable name: wiring a name already wired to this item and event
    // does nothing; handlers run in wiring order.
    void wire(Event e, std::string_view handler_name, Handler h);
    void unwire(Event e, std::string_view handler_name);
    void unwire_all(Event e);
    bool wired(Event e, std::string_view handler_name) const;
    std::size_t wired_count(Event e) const;
    // Runs this item's handlers for the event; false when none ran.
    bool dispatch(const EventInfo& info);

    // An interval that ends when this item leaves the display.
    TimerId set_interval(int period_ms, std::function<void()> cb);

    // Fields of this one instance that the clip's own scripts keep (a clip
    // class's instance variables); they live and die with the item. Each set
    // is found by its type, so an item can carry several and no set is ever
    // read as another.
    template <class T> T& fields() {
        if (T* f = fields_if<T>()) return *f;
        auto made = std::make_shared<T>();
        T& f = *made;
        m_fields.push_back({std::type_index(typeid(T)), std::move(made)});
        return f;
    }
    template <class T> T* fields_if() const {
        for (const FieldSet& s : m_fields)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.data.get());
        return nullptr;
    }

    // Transform between this item's own coordinates and the root's.
    void to_root(double& x, double& y) const;
    bool from_root(double& x, double& y) const;
    void centre_in_root(double& x, double& y) const;

    PaintTrace& paint_trace() const { return m_paint_trace; }

private:
    friend class Stage;
    struct Wiring {
        Event event;
        std::string name;
        Handler handler;
    };

    void build_children_for_frame();
    void build_and_run_first_script();
    void arrive(int frame);
    void discard_subtree();
    void touch(unsigned change);

    Stage* m_stage;
    ItemDef m_def;
    Item* m_parent;
    std::size_t m_order;
    std::vector<ItemPtr> m_children;
    std::vector<Wiring> m_wiring;
    std::shared_ptr<int> m_life;
    struct FieldSet {
        std::type_index type;
        std::shared_ptr<void> data; // made as the type above
    };
    std::vector<FieldSet> m_fields;
    bool m_on_display = true;

    bool m_visible;
    double m_alpha = 1;
    double m_x, m_y;
    double m_scale_x = 1;
    double m_scale = 1;
    bool m_hand_cursor = false;
    bool m_hand_cursor_set = false;
    bool m_pointer_enabled = true;
    std::string m_text;
    std::uint32_t m_text_changes = 0;
    unsigned m_pending_changes = 0; // collected by the stage, not yet taken by a painter
    mutable PaintTrace m_paint_trace;
    Restriction m_restriction;
    int m_frame = 1;
    std::uint64_t m_arrivals = 0; // bumped on every arrival at a frame
    bool m_playing = false;
};

} // namespace plat
