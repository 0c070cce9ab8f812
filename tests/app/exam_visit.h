#pragma once
// One pupil's visit to an exam, driven through the headless app as a pupil
// drives it: the name dialog, the menu (the exam's own page of it), the grid,
// the options, the submit confirmation, the review and the way home. Every
// name it taps or reads comes from the exam's row of the test table, so one
// driver serves every exam; `ExamVisitTest` is the same visit as a fixture.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exams/exam_row.h"
#include "harness/app_harness.h"
#include "question/question_clip.h"
#include "shell/state.h"
#include "tests/app/exam_cases.h"

namespace exam_tests {

class ExamVisit {
public:
    // The app launched to its home screen, to visit `exam`.
    explicit ExamVisit(int exam = 1) : m_case(&exam_case(exam)) { restart(); }

    std::unique_ptr<testing_support::AppHarness> h;

    // A fresh app on its home screen, for the next case of a table.
    void restart() {
        h = std::make_unique<testing_support::AppHarness>();
        h->launch();
    }
    void restart(int exam) {
        m_case = &exam_case(exam);
        restart();
    }

    const ExamCase& row() const { return *m_case; }

    // Through the name dialog, from the home screen.
    void sign_in(std::string_view student = "Sara", std::string_view teacher = "Omar") {
        ASSERT_EQ(h->position(), 73);
        ASSERT_TRUE(h->sign_in(student, teacher).handled);
        ASSERT_EQ(h->number("Log_txt"), 1.0);
    }

    // From the home screen to the exam's screen: signed in first (with the
    // default names) unless still signed in, then the menu page holding the
    // exam's button (a later page's buttons are not shown on the first), then
    // the button.
    void enter() {
        if (h->number("Log_txt") != 1) {
            ASSERT_NO_FATAL_FAILURE(sign_in());
        }
        ASSERT_EQ(h->position(), 73);
        if (app::exam_row(row().exam).menu.page > 1) {
            EXPECT_FALSE(h->visible(row().menu_button));
            ASSERT_TRUE(h->tap("btn_next").handled);
        }
        ASSERT_TRUE(h->tap(row().menu_button).handled);
        ASSERT_EQ(h->position(), row().position);
    }
    // The same, to another exam of the same app.
    void enter(int exam) {
        m_case = &exam_case(exam);
        enter();
    }

    // Names on the exam's screen and in its question clip.
    std::string in_clip(std::string_view name) const { return std::string(row().clip) + "/" + std::string(name); }
    std::string option(int q, int k) const { return in_clip(row().option(q, k)); }
    std::string chosen_flag(int q, int k) const { return row().chosen(q, k); }
    std::string help_icon(int q) const { return in_clip(row().help_icon + num(q)); }
    std::string help_clip(int q) const { return in_clip("iconH" + num(q)); }
    std::string help_popup(int q) const { return in_clip(row().popup(q)); }
    std::string help_hide(int q) const { return in_clip(row().help_hide + num(q)); }
    std::string result_mark(int q) const { return in_clip(row().page_result + num(q)); }
    std::string marker(int q) const { return row().marker + num(q); }
    std::string close_button() const { return in_clip(row().close); }

    // Opens question q from the grid and lets its zoom-in finish, so taps land
    // where its items are drawn.
    void open(int q) {
        ASSERT_TRUE(h->tap(row().grid + num(q)).handled) << "grid button " << q;
        ASSERT_TRUE(h->visible(row().clip));
        ASSERT_EQ(h->frame(row().clip), q);
        h->advance_ms(150);
    }
    void choose(int q, int k) { ASSERT_TRUE(h->tap(option(q, k)).handled) << "question " << q << " option " << k; }
    void close() { ASSERT_TRUE(h->tap(close_button()).handled); }

    // The submit button and the confirmation's yes, as the screen stands (an
    // open question stays open).
    void submit() {
        ASSERT_TRUE(h->tap(row().submit).handled);
        ASSERT_TRUE(h->tap("EexamMsg/qYes").handled);
        ASSERT_EQ(h->number(row().submitted), 1.0);
    }
    // An open question closed first, as a pupil reaching for the button does.
    void close_and_submit() {
        if (h->visible(row().clip)) {
            ASSERT_NO_FATAL_FAILURE(close());
        }
        ASSERT_NO_FATAL_FAILURE(submit());
    }
    // Home through the leave confirmation, an open question closed first.
    void leave() {
        if (h->visible(row().clip)) {
            ASSERT_NO_FATAL_FAILURE(close());
        }
        ASSERT_TRUE(h->tap(row().home).handled);
        ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
        ASSERT_EQ(h->position(), 73);
    }

