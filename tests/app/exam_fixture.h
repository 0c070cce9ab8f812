#pragma once
// Shared set-up for the exam-screen and question-clip tests: the app launched
// headless and brought to one exam's screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/app_harness.h"
#include "question/question_clip.h"

namespace exam_tests {

struct ExamFixture : ::testing::Test {
    std::unique_ptr<testing_support::AppHarness> h;

    void SetUp() override { restart(); }
    // A fresh app, launched to its home screen.
    void restart() {
        h = std::make_unique<testing_support::AppHarness>();
        h->launch();
    }

    // Arrives at exam K's screen the way the menu does: a move of AppRoot to its label.
    void enter_exam(int exam) {
        static const std::string labels[] = {"exam1", "exam2", "exam3", "exam4", "exam5",
                                             "exam6", "exam7", "exam8", "exam9", "exam10"};
        const plat::Label label{labels[exam - 1]};
        h->rt.stage.run_event([&] { h->app.root().goto_and_stop(label); });
    }
    void leave_exam(std::string_view home_button = "iconHome") {
        h->tap(home_button);
        h->tap("homeMsg/quite_Yes");
    }

    // Exam 1's names.
    static std::string clip_path(std::string_view name) { return "ex1_msg/" + std::string(name); }
    // Opens question q from the grid and lets its zoom-in finish.
    void open(int q) {
        ASSERT_TRUE(h->tap("bt" + std::to_string(q)).handled) << "grid button " << q;
        h->advance_ms(150);
    }
    void choose(int q, int k) {
        const std::string item = std::string(1, static_cast<char>('a' + q - 1)) + std::to_string(k);
        ASSERT_TRUE(h->tap(clip_path(item)).handled) << item;
    }
    void submit() {
        ASSERT_TRUE(h->tap("LocBtn").handled);
        ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
    }
    plat::Item& clip() { return *h->item("ex1_msg"); }
    int page() { return h->frame("ex1_msg"); }
    std::vector<int>& entries() { return clip().fields<app::PageEntryLog>().pages; }
};

inline std::string option_name(int q, int k) { return std::string(1, static_cast<char>('a' + q - 1)) + std::to_string(k); }

} // namespace exam_tests
