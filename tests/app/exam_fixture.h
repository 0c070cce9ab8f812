#pragma once
// Shared set-up for the exam-screen and question-clip tests: the app launched
// headless and brought to one exam's screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness/app_harness.h"
#include "question/question_clip.h"
#include "tests/app/exam_cases.h"
#include "exams/exam_row.h"

namespace exam_tests {

struct ExamFixture : ::testing::Test {
    std::unique_ptr<testing_support::AppHarness> h;

    void SetUp() override { restart(); }
    // A fresh app, launched to its home screen.
    void restart() {
        h = std::make_unique<testing_support::AppHarness>();
        h->launch();
    }

    // Arrives at exam K's screen from the home screen as a pupil does: signed in
    // (through the name dialog, unless still signed in), then the menu.
    void enter_exam(int exam) {
        if (h->number("Log_txt") == 1) {
            ASSERT_EQ(h->position(), 73);
            if (app::exam_row(exam).menu.page > 1) {
                ASSERT_TRUE(h->tap("btn_next").handled);
            }
            ASSERT_TRUE(h->tap(exam_case(exam).menu_button).handled);
            ASSERT_EQ(h->position(), exam_case(exam).position);
            return;
        }
        sign_in_and_enter(*h, exam_case(exam));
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
