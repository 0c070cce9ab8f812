#include "question/question_table.h"

namespace app {

// Exam 3's question clip is not built yet.
const QuestionClipTable* exam3_table() { return nullptr; }

} // namespace app
