#pragma once
// The one question-clip behaviour, built from an exam's row: 25 pages, each with
// its options, result mark and help, and the next, previous and close buttons
// shared by all pages.
#include <memory>

#include "platform/item.h"
#include "question/question_table.h"

namespace app {
class AppRoot;

// The clip's definition (built once per AppRoot and exam).
std::shared_ptr<const plat::ClipDef> build_question_clip(AppRoot& app, const QuestionClipTable& table);

// The item that places the clip on its exam screen: named after the row's
// instance, hidden by the screen's entry.
plat::ItemDef question_clip_item(AppRoot& app, const QuestionClipTable& table);

} // namespace app
