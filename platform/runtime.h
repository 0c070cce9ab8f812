#pragma once
// Everything the app needs of its platform, in one place: the loop and its clock,
// the stage, the mixer, the photo gallery's backend, the looks and the system
// services. The desktop and the tests each build one.
#include "platform/gallery.h"
#include "platform/painter.h"
#include "platform/look.h"
#include "platform/loop.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/system.h"

namespace plat {

struct Runtime {
    explicit Runtime(GalleryBackend& gallery_backend, int frames_per_second = 24)
        : loop(frames_per_second), stage(loop, system), mixer(loop), gallery(gallery_backend) {}

    EventLoop loop;
    System system;
    Stage stage;
    Mixer mixer;
    GalleryBackend& gallery;
    LookBook looks;
    // Shared by the painters of this app's pictures.
    std::shared_ptr<PaintCaches> paint_caches = new_paint_caches();
};

} // namespace plat
