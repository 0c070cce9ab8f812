#include "question/question_table.h"

namespace app {

// Exam 8's question clip is not built yet.
const QuestionClipTable* exam8_table() { return nullptr; }

} // namespace app
