#include "question/question_table.h"

namespace app {

// Exam 7's question clip is not built yet.
const QuestionClipTable* exam7_table() { return nullptr; }

} // namespace app
