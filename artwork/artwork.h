#pragma once
// The app's artwork: looks of every item kind, screen layouts and the Arabic
// wording of the dialogs. Pure data; the painter draws it.
#include "platform/look.h"

namespace artwork {

void add_common_looks(plat::LookBook& book);   // artwork/common_looks.cpp
void add_home_looks(plat::LookBook& book);     // artwork/home_looks.cpp
void add_exam_looks(plat::LookBook& book);     // artwork/exam_looks.cpp
void add_question_looks(plat::LookBook& book); // artwork/question_looks.cpp
void add_countdown_looks(plat::LookBook& book); // artwork/countdown_looks.cpp
void add_figure_looks(plat::LookBook& book);   // artwork/question_figure.cpp

inline void add_all_looks(plat::LookBook& book) {
    add_common_looks(book);
    add_home_looks(book);
    add_exam_looks(book);
    add_question_looks(book);
    add_countdown_looks(book);
    add_figure_looks(book);
}

} // namespace artwork
