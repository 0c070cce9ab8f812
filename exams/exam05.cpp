#include "question/question_table.h"

namespace app {

// Exam 5's question clip is not built yet.
const QuestionClipTable* exam5_table() { return nullptr; }

} // namespace app
