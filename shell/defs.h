#pragma once
// Small builders for the shell's item definitions, so the screens read as a list
// of what stands where.
#include <string>
#include <vector>

#include "platform/item.h"

namespace app::defs {

inline plat::ItemDef item(std::string name, std::string look, plat::Rect box, bool visible = true) {
    plat::ItemDef d;
    d.name = std::move(name);
    d.look = std::move(look);
    d.box = box;
    d.visible = visible;
    return d;
}

// Artwork that never takes a tap.
inline plat::ItemDef decoration(std::string look, plat::Rect box) {
    plat::ItemDef d = item({}, std::move(look), box);
    d.hit = false;
    return d;
}

inline plat::ItemDef text_field(std::string name, std::string look, plat::Rect box, bool editable) {
    plat::ItemDef d = item(std::move(name), std::move(look), box);
    d.text_field = true;
    d.editable = editable;
    return d;
}

// A panel with its children; its own frame has no timeline of note.
inline plat::ItemDef panel(std::string name, std::string look, plat::Rect box, std::vector<plat::ItemDef> children,
                           bool visible = true) {
    plat::ItemDef d = item(std::move(name), std::move(look), box, visible);
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = d.name;
    clip->children = std::move(children);
    d.clip = std::move(clip);
    return d;
}

// A layer that takes the presses on these areas of the screen as well as on its box.
inline plat::ItemDef catching(plat::ItemDef d, std::vector<plat::Rect> areas) {
    d.catches = std::move(areas);
    return d;
}

// A dialog's button that a key of the keyboard presses as well as a tap.
inline plat::ItemDef pressed_by(plat::DialogKey key, plat::ItemDef d) {
    d.key = key;
    return d;
}

// Places a definition on a span of its parent's frames.
inline plat::ItemDef on_frames(plat::ItemDef d, int from, int to) {
    d.from = from;
    d.to = to;
    return d;
}

} // namespace app::defs
