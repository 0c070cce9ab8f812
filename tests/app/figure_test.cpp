#include <gtest/gtest.h>

#include "artwork/figures.h"
#include "artwork/question_content.h"
#include "artwork/question_figure.h"
#include "exams/exam_row.h"
#include "harness/app_harness.h"
#include "shell/shared_dialogs.h"
#include "tests/platform/mini_stage.h"

namespace {

using platform_tests::item;
using platform_tests::MiniStage;

// Draws the figure of `line` alone into a box of the given size at the origin.
plat::Bitmap draw_figure(const char* line, double w, double h) {
    MiniStage s;
    plat::Face face;
    face.shape = plat::Shape::None;
    face.drawing = artwork::figure_drawing(line);
    EXPECT_TRUE(face.drawing) << line;
    s.rt.looks.add("figure", plat::Look{{face}});
    s.root_def->children.push_back(item("figure", {0, 0, w, h}, "figure"));
    s.build();
    return s.draw();
}

bool dark(const plat::Bitmap& b, double x, double y) {
    const auto p = b.at(static_cast<int>(x), static_cast<int>(y));
    return plat::Bitmap::alpha(p) > 200 && plat::Bitmap::red(p) < 80 && plat::Bitmap::green(p) < 80;
}

bool orange(const plat::Bitmap& b, double x, double y) {
    const auto p = b.at(static_cast<int>(x), static_cast<int>(y));
    return plat::Bitmap::alpha(p) > 200 && plat::Bitmap::red(p) > 200 && plat::Bitmap::green(p) > 120 &&
           plat::Bitmap::green(p) < 190 && plat::Bitmap::blue(p) < 60;
}

int inked(const plat::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += plat::Bitmap::alpha(b.at(x, y)) > 100;
    return n;
}

} // namespace

TEST(Figures, KnownKindsWithFittingArgumentsOnly) {
    for (const char* good : {"rect 6 4", "square 5", "triangle 3 4 5", "angle 90", "angle 180", "polygon 6", "clock 3 45",
                             "clock 12 0", "ruler 7", "ruler 2 8.5", "scale 5 3.5", "  clock   10 30  "})
        EXPECT_TRUE(artwork::figure_drawing(good)) << good;
    for (const char* bad : {"", "hexagon 6", "rect 6", "rect 6 4 2", "rect 6 x", "rect -6 4", "square 0",
                            "triangle 1 2 5", "triangle 3 4", "angle 0", "angle 200", "polygon 2", "polygon 6.5",
                            "clock 3 60", "clock 3.5 0", "clock 24 0", "ruler 5 3", "ruler 2 8.3", "ruler 1 2 3", "scale 5 6",
                            "scale 0 0", "clock 3 45abc"})
        EXPECT_FALSE(artwork::figure_drawing(bad)) << '"' << bad << '"';
}

// The clock's face is laid out in a 300 by 300 space, its centre in the
// middle; drawn in a box of that size, one unit is one pixel.
TEST(Figures, ClockHandsPointAtTheTime) {
    constexpr double c = 150;
    const plat::Bitmap half_past_three = draw_figure("clock 3 30", 300, 300);
    EXPECT_TRUE(dark(half_past_three, c, c + 70));  // the minute hand, straight down
    EXPECT_FALSE(dark(half_past_three, c, c - 70)); // nothing straight up
    // The hour hand half way from 3 to 4, on the right.
    EXPECT_TRUE(dark(half_past_three, c + 45 * 0.966, c + 45 * 0.259));
    EXPECT_FALSE(dark(half_past_three, c - 45 * 0.966, c + 45 * 0.259));

    const plat::Bitmap quarter_to_ten = draw_figure("clock 9 45", 300, 300);
    EXPECT_TRUE(dark(quarter_to_ten, c - 70, c));  // minutes at 9
    EXPECT_FALSE(dark(quarter_to_ten, c + 70, c));
    EXPECT_TRUE(dark(quarter_to_ten, c - 45 * 0.924, c - 45 * 0.383)); // hours three quarters of the way to 10
    EXPECT_FALSE(dark(quarter_to_ten, c + 45 * 0.924, c - 45 * 0.383));
}

// The ruler is 36 units a centimetre from 20 units in, the pencil lying on
// the band 42 to 68 units from the top: drawn at its own size it spans from
// mark `from` to mark `to`.
TEST(Figures, PencilSpansItsMarksOnTheRuler) {
    const plat::Bitmap b = draw_figure("ruler 2 8.5", 400, 164);
    auto x = [](double cm) { return 20 + cm * 36; };
    for (double cm : {2.1, 5.0, 8.0}) EXPECT_TRUE(orange(b, x(cm), 55)) << cm;
    for (double cm : {1.8, 8.7, 9.5}) EXPECT_FALSE(orange(b, x(cm), 55)) << cm;
    // The scale itself: a centimetre mark at 5, none half way to 6 at full height.
    EXPECT_TRUE(dark(b, x(5), 100));
    EXPECT_FALSE(dark(b, x(5.25), 100));
}

// An acute angle opens up to the right of its point, an obtuse one back over it.
TEST(Figures, AngleOpensTheWayItsMeasureSays) {
    const plat::Bitmap acute = draw_figure("angle 40", 300, 300);
    const plat::Bitmap obtuse = draw_figure("angle 130", 300, 300);
    EXPECT_EQ(inked(acute, 0, 0, 60, 120), 0);
    EXPECT_GT(inked(acute, 180, 0, 300, 150), 100);
    EXPECT_GT(inked(obtuse, 0, 0, 60, 150), 100);
}

