#pragma once
// What an item looks like, as plain data: the artwork fills a LookBook, the
// painter draws from it. One Face per frame of the item; frames past the last
// face use the last one.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Drawing; // platform/drawing.h

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

enum class Shape { None, Rect, RoundRect, Ellipse };
enum class TextAlign { Center, Start, End };
enum class Side { Left, Right };

struct Face;

// A small picture with its own place inside an item, drawn over the item's
// face: a tick, a tag saying what a look means. `x` counts from `side`.
struct Badge {
    Side side = Side::Left;
    double x = 0, y = 0, w = 0, h = 0;
    std::shared_ptr<const Face> face;
};

// Room kept clear inside an item's box, around its text.
struct Insets {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct Face {
    Shape shape = Shape::RoundRect;
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    double stroke_width = 0;
    double radius = 10;
    // A label drawn inside the item; a text field's own text replaces it.
    std::string label;
    Color ink{0.1, 0.1, 0.1, 1};
    double font_size = 22;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    Insets padding; // the text is laid out in the box less this
    // At 0 or more, only this fraction of the width is filled (bars, meters);
    // the rest shows `track`.
    double progress = -1;
    Color track{0, 0, 0, 0.1};
    Side fill_from = Side::Left; // the end the filled part starts from
    // Drawn over the shape and under the label, scaled to fit the item's box.
    std::shared_ptr<const Drawing> drawing;
    // The shape stands this far inside the item's box.
    double inset = 0;
    // Text on one line: a field being typed into scrolls to its caret, a shown
    // text too long for its box ends in an ellipsis.
    bool single_line = false;
    // A shown single line too long for its box is drawn smaller, down to this
    // size, before it ends in an ellipsis; 0 keeps it at `font_size`.
    double min_font_size = 0;
    // Text drawn at least this opaque, however dimmed the item is: a dimmed
    // button stays readable.
    double text_opacity_floor = 0;
    // A layer over the whole screen, drawn just under the item while it shows.
    Color backdrop{0, 0, 0, 0};
    std::vector<Badge> badges;
};

// How the painter marks the item under the mouse, or the field that takes the
// keyboard: a ring just outside the item's shape and a wash over it.
struct Highlight {
    Color ring{0, 0, 0, 0};
    double ring_width = 3;
    double gap = 2;
    Color wash{0, 0, 0, 0};
};

struct Look {
    std::vector<Face> faces;
    // Faces for while the item ignores the pointer, by frame as above; without
    // them a pointer-disabled item keeps its usual faces.
    std::vector<Face> disabled;
    const Face* face(int frame) const { return pick(faces, frame); }
    const Face* face(int frame, bool pointer_enabled) const {
        return !pointer_enabled && !disabled.empty() ? pick(disabled, frame) : pick(faces, frame);
    }

private:
    static const Face* pick(const std::vector<Face>& list, int frame) {
        if (list.empty()) return nullptr;
        if (frame < 1) frame = 1;
        const auto i = static_cast<std::size_t>(frame - 1);
        return &list[i < list.size() ? i : list.size() - 1];
    }
};

class LookBook {
public:
    void add(std::string name, Look look) { m_looks[std::move(name)] = std::move(look); }
    const Look* find(std::string_view name) const {
        auto it = m_looks.find(std::string(name));
        return it == m_looks.end() ? nullptr : &it->second;
    }

    // The marks of the pointer and the keyboard, shared by every look.
    const Highlight& hover() const { return m_hover; }
    void set_hover(Highlight h) { m_hover = h; }
    const Highlight& focus() const { return m_focus; }
    void set_focus(Highlight h) { m_focus = h; }
    const Color& caret() const { return m_caret; }
    void set_caret(Color c) { m_caret = c; }

private:
    std::map<std::string, Look> m_looks;
    Highlight m_hover;
    Highlight m_focus;
    Color m_caret{0, 0, 0, 1};
};

} // namespace plat
