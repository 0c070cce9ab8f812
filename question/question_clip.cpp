#include "question/question_clip.h"

#include "shell/app_root.h"

namespace app {

std::shared_ptr<const plat::ClipDef> build_question_clip(AppRoot&, const QuestionClipTable& table) {
    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = table.class_name;
    def->frame_count = 25;
    return def;
}

plat::ItemDef question_clip_item(AppRoot& app, const QuestionClipTable& table) {
    plat::ItemDef d;
    d.name = table.instance;
    d.clip = build_question_clip(app, table);
    return d;
}

} // namespace app
