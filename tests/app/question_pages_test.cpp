// Every exam taken through the app shows its question file on every page: the
// question and the four options while answering, with the help where the exam
// opens it then, and after submission the keyed option (the file's right one)
// with the result mark, and the help where the exam opens it only in review.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "artwork/question_content.h"
#include "artwork/question_layout.h"
#include "exams/exam_row.h"
#include "harness/app_harness.h"
#include "shell/shared_dialogs.h"

namespace {

namespace content = artwork::questions;
using testing_support::AppHarness;

class QuestionPages : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<AppHarness> h = std::make_unique<AppHarness>();
    int exam = GetParam();
    const app::ExamRow& row = app::exam_row(exam);
    const app::ExamNames& names = app::exam_names(exam);
    const content::Exam* file = content::exam_content(exam);

    void SetUp() override {
        ASSERT_TRUE(file) << "exam " << exam << " has no question content";
        h->launch();
        ASSERT_TRUE(h->sign_in("سارة", "عمر").handled);
        if (row.menu.page > 1) {
            ASSERT_TRUE(h->tap("btn_next").handled); // the menu's second page
        }
        ASSERT_TRUE(h->tap("btn" + std::to_string(exam)).handled);
    }

    std::string in_clip(const std::string& name) const { return std::string(row.clip_instance) + "/" + name; }
    const content::Question& question(int q) const { return file->questions[static_cast<std::size_t>(q - 1)]; }
    std::string option(int q, int k) const { return in_clip(names.questions[static_cast<std::size_t>(q - 1)].options[static_cast<std::size_t>(k - 1)]); }

    void open(int q) {
        ASSERT_TRUE(h->tap(names.questions[static_cast<std::size_t>(q - 1)].grid_button).handled) << "question " << q;
        h->advance_ms(150);
    }

    // The page's question text, the one text field of the title look.
    std::string shown_text(std::string_view look) {
        for (const auto& c : h->item(std::string(row.clip_instance))->children())
            if (c->def().look == look && c->visible()) return c->text();
        return {};
    }
    std::string title() { return shown_text(artwork::question::kTitleLook); }
    // The page says which question it is.
    std::string page_number() { return shown_text(artwork::question::kPageNumberLook); }
};

