/*
 * Builds a fixed scene whose parts meet by name: one function registers the looks, another lists
 * items that refer to those looks by string, and the last wraps the list in a root item and sets
 * it on a stage. Building the screen does not register the looks, so a caller has to do both.
 * Renaming a look means changing it in the look list and in the item list alike.
 */
#pragma once
// A busy exam-like screen for the benchmarks: a full-screen backdrop, a panel
// with an Arabic question and four Arabic options, a 5x5 grid of numbered
// buttons with markers and marks, a clock, a report with text fields and a
// dialog; well over a hundred items.
#include <memory>
#include <string>

#include "platform/item.h"
#include "platform/look.h"
#include "platform/stage.h"

namespace bench_support {

inline void add_busy_looks(plat::LookBook& looks) {
    using namespace plat;
    looks.add("backdrop", Look{{Face{.shape = Shape::Rect, .fill = {0.93, 0.95, 0.98, 1}}}});
    looks.add("panel", Look{{Face{.fill = {1, 1, 1, 1}, .stroke = {0.2, 0.3, 0.5, 1}, .stroke_width = 2, .radius = 16}}});
    looks.add("question", Look{{Face{.shape = Shape::None, .font_size = 26, .bold = true, .align = TextAlign::Start}}});
    // Two faces, one for each of the two frames the option items declare: pale blue, then a
    // stronger blue.
    looks.add("option", Look{{Face{.fill = {0.9, 0.93, 1, 1}, .radius = 12, .font_size = 22, .align = TextAlign::Start},
                              Face{.fill = {0.6, 0.8, 1, 1}, .radius = 12, .font_size = 22, .align = TextAlign::Start}}});
    looks.add("grid", Look{{Face{.fill = {0.2, 0.4, 0.7, 1}, .radius = 8, .ink = {1, 1, 1, 1}, .font_size = 24, .bold = true}}});
    looks.add("marker", Look{{Face{.shape = Shape::Ellipse, .fill = {0.1, 0.7, 0.3, 1}}}});
    // The rs items declare two frames to go with these faces, a green tick and a red cross.
    looks.add("mark", Look{{Face{.shape = Shape::Ellipse, .fill = {0.1, 0.6, 0.2, 1}, .label = "✓", .ink = {1, 1, 1, 1}, .font_size = 14},
                            Face{.shape = Shape::Ellipse, .fill = {0.8, 0.1, 0.1, 1}, .label = "✗", .ink = {1, 1, 1, 1}, .font_size = 14}}});
    looks.add("button", Look{{Face{.fill = {0.95, 0.6, 0.1, 1}, .radius = 14, .font_size = 24, .bold = true}}});
    looks.add("field", Look{{Face{.fill = {1, 1, 1, 1}, .stroke = {0.5, 0.5, 0.5, 1}, .stroke_width = 1, .radius = 6,
                                  .font_size = 22, .align = TextAlign::Start}}});
    looks.add("bar", Look{{Face{.shape = Shape::Rect, .fill = {0.2, 0.7, 0.3, 1}, .progress = 0.72}}});
}

inline std::shared_ptr<plat::ClipDef> busy_screen_def() {
    using namespace plat;
    auto d = std::make_shared<ClipDef>();
    // Takes the definition by value and moves it into the list, so the strings of each temporary
    // are not copied again. Fields left out of a braced definition keep their defaults.
    auto add = [&](ItemDef def) { d->children.push_back(std::move(def)); };
    add({.name = "backdrop", .look = "backdrop", .box = {0, 0, 1280, 768}});
    add({.name = "panel", .look = "panel", .box = {30, 96, 800, 640}});
    add({.name = "q", .look = "question", .box = {60, 120, 740, 120}, .text_field = true,
         .text = "ما هو الحرف الذي يأتي بعد الباء في الأبجدية العربية؟ اختر الإجابة الصحيحة من بين الخيارات التالية"});
    const char* options[] = {"التاء", "الثاء", "الجيم", "الحاء"};
    // A step of 90 with boxes 70 high leaves gaps of 20. The tops are 270, 360, 450 and 540, so
    // the last option ends at 610, inside the panel, which ends at 736.
    for (int k = 0; k < 4; ++k)
        add({.name = "opt" + std::to_string(k + 1), .look = "option", .box = {80, 270.0 + 90 * k, 700, 70},
             .text_field = true, .text = std::string("الخيار ") + std::to_string(k + 1) + ": " + options[k], .frames = 2});
    // Each pass adds four items, so the grid makes up 100 of the screen's 117 children.
    for (int n = 1; n <= 25; ++n) {
        const int row = (n - 1) / 5, col = (n - 1) % 5;
        // Columns run from right to left, as Arabic reads. Button 1 has x = 1200 and button 5 has
        // x = 880; button 7 is row 1, column 1, giving x = 1120 and y = 200. x is an anchor, and
        // the button's left edge is x - 60.
        const double x = 1200 - col * 80, y = 110.0 + row * 90;
        add({.name = "btn" + std::to_string(n), .look = "grid", .box = {x - 60, y, 64, 64}, .text_field = true,
             .text = std::to_string(n)});
        // The marker straddles the button's top left corner and the mark below its bottom right
        // one.
        add({.name = "mk" + std::to_string(n), .look = "marker", .box = {x - 62, y - 4, 14, 14}, .hit = false});
        add({.name = "rs" + std::to_string(n), .look = "mark", .box = {x - 10, y + 44, 22, 22}, .hit = false, .frames = 2});
        // The caption fills y + 64 to y + 84, ending just above the next row's marker at y + 86.
        add({.name = "lb" + std::to_string(n), .look = "question", .box = {x - 60, y + 64, 64, 20}, .hit = false,
             .text_field = true, .text = "سؤال"});
    }
    add({.name = "clock", .look = "field", .box = {870, 20, 300, 56}, .hit = false, .text_field = true,
         .text = "الوقت المتبقي 29:59"});
    add({.name = "bar", .look = "bar", .box = {870, 580, 380, 24}, .hit = false});
    add({.name = "student", .look = "field", .box = {870, 620, 380, 44}, .text_field = true, .text = "الطالب: أحمد علي"});
    add({.name = "teacher", .look = "field", .box = {870, 670, 380, 44}, .text_field = true, .text = "المعلم: سارة محمود"});
    add({.name = "submit", .look = "button", .box = {30, 20, 180, 60}, .text_field = true, .text = "تسليم"});
    add({.name = "home", .look = "button", .box = {230, 20, 180, 60}, .text_field = true, .text = "الرئيسية"});
    // Centred on the scene: 360 + 560 / 2 = 640 and 234 + 300 / 2 = 384. The two buttons below
    // stand 60 in from its left and right edges.
    add({.name = "dialog", .look = "panel", .box = {360, 234, 560, 300}});
    add({.name = "dlg_text", .look = "question", .box = {390, 260, 500, 140}, .hit = false, .text_field = true,
         .text = "هل تريد تسليم الاختبار الآن؟ لن تتمكن من تغيير إجاباتك بعد التسليم"});
    add({.name = "yes", .look = "button", .box = {420, 440, 180, 60}, .text_field = true, .text = "نعم"});
    add({.name = "no", .look = "button", .box = {680, 440, 180, 60}, .text_field = true, .text = "لا"});
    return d;
}

inline plat::ItemPtr make_busy_screen(plat::Stage& stage) {
    plat::ItemDef root{.name = "root", .box = {0, 0, 1280, 768}};
    // The clip is attached before the item is created, because create receives the definition as
    // it stands at that moment.
    root.clip = busy_screen_def();
    auto r = plat::Item::create(stage, root);
    stage.set_root(r);
    return r;
}

} // namespace bench_support
