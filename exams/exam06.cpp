#include "question/question_table.h"

namespace app {

// Exam 6's question clip is not built yet.
const QuestionClipTable* exam6_table() { return nullptr; }

} // namespace app