// Every figure a question file names is one the artwork draws.
TEST(QuestionFigures, EveryFigureInTheQuestionFilesIsDrawn) {
    int figures = 0;
    for (int exam = 1; exam <= app::kExams; ++exam) {
        const artwork::questions::Exam* content = artwork::questions::exam_content(exam);
        if (!content) {
            ADD_FAILURE() << "exam " << exam << " has no question content";
            continue;
        }
        for (const artwork::questions::Question& item : content->questions) {
            if (!item.figure) continue;
            ++figures;
            std::string line = item.figure->kind;
            for (const std::string& a : item.figure->args) line += " " + a;
            EXPECT_TRUE(artwork::question::question_figure(exam, item.number))
                << artwork::questions::where(exam, item.number, item.line) << "cannot draw the figure \"" << line << "\"";
        }
    }
    EXPECT_GT(figures, 0);
}

// Each figure of the files, drawn alone in the figure's place, inks inside
// that place only: its labels do not spill onto the options beside it.
// Its labels are drawn at least 20 px tall on the page.
TEST(QuestionFigures, EveryFigureStaysInsideItsBox) {
    constexpr int kMargin = 40;
    for (int exam = 1; exam <= app::kExams; ++exam)
        for (int q = 1; q <= 25; ++q) {
            const auto drawing = artwork::question::question_figure(exam, q);
            if (!drawing) continue;
            const plat::Rect box = artwork::question::figure_box(exam, q);
            // The drawing painter's own scale: the drawing fitted whole to its box.
            const double scale = std::min(box.w / drawing->width, box.h / drawing->height);
            for (const plat::Mark& m : drawing->marks)
                if (m.kind == plat::Mark::Kind::Label) {
                    EXPECT_GE(m.font_size * scale, 20 - 1e-9) << "exam " << exam << " question " << q << " \"" << m.text << '"';
                }
            MiniStage s;
            plat::Face face;
            face.shape = plat::Shape::None;
            face.drawing = drawing;
            s.rt.looks.add("figure", plat::Look{{face}});
            s.root_def->children.push_back(item("figure", {kMargin, kMargin, box.w, box.h}, "figure"));
            s.build();
            const plat::Bitmap b = s.draw();
            const int w = static_cast<int>(box.w) + 2 * kMargin, h = static_cast<int>(box.h) + 2 * kMargin;
            EXPECT_GT(inked(b, kMargin, kMargin, w - kMargin, h - kMargin), 500) << "exam " << exam << " question " << q;
            EXPECT_EQ(inked(b, 0, 0, w, h) - inked(b, kMargin, kMargin, w - kMargin, h - kMargin), 0)
                << "exam " << exam << " question " << q;
        }
}

// A question with a figure shows it left of its options, which make room for
// it, while answering and in review; a question without one keeps that space
// for its options.
TEST(QuestionFigures, APageDrawsItsFigureBesideTheOptions) {
    namespace layout = artwork::question;
    constexpr int kExam = 9;
    const app::ExamRow& row = app::exam_row(kExam);
    const app::ExamNames& names = app::exam_names(kExam);
    testing_support::AppHarness h;
    h.launch();
    h.sign_in("سارة", "عمر");
    h.tap("btn_next");
    ASSERT_TRUE(h.tap("btn9").handled);

    const plat::Rect fig = layout::figure_box();
    const int x0 = static_cast<int>(layout::kClipBox.x + fig.x), y0 = static_cast<int>(layout::kClipBox.y + fig.y);
    const int x1 = x0 + static_cast<int>(fig.w), y1 = y0 + static_cast<int>(fig.h);
    // Pixels of the figures' outline colour in the figure's place.
    auto outline = [&](const plat::Bitmap& b) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = b.at(x, y);
                n += plat::Bitmap::blue(p) > 150 && plat::Bitmap::red(p) < 70 && plat::Bitmap::green(p) > 80 &&
                     plat::Bitmap::green(p) < 140;
            }
        return n;
    };
    auto open = [&](int q) {
        ASSERT_TRUE(h.tap(names.questions[static_cast<std::size_t>(q - 1)].grid_button).handled);
        h.advance_ms(150);
    };
    auto option_left = [&](int q, int k) {
        const std::string path = std::string(row.clip_instance) + "/" +
                                 names.questions[static_cast<std::size_t>(q - 1)].options[static_cast<std::size_t>(k - 1)];
        return h.item(path)->x();
    };
    ASSERT_TRUE(layout::question_figure(kExam, 1));  // rect 6 4
    ASSERT_FALSE(layout::question_figure(kExam, 4)); // text only

    open(1);
    EXPECT_GT(outline(h.draw()), 400);
    for (int k = 1; k <= 4; ++k) EXPECT_GE(option_left(1, k), fig.x + fig.w) << "option " << k;
    open(4);
    EXPECT_EQ(outline(h.draw()), 0);
    EXPECT_LT(option_left(4, 1), fig.x + fig.w);

    ASSERT_TRUE(h.tap(row.submit_button).handled);
    ASSERT_TRUE(h.tap(std::string(app::kSubmitDialog) + "/" + app::kSubmitYes).handled);
    h.advance_ms(500);
    open(1);
    EXPECT_GT(outline(h.draw()), 400);
}
