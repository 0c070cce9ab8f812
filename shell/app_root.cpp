/*
 * Builds the root clip's definition on construction, turns it into the display tree on launch, and
 * steers that tree from then on.
 */
#include "shell/app_root.h"

#include "artwork/artwork.h"
#include "exams/exam_row.h"
#include "shell/positions.h"

namespace app {

AppRoot::AppRoot(plat::Runtime& runtime) : m_rt(runtime) {
    artwork::add_all_looks(m_rt.looks);
    m_def = std::make_shared<plat::ClipDef>();
    m_def->class_name = "AppRoot";
    // Takes the last row's position as the timeline's length, so the rows must stand in ascending
    // order of position.
    m_def->frame_count = exam_rows().back().position;
    m_def->autoplay = true;
    m_def->labels.emplace(std::string(pos::kHomeLabel.name), pos::kHome);
}

AppRoot::~AppRoot() {
    // The tree's scripts point back here; take the tree down first.
    if (m_root) m_rt.stage.set_root(nullptr);
}

void AppRoot::launch() {
    plat::ItemDef def;
    def.name = "AppRoot";
    def.box = {0, 0, plat::Stage::kWidth, plat::Stage::kHeight};
    def.clip = m_def;
    m_rt.stage.run_event([&] {
        m_root = plat::Item::create(m_rt.stage, def);
        m_rt.stage.set_root(m_root);
    });
}

void AppRoot::returnHome() {
    m_root->goto_and_stop(pos::kClearChosen);
    m_root->goto_and_stop(pos::kHomeLabel);
}

void AppRoot::play_click() {
    // Stays silent until both the sound and its settings exist.
    if (sound1 && myTransform1) m_rt.mixer.play(sound1, 0, myTransform1->volume);
}

} // namespace app
