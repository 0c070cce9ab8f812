/*
 * Turns the figures named in the exam content into drawings, sizes the place each takes on its
 * page, and registers a look for each one that exists. Every path goes through one table, filled
 * on the first request and unchanged afterwards, so sizing and painting share the same drawing.
 */
#include "artwork/question_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "artwork/artwork.h"
#include "artwork/figures.h"
#include "artwork/question_content.h"
#include "exams/exam_row.h"

namespace artwork {

namespace question {

std::shared_ptr<const plat::Drawing> question_figure(int exam, int q) {
    using app::kExams;
    using Figures = std::array<std::array<std::shared_ptr<const plat::Drawing>, questions::kQuestions>, kExams>;
    // The first call, whatever its arguments, builds the figures of all exams; slots without a
    // figure stay null.
    static const Figures all = [] {
        Figures f;
        for (int e = 1; e <= kExams; ++e) {
            const questions::Exam* content = questions::exam_content(e);
            if (!content) continue;
            for (const questions::Question& item : content->questions)
                if (item.figure && item.number >= 1 && item.number <= questions::kQuestions)
                    f[static_cast<std::size_t>(e - 1)][static_cast<std::size_t>(item.number - 1)] =
                        figure_drawing(item.figure->kind, item.figure->args);
        }
        return f;
    }();
    // Must precede the lookup: a 0 would wrap to a huge index once 1 is taken off and cast.
    if (exam < 1 || exam > kExams || q < 1 || q > questions::kQuestions) return nullptr;
    return all[static_cast<std::size_t>(exam - 1)][static_cast<std::size_t>(q - 1)];
}

plat::Rect figure_box(int exam, int q) {
    plat::Rect box = figure_box();
    const std::shared_ptr<const plat::Drawing> d = question_figure(exam, q);
    if (!d || d->width <= 0 || d->height <= 0) return box;
    // 0 stands for no label seen yet; a drawing without labels keeps the usual box.
    double smallest = 0;
    for (const plat::Mark& m : d->marks)
        if (m.kind == plat::Mark::Kind::Label && (smallest == 0 || m.font_size < smallest)) smallest = m.font_size;
    if (smallest <= 0) return box;
    // The drawing is scaled to fit its box whole; past the height's limit a
    // wider box brings nothing.
    const double wanted = std::min(kFigureLabelSize / smallest, box.h / d->height);
    // Only the width changes. Smallest label 16, drawing 300 by 200: min(20/16, 362/200) = 1.25,
    // so 375 wide, within 282 to 400.
    box.w = std::clamp(std::ceil(d->width * wanted), kFigureWidth, kFigureMaxWidth);
    return box;
}

} // namespace question

void add_figure_looks(plat::LookBook& book) {
    for (int exam = 1; exam <= app::kExams; ++exam)
        for (int q = 1; q <= questions::kQuestions; ++q) {
            plat::Face face;
            face.shape = plat::Shape::None;
            face.drawing = question::question_figure(exam, q);
            if (face.drawing) book.add(question::figure_look(exam, q), plat::Look{{face}});
        }
}

} // namespace artwork
