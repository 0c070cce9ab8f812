/*
 * Maps an exam number from 1 to 10 to its question table by calling that exam's own function, and
 * gives null for any other number.
 */
#include "question/question_table.h"

namespace app {

// Declared by hand here, so each definition must keep this name and empty parameter list in
// namespace app, or linking fails.
const QuestionClipTable* exam1_table();
const QuestionClipTable* exam2_table();
const QuestionClipTable* exam3_table();
const QuestionClipTable* exam4_table();
const QuestionClipTable* exam5_table();
const QuestionClipTable* exam6_table();
const QuestionClipTable* exam7_table();
const QuestionClipTable* exam8_table();
const QuestionClipTable* exam9_table();
const QuestionClipTable* exam10_table();

const QuestionClipTable* question_table(int exam) {
    switch (exam) {
    case 1: return exam1_table();
    case 2: return exam2_table();
    case 3: return exam3_table();
    case 4: return exam4_table();
    case 5: return exam5_table();
    case 6: return exam6_table();
    case 7: return exam7_table();
    case 8: return exam8_table();
    case 9: return exam9_table();
    case 10: return exam10_table();
    default: return nullptr;
    }
}

} // namespace app
