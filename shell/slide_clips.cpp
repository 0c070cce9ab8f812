#include "shell/slide_clips.h"

#include <string>

#include "shell/defs.h"

namespace app {

using plat::Event;
using plat::EventInfo;
using plat::Item;

namespace {

constexpr int kOpeningFrames = kSlideFirstPage - 1;
constexpr int kInnerFrames = 24;
constexpr int kSelfAdvanceFrames = 120;

void nxtM2Fun(Item& slide) { slide.next_frame(); }
void prvM2Fun(Item& slide) { slide.prev_frame(); }

void bt1Fun(Item& slide) {
    slide.at("mc").stop();
    slide.at("bt2").show();
    slide.at("bt1").hide();
}

void bt2Fun(Item& slide) {
    slide.at("mc").play();
    slide.at("bt1").show();
    slide.at("bt2").hide();
}

// The inner animation: a dot that walks along a track and starts again.
std::shared_ptr<plat::ClipDef> inner_animation_def() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "slide_inner";
    clip->frame_count = kInnerFrames;
    clip->autoplay = true;
    clip->children.push_back(defs::decoration("slide/track", plat::Rect{0, 26, 400, 8}));
    for (int f = 1; f <= kInnerFrames; ++f) {
        const double x = (400 - 40) * (f - 1) / (kInnerFrames - 1.0);
        clip->children.push_back(defs::on_frames(defs::decoration("slide/dot", plat::Rect{x, 10, 40, 40}), f, f));
    }
    return clip;
}

std::shared_ptr<plat::ClipDef> slide_def() {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = "Symbol1بيسبيس_181";
    clip->frame_count = kSlideLastPage;
    clip->autoplay = true;
    // The opening: the heading grows in over frames 1 to 19.
    for (int f = 1; f <= kOpeningFrames; ++f) {
        const double s = 0.4 + 0.6 * f / kOpeningFrames;
        const double w = 700 * s, h = 90 * s;
        clip->children.push_back(
            defs::on_frames(defs::decoration("slide/opening", plat::Rect{(800 - w) / 2, 150 - h / 2, w, h}), f, f));
    }
    // One card per page, filling the panel above the paging buttons, and the
    // page's place among them between those buttons.
    for (int p = kSlideFirstPage; p <= kSlideLastPage; ++p) {
        const std::string n = std::to_string(p - kSlideFirstPage + 1);
        clip->children.push_back(defs::on_frames(defs::decoration("slide/page" + n, plat::Rect{50, 30, 700, 320}), p, p));
        clip->children.push_back(defs::on_frames(defs::decoration("slide/position" + n, plat::Rect{220, 440, 360, 60}), p, p));
    }
    // The paging buttons stay the same items on every page, so page 20's wiring
    // serves them all.
    auto on_pages = [](plat::ItemDef d) { return defs::on_frames(std::move(d), kSlideFirstPage, kSlideLastPage); };
    // The inner animation and its two buttons live on the first page only: page
    // 20's script hides bt2 without showing bt1, so had they carried a stopped
    // state back to it, neither button would be left to play the animation on.
    auto on_first_page = [](plat::ItemDef d) { return defs::on_frames(std::move(d), kSlideFirstPage, kSlideFirstPage); };
    // They stand in the first page's card, below its picture and sentence.
    plat::ItemDef inner = defs::item("mc", {}, plat::Rect{120, 274, 400, 60});
    inner.clip = inner_animation_def();
    clip->children.push_back(on_first_page(inner));
    clip->children.push_back(on_first_page(defs::item("bt1", "slide/bt1", plat::Rect{560, 276, 140, 56})));
    clip->children.push_back(on_first_page(defs::item("bt2", "slide/bt2", plat::Rect{560, 276, 140, 56})));
    clip->children.push_back(on_pages(defs::item("nxtM2", "slide/nxtM2", plat::Rect{40, 440, 160, 60})));
    clip->children.push_back(on_pages(defs::item("prvM2", "slide/prvM2", plat::Rect{600, 440, 160, 60})));

    clip->scripts[kSlideFirstPage] = [](Item& c) {
        c.at("nxtM2").wire(Event::Tap, "nxtM2Fun", [&c](const EventInfo&) { nxtM2Fun(c); });
        c.at("prvM2").wire(Event::Tap, "prvM2Fun", [&c](const EventInfo&) { prvM2Fun(c); });
        c.at("bt2").hide();
        c.at("bt1").wire(Event::Tap, "bt1Fun", [&c](const EventInfo&) { bt1Fun(c); });
        c.at("bt2").wire(Event::Tap, "bt2Fun", [&c](const EventInfo&) { bt2Fun(c); });
        c.stop();
        c.at("prvM2").hide();
        c.at("nxtM2").show();
    };
    clip->scripts[kSlideFirstPage + 1] = [](Item& c) {
        c.stop();
        c.at("prvM2").show();
    };
    for (int p = kSlideFirstPage + 2; p <= 30; ++p) clip->scripts[p] = [](Item& c) { c.stop(); };
    for (int p : {31, 32})
        clip->scripts[p] = [](Item& c) {
            c.stop();
            c.at("nxtM2").show();
        };
    clip->scripts[kSlideLastPage] = [](Item& c) {
        c.stop();
        c.at("nxtM2").hide();
    };
    return clip;
}

std::shared_ptr<plat::ClipDef> self_advancing_def(std::string class_name, plat::FrameScript act) {
    auto clip = std::make_shared<plat::ClipDef>();
    clip->class_name = std::move(class_name);
    clip->frame_count = kSelfAdvanceFrames;
    clip->autoplay = true;
    clip->scripts[kSelfAdvanceFrame] = std::move(act);
    return clip;
}

} // namespace

plat::ItemDef slide_clip_item(std::string name, plat::Rect box) {
    plat::ItemDef d = defs::item(std::move(name), {}, box);
    d.clip = slide_def();
    return d;
}

plat::ItemDef next_frame_clip_item() {
    plat::ItemDef d = defs::item({}, {}, plat::Rect{});
    d.clip = self_advancing_def("Symbol1hhhhcopy2_182", [](Item& c) {
        // The parent's go-to takes this clip away; nothing touches it afterwards.
        if (Item* parent = c.parent()) parent->next_frame();
    });
    return d;
}

plat::ItemDef to_aa_clip_item() {
    plat::ItemDef d = defs::item({}, {}, plat::Rect{});
    d.clip = self_advancing_def("Symbolص1صcopy2_198", [](Item& c) {
        if (Item* parent = c.parent()) parent->goto_and_stop(kAaLabel);
    });
    return d;
}

} // namespace app
