#pragma once
// Draws the display tree into a bitmap with cairo and pango: only shown items,
// each in its current look (frame, opacity, scale), in the root's own
// coordinates, clipped to the bitmap; pixels nothing covers stay transparent.
// Arabic text is shaped and laid out right to left.
//
// `scale` is bitmap pixels per scene unit: a window larger than the scene gets
// the scene drawn at its own resolution (text rasterised at that size), not a
// scene-sized picture stretched afterwards.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/item.h"
#include "platform/look.h"

namespace plat {

class Stage;

// A rectangle of bitmap pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct TextCacheStats {
    std::size_t bytes = 0;   // held by the shaped-text pictures
    std::size_t entries = 0;
    std::size_t renders = 0; // texts shaped and drawn into a picture so far
};

// Where one drawn text stood, in the bitmap's pixels, for checks of the
// drawing: its box, the box of its ink, and its place in the drawing order.
struct TextRecord {
    const Item* item = nullptr;
    std::string text;
    Rect box;
    Rect ink;
    bool clipped = false; // cut to its box (a scrolled field)
    double font_size = 0;
    int order = 0;
};

struct PaintRecord {
    std::vector<TextRecord> texts;
    // For every backdrop drawn: how many texts were drawn before it, and so lie under it.
    std::vector<int> backdrops;
};

struct PaintOptions {
    bool text = true;                      // false: every text is left out
    const Item* without_text_of = nullptr; // this one item's texts are left out
    // The mouse's hover look, the focus ring and the caret; a saved picture has none.
    bool pointer_marks = true;
    PaintRecord* record = nullptr;
};

// The pictures painters keep of shaped texts and small shapes. Painters that
// share them (the window's and the saved picture's) lay out and keep each
// text once for each scale they draw at.
struct PaintCaches;
std::shared_ptr<PaintCaches> new_paint_caches();

class Painter {
public:
    // Without caches to share, the painter keeps its own.
    explicit Painter(const LookBook& looks, std::shared_ptr<PaintCaches> caches = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears `out` to 0 and draws `root` into it. `out` keeps its size.
    void paint(const Item& root, Bitmap& out, double scale = 1);
    void paint(const Item& root, Bitmap& out, const PaintOptions& options, double scale = 1);

    // Clears `band` and draws into it the rows of the whole picture that start
    // at `first_row`, exactly as paint() draws them into a bitmap of the whole
    // (as wide as `band`): a large picture painted band by band never needs
    // all its pixels at once.
    void paint_rows(const Item& root, const PixelTarget& band, int first_row, const PaintOptions& options,
                    double scale = 1);

    // Brings `out` up to date with the stage's tree, redrawing only the pixels
    // that the changes the stage collected since the last call touched, and
    // returns those areas (none when no pixel moved). The first call, and any
    // with another bitmap size, scale or root, draws everything. One painter
    // repaints a given stage; the result equals what `paint` draws.
    std::vector<PixelBox> repaint(Stage& stage, Bitmap& out, double scale = 1);
    // The same into pixels owned elsewhere; other pixels, stride or place than
    // the last call's draw everything, and so does the call after redraw_all()
    // (for pixels that may have been overwritten).
    std::vector<PixelBox> repaint(Stage& stage, const PixelTarget& out, double scale = 1);
    void redraw_all();

    TextCacheStats text_cache() const;

    // Fonts are set up when the first text is drawn; this does it now (the
    // interface's font files are read then).
    void start_fonts();

    // How `text` lays out in face `f` in an item box of w by h, exactly as
    // paint() lays it out there (wrapped to the box less the face's padding).
    struct TextFit {
        double width = 0, height = 0; // the laid-out text
        int lines = 0;
        bool inside = false;      // text and ink stay within the box less the padding
        bool whole_words = false; // every line break falls between words
        int missing_glyphs = 0;   // characters that no font of the stack draws
        bool fits() const { return inside && whole_words; }
        // The horizontal centre of the character at each byte offset of the
        // text, in drawing order, for checking that runs read as written.
        std::vector<double> char_x;
    };
    TextFit measure(const Face& f, std::string_view text, double w, double h) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace plat
