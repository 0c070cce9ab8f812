#include "question/question_table.h"

namespace app {

// Exam 10's question clip is not built yet.
const QuestionClipTable* exam10_table() { return nullptr; }

} // namespace app