TEST_P(QuestionPages, EveryPageShowsItsQuestionWhileAnsweringAndInReview) {
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        open(q);
        const content::Question& want = question(q);
        EXPECT_EQ(title(), content::isolate_expressions(want.text));
        EXPECT_EQ(page_number(), "السؤال " + std::to_string(q) + " من 25");
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(h->text(option(q, k)), content::isolate_expressions(want.options[static_cast<std::size_t>(k - 1)]));
            EXPECT_EQ(h->frame(option(q, k)), 1);
        }
        const auto& help = names.questions[static_cast<std::size_t>(q - 1)].help;
        ASSERT_EQ(help.has_value(), !want.help.empty());
        if (help && row.help_mode == app::HelpShown::ReviewOnly) {
            EXPECT_FALSE(h->visible(in_clip(help->icon)));
        } else if (help) {
            EXPECT_FALSE(h->visible(in_clip(help->popup)));
            ASSERT_TRUE(h->tap(in_clip(help->icon)).handled);
            EXPECT_TRUE(h->visible(in_clip(help->popup)));
            EXPECT_NE(h->text(in_clip(help->popup)).find(content::isolate_expressions(want.help.front())),
                      std::string::npos);
            ASSERT_TRUE(h->tap(in_clip(help->hide)).handled);
            EXPECT_FALSE(h->visible(in_clip(help->popup)));
        }
        // Right on odd questions, a wrong option on even ones.
        const int pick = q % 2 ? want.right : want.right % 4 + 1;
        ASSERT_TRUE(h->tap(option(q, pick)).handled);
        EXPECT_EQ(h->frame(option(q, pick)), 2);
    }
    ASSERT_TRUE(h->tap(row.submit_button).handled);
    ASSERT_TRUE(h->tap(std::string(app::kSubmitDialog) + "/" + app::kSubmitYes).handled);
    h->advance_ms(500);

    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("review of question " + std::to_string(q));
        open(q);
        const content::Question& want = question(q);
        EXPECT_EQ(title(), content::isolate_expressions(want.text));
        EXPECT_EQ(page_number(), "السؤال " + std::to_string(q) + " من 25");
        // The keyed option is the file's right one, shown in the keyed look.
        EXPECT_EQ(h->frame(option(q, want.right)), 3);
        EXPECT_EQ(h->text(option(q, want.right)), content::isolate_expressions(want.options[static_cast<std::size_t>(want.right - 1)]));
        if (q % 2 == 0) {
            EXPECT_EQ(h->frame(option(q, want.right % 4 + 1)), 2);
        }
        const std::string mark = in_clip(names.questions[static_cast<std::size_t>(q - 1)].page_result);
        EXPECT_TRUE(h->visible(mark));
        EXPECT_EQ(h->frame(mark), q % 2 ? 1 : 2);
        // Review opens the help of the exams that keep it until then: all of it.
        const auto& help = names.questions[static_cast<std::size_t>(q - 1)].help;
        if (help && row.help_mode == app::HelpShown::ReviewOnly) {
            ASSERT_TRUE(h->tap(in_clip(help->icon)).handled);
            EXPECT_TRUE(h->visible(in_clip(help->popup)));
            EXPECT_EQ(h->text(in_clip(help->popup)), artwork::question::help_text(exam, q));
            ASSERT_TRUE(h->tap(in_clip(help->hide)).handled);
            EXPECT_FALSE(h->visible(in_clip(help->popup)));
        }
    }
    EXPECT_EQ(h->number(row.submitted), 1);
}

INSTANTIATE_TEST_SUITE_P(AllExams, QuestionPages, ::testing::Range(1, app::kExams + 1),
                         [](const auto& info) { return "exam" + std::to_string(info.param); });

// The drawn page carries the question: two questions' pages differ where the
// question text stands, and the text's ink stays inside its box.
TEST(QuestionPageDrawing, TheQuestionTextIsDrawnInsideItsBox) {
    AppHarness h;
    h.launch();
    h.sign_in("سارة", "عمر");
    h.tap("btn1");
    const app::ExamNames& names = app::exam_names(1);
    namespace layout = artwork::question;
    const plat::Rect box{layout::kClipBox.x + layout::kTitle.x, layout::kClipBox.y + layout::kTitle.y, layout::kTitle.w,
                         layout::kTitle.h};
    auto ink_rows = [&](const plat::Bitmap& b, int y0, int y1) {
        int rows = 0;
        for (int y = y0; y < y1; ++y) {
            bool ink = false;
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w) && !ink; ++x) {
                const auto p = b.at(x, y);
                ink = plat::Bitmap::red(p) < 120 && plat::Bitmap::green(p) < 120;
            }
            rows += ink;
        }
        return rows;
    };
    h.tap(names.questions[6].grid_button);
    h.advance_ms(150);
    const plat::Bitmap seven = h.draw();
    h.tap(names.questions[0].grid_button);
    h.advance_ms(150);
    const plat::Bitmap one = h.draw();
    const int top = static_cast<int>(box.y), bottom = static_cast<int>(box.y + box.h);
    EXPECT_GT(ink_rows(seven, top, bottom), 20);
    // Question 7 runs to two lines, question 1 to one.
    EXPECT_GT(ink_rows(seven, top, bottom), ink_rows(one, top, bottom) + 10);
    // Nothing of either spills into the gap above the first option.
    const int gap = static_cast<int>(layout::kClipBox.y + layout::option_box(1).y);
    EXPECT_EQ(ink_rows(seven, bottom, gap), 0);
    EXPECT_EQ(ink_rows(one, bottom, gap), 0);
}

} // namespace