    // Answers every question with the option pick(q) gives, then submits.
    template <class Pick> void answer_all_and_submit(Pick pick) {
        for (int q = 1; q <= 25; ++q) {
            ASSERT_NO_FATAL_FAILURE(open(q));
            ASSERT_NO_FATAL_FAILURE(choose(q, pick(q)));
        }
        ASSERT_NO_FATAL_FAILURE(close_and_submit());
    }

    // Review of page q after the pupil chose option `chosen` (0: none) on it:
    // the key over everything, the choice as chosen, no option taking taps,
    // and the page's mark saying right or wrong.
    void expect_review_page(int q, int chosen) {
        SCOPED_TRACE("review of question " + num(q));
        ASSERT_NO_FATAL_FAILURE(open(q));
        const int key = row().keyed(q);
        for (int k = 1; k <= 4; ++k) {
            const plat::Item* o = h->item(option(q, k));
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->frame(), k == key ? 3 : (k == chosen ? 2 : 1)) << "option " << k;
            EXPECT_FALSE(o->pointer_enabled()) << "option " << k;
            EXPECT_FALSE(o->hand_cursor()) << "option " << k;
        }
        EXPECT_TRUE(h->visible(result_mark(q)));
        EXPECT_EQ(h->frame(result_mark(q)), chosen == key ? 1 : 2);
    }

    double total() const { return h->number(row().total); }
    bool wired(const std::string& path, plat::Event e, const std::string& handler) const {
        const plat::Item* i = h->item(path);
        return i && i->wired(e, handler);
    }

    plat::Item& clip() { return *h->item(row().clip); }
    int page() { return h->frame(row().clip); }
    std::vector<int>& entries() { return clip().fields<app::PageEntryLog>().pages; }

    // The button clicks played so far.
    int clicks() const {
        int n = 0;
        for (const auto& e : h->rt.mixer.log())
            if (e.asset == "S1") ++n;
        return n;
    }

    static std::string num(int n) { return std::to_string(n); }

private:
    const ExamCase* m_case;
};

// Every state field, rendered, so that a tap's writes can be listed by name.
inline std::map<std::string, std::string> field_readings(const testing_support::AppHarness& h) {
    std::map<std::string, std::string> out;
    for (const std::string& name : app::all_field_names()) {
        const auto v = h.field(name);
        std::string s = "-";
        if (v) {
            if (auto* d = std::get_if<double>(&*v)) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%g", *d);
                s = buf;
            } else if (auto* t = std::get_if<std::string>(&*v)) {
                s = "'" + *t + "'";
            }
        }
        out[name] = s;
    }
    return out;
}

inline std::set<std::string> changed_fields(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after) {
    std::set<std::string> out;
    for (const auto& [name, value] : after)
        if (before.at(name) != value) out.insert(name);
    return out;
}

struct ExamVisitTest : ::testing::Test, ExamVisit {};

// The exams of the app's rows, for tests that hold for every exam.
inline std::vector<int> every_exam() {
    std::vector<int> out;
    for (const app::ExamRow& r : app::exam_rows()) out.push_back(r.exam);
    return out;
}
// The exams whose row says `which`.
template <class Which> std::vector<int> exams_where(Which which) {
    std::vector<int> out;
    for (int exam : every_exam())
        if (which(exam_case(exam))) out.push_back(exam);
    return out;
}
inline std::string exam_label(const ::testing::TestParamInfo<int>& info) { return "Exam" + std::to_string(info.param); }

// One instance per exam; start() brings the visit to the exam's screen.
struct EveryExamTest : ExamVisitTest, ::testing::WithParamInterface<int> {
    const ExamCase& c = exam_case(GetParam());
    void start(std::string_view student = "Sara", std::string_view teacher = "Huda") {
        ASSERT_NO_FATAL_FAILURE(sign_in(student, teacher));
        ASSERT_NO_FATAL_FAILURE(enter(GetParam()));
    }
};

} // namespace exam_tests
