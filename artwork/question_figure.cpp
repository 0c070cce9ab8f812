#include "artwork/question_figure.h"

#include <array>

#include "artwork/artwork.h"
#include "artwork/figures.h"
#include "artwork/question_content.h"

namespace artwork {

namespace question {

std::shared_ptr<const plat::Drawing> question_figure(int exam, int q) {
    constexpr int kExams = 10;
    using Figures = std::array<std::array<std::shared_ptr<const plat::Drawing>, questions::kQuestions>, kExams>;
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
    if (exam < 1 || exam > kExams || q < 1 || q > questions::kQuestions) return nullptr;
    return all[static_cast<std::size_t>(exam - 1)][static_cast<std::size_t>(q - 1)];
}

} // namespace question

void add_figure_looks(plat::LookBook& book) {
    for (int exam = 1; exam <= 10; ++exam)
        for (int q = 1; q <= questions::kQuestions; ++q) {
            plat::Face face;
            face.shape = plat::Shape::None;
            face.drawing = question::question_figure(exam, q);
            if (face.drawing) book.add(question::figure_look(exam, q), plat::Look{{face}});
        }
}

} // namespace artwork
