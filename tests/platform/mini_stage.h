#pragma once
// A small stage for the layer's own tests: a runtime with a few looks, a root
// clip built from plain item definitions, and input by instance path.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gallery.h"
#include "platform/painter.h"
#include "platform/runtime.h"

namespace platform_tests {

inline plat::ItemDef item(std::string name, plat::Rect box, std::string look = "box") {
    plat::ItemDef d;
    d.name = std::move(name);
    d.look = std::move(look);
    d.box = box;
    return d;
}

inline plat::ItemDef clip(std::string name, plat::Rect box, std::shared_ptr<plat::ClipDef> def,
                          std::string look = "box") {
    plat::ItemDef d = item(std::move(name), box, std::move(look));
    d.clip = std::move(def);
    return d;
}

struct MiniStage {
    plat::HeadlessGallery backend;
    plat::Runtime rt{backend};
    std::shared_ptr<plat::ClipDef> root_def = std::make_shared<plat::ClipDef>();
    plat::ItemPtr root;

    MiniStage() {
        using namespace plat;
        rt.looks.add("box", Look{{Face{.shape = Shape::Rect, .fill = {1, 0, 0, 1}}}});
        rt.looks.add("blue", Look{{Face{.shape = Shape::Rect, .fill = {0, 0, 1, 1}}}});
        rt.looks.add("two", Look{{Face{.shape = Shape::Rect, .fill = {1, 0, 0, 1}},
                                  Face{.shape = Shape::Rect, .fill = {0, 1, 0, 1}}}});
        rt.looks.add("ink", Look{{Face{.shape = Shape::None, .ink = {0, 0, 0, 1}, .font_size = 28,
                                       .align = TextAlign::Start}}});
    }

    // Builds the root from the children added to root_def so far.
    plat::Item& build() {
        plat::ItemDef r{.name = "root", .box = {0, 0, 1280, 768}};
        r.clip = root_def;
        root = plat::Item::create(rt.stage, r);
        rt.stage.set_root(root);
        return *root;
    }

    plat::Item* at(std::string_view path) { return root->find(path); }

    // A press and release at the centre of the item; true when a tap handler ran.
    bool tap(std::string_view path) {
        plat::Item* i = at(path);
        if (!i) return false;
        double x, y;
        i->centre_in_root(x, y);
        return tap_at(x, y);
    }
    bool tap_at(double x, double y) {
        rt.stage.pointer_down(x, y);
        rt.stage.pointer_up(x, y);
        return rt.stage.last_tap_handled();
    }

    plat::Bitmap draw() {
        plat::Painter painter(rt.looks);
        plat::Bitmap b(1280, 768);
        painter.paint(*root, b);
        return b;
    }
};

} // namespace platform_tests
