#include "question/question_table.h"

namespace app {

// Exam 9's question clip is not built yet.
const QuestionClipTable* exam9_table() { return nullptr; }

} // namespace app
