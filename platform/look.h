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
    // Drawn over the shape and under the label, scaled to fit the item's box.
    std::shared_ptr<const Drawing> drawing;
};

struct Look {
    std::vector<Face> faces;
    const Face* face(int frame) const {
        if (faces.empty()) return nullptr;
        if (frame < 1) frame = 1;
        const auto i = static_cast<std::size_t>(frame - 1);
        return &faces[i < faces.size() ? i : faces.size() - 1];
    }
};

class LookBook {
public:
    void add(std::string name, Look look) { m_looks[std::move(name)] = std::move(look); }
    const Look* find(std::string_view name) const {
        auto it = m_looks.find(std::string(name));
        return it == m_looks.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Look> m_looks;
};

} // namespace plat
