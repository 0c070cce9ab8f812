#include "question/question_table.h"

namespace app {

// Exam 4's question clip is not built yet.
const QuestionClipTable* exam4_table() { return nullptr; }

} // namespace app
