#include "question/question_table.h"

namespace app {

// Exam 2's question clip is not built yet.
const QuestionClipTable* exam2_table() { return nullptr; }

} // namespace app
