#include "question/question_table.h"

namespace app {

// Exam 1's row comes with the question clip.
const QuestionClipTable* exam1_table() { return nullptr; }

} // namespace app
