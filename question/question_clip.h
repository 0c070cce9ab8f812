#pragma once
// The one question-clip behaviour, built from an exam's row: 25 pages, each with
// its options, result mark and help, and the next, previous and close buttons
// shared by all pages.
#include <functional>
#include <memory>
#include <vector>

#include "exams/exam_row.h"
#include "platform/item.h"
#include "shell/state.h"

namespace app {

// The pages whose entry ran on one clip instance, in order. The clip keeps no
// state of its own; this is only a record of what ran, for tests and traces.
// Only the latest entries are kept, so a long session does not grow it.
struct PageEntryLog {
    static constexpr std::size_t kKept = 64;
    std::vector<int> pages;
};

// Told of every answer: question 1 to 25 of the clip's exam has just been
// answered (the exam screen dims that question's marker).
using AnsweredFn = std::function<void(int question)>;

// What a question clip may touch beyond its own items: its exam's record, a
// sink for its debug lines, and its screen, told of every answer.
struct QuestionClipContext {
    ExamRecord record;
    std::function<void(std::string line)> trace;
    AnsweredFn on_answered;
};

// The clip's definition (built once per AppRoot and exam). A tap on an option
// writes the exam's record.
std::shared_ptr<const plat::ClipDef> build_question_clip(const ExamRow& row, QuestionClipContext context);

// The item that places the clip on its exam screen: named after the row's
// instance, hidden by the screen's entry.
plat::ItemDef question_clip_item(const ExamRow& row, QuestionClipContext context);

} // namespace app
