// Exams 2 to 5 taken through the app: sign in, open the exam from the menu, open
// questions from the grid, tap options, submit through the confirmation, review.
// The expected names and keys come from the table of the ten exams
// (tests/app/exam_cases.h), not from the app's own rows, so a wrong name in a
// row shows up as a wrong field here.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "harness/app_harness.h"
#include "platform/item.h"
#include "shell/state.h"
#include "tests/app/exam_visit.h"

namespace {

using testing_support::AppHarness;

using exam_tests::exam_case;
using exam_tests::ExamCase;

int keyed(const ExamCase& c, int q) { return c.keyed(q); }

// Every state field, rendered, so that a tap's writes can be listed by name.
std::map<std::string, std::string> snapshot(const AppHarness& h) {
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

std::set<std::string> changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
    std::set<std::string> out;
    for (const auto& [name, value] : after)
        if (before.at(name) != value) out.insert(name);
    return out;
}

struct ExamDriver : exam_tests::ExamVisitTest {
    void start(int exam) {
        ASSERT_NO_FATAL_FAILURE(sign_in("Sara", "Huda"));
        ASSERT_NO_FATAL_FAILURE(enter(exam));
        ASSERT_NE(h->item(row().clip), nullptr);
    }

    // Review of page q after the user chose option `chosen` (0: none) on it.
    void expect_review_page(int q, int chosen) {
        const ExamCase& c = row();
        SCOPED_TRACE("review of question " + std::to_string(q));
        open(q);
        const int key = keyed(c, q);
        for (int k = 1; k <= 4; ++k) {
            plat::Item* option = h->item(in_clip(c.option(q, k)));
            ASSERT_NE(option, nullptr);
            const int look = k == key ? 3 : (k == chosen ? 2 : 1);
            EXPECT_EQ(option->frame(), look) << "option " << k;
            EXPECT_FALSE(option->pointer_enabled()) << "option " << k;
            EXPECT_FALSE(option->hand_cursor()) << "option " << k;
        }
        const std::string mark = in_clip(c.page_result + std::to_string(q));
        EXPECT_TRUE(h->visible(mark));
        EXPECT_EQ(h->frame(mark), chosen == key ? 1 : 2);
    }
};

class ExamRun : public ExamDriver, public ::testing::WithParamInterface<int> {};

// One run per exam and choice: the keyed option everywhere (choice 0), or the same
// option 1 to 4 on every question. Each tap writes its own exam's record by name,
// the total follows the key, and the review then shows every keyed option.
TEST_P(ExamRun, AnsweringEveryQuestionScoresByTheKeyAndReviewShowsIt) {
    const ExamCase& c = exam_case(GetParam());
    for (int choice = 0; choice <= 4; ++choice) {
        SCOPED_TRACE(choice == 0 ? std::string("keyed option everywhere") : "option " + std::to_string(choice) + " everywhere");
        restart();
        start(c.exam);
        if (HasFatalFailure()) return;
        for (int q = 1; q <= 25; ++q) {
            SCOPED_TRACE("question " + std::to_string(q));
            open(q);
            if (HasFatalFailure()) return;
            for (int k = 1; k <= 4; ++k)
                EXPECT_TRUE(wired(in_clip(c.option(q, k)), plat::Event::Tap, c.handler(q, k))) << c.handler(q, k);
            const int k = choice == 0 ? keyed(c, q) : choice;
            choose(q, k);
            if (HasFatalFailure()) return;
            const bool right = k == keyed(c, q);
            const std::string n = std::to_string(q);
            for (int o = 1; o <= 4; ++o) {
                EXPECT_EQ(h->number(c.chosen(q, o)), o == k ? 1.0 : 0.0) << c.chosen(q, o);
                EXPECT_EQ(h->frame(in_clip(c.option(q, o))), o == k ? 2 : 1);
            }
            EXPECT_EQ(h->number(c.correct + n), right ? 1.0 : 0.0);
            EXPECT_EQ(h->number(c.mark + n), right ? 4.0 : 0.0);
            EXPECT_EQ(h->number(c.copy + n), right ? 1.0 : 0.0);
            EXPECT_DOUBLE_EQ(h->alpha(c.marker + n), 0.4);
        }
        close_and_submit();
        if (HasFatalFailure()) return;
        const double expected = choice == 0 ? 100 : c.same_option_total[static_cast<std::size_t>(choice - 1)];
        EXPECT_EQ(h->number(c.total), expected);
        for (int q = 1; q <= 25; ++q) {
            expect_review_page(q, choice == 0 ? keyed(c, q) : choice);
            if (HasFatalFailure()) return;
        }
    }
}

// An unanswered exam reviews as all wrong with every keyed option shown, and a tap
// on an option in review changes no field and no look.
TEST_P(ExamRun, UnansweredReviewShowsKeyAndIgnoresTaps) {
    const ExamCase& c = exam_case(GetParam());
    start(c.exam);
    if (HasFatalFailure()) return;
    close_and_submit();
    EXPECT_EQ(h->number(c.total), 0.0);
    for (int q : {1, 9, 12, 14, 25}) expect_review_page(q, 0);
    open(14);
    const auto before = snapshot(*h);
    const int other = keyed(c, 14) == 1 ? 2 : 1;
    EXPECT_FALSE(h->tap(in_clip(c.option(14, other))).handled);
    EXPECT_TRUE(changed(before, snapshot(*h)).empty());
    EXPECT_EQ(h->frame(in_clip(c.option(14, other))), 1);
    EXPECT_DOUBLE_EQ(h->alpha(std::string(c.marker) + "14"), 1.0);
}

// The names that break their exam's rule each write their own exam's fields and
// no other field: a keyed tap, then a tap on another option of the same question.
TEST_F(ExamDriver, IrregularNamesWriteOnlyTheirOwnExamsFields) {
    struct Case {
        int exam, q;
        std::array<const char*, 4> options, handlers, chosen;
        const char* correct;
        const char* mark;
        const char* copy;
    };
    const Case cases[] = {
        // Exam 4's question 9 and exam 2's question 9: two different sets of flags.
        {4, 9, {"ii1", "ii2", "ii3", "ii4"}, {"Funii1", "Funii2", "Funii3", "Funii4"},
         {"Pus_ii1", "Pus_ii2", "Pus_ii3", "Pus_ii4"}, "correctd9", "MarkQa9", "varQm9"},
        {2, 9, {"ii1", "ii2", "ii3", "ii4"}, {"Funii1", "Funii2", "Funii3", "Funii4"},
         {"Pusii1", "Pusii2", "Pusii3", "Pusii4"}, "correctb9", "MarkQr9", "varQr9"},
        {4, 14, {"ni1", "ni2", "ni3", "ni4"}, {"Funin1", "Funin2", "Funin3", "Funin4"},
         {"Pusni1", "Pusni2", "Pusni3", "Pusni4"}, "correctd14", "MarkQa14", "varQm14"},
        {4, 19, {"si1", "si2", "si3", "si4"}, {"Funsi1", "Funsi2", "Funsi3", "Funsi4"},
         {"Pussi1", "Pussi2", "Pussi3", "Pussi4"}, "correctd19", "MarkQa19", "varQm19"},
        {3, 13, {"mmm1", "mmm2", "mmm3", "mmm4"}, {"Funmmm1", "Funmmm2", "Funmmm3", "Funmmm4"},
         {"Pusmmm1", "Pusmmm2", "Pusmmm3", "Pusmmm4"}, "correctc13", "MarkQt13", "varQn13"},
        {5, 12, {"iteml1", "iteml2", "iteml3", "iteml4"}, {"Funiteml1", "Funliteml2", "Funliteml3", "Funliteml4"},
         {"Pusiteml1", "Pusiteml2", "Pusiteml3", "Pusiteml4"}, "correctu12", "MarkQu12", "varQu12"},
        {5, 14, {"itemn1", "itemn2", "itemn3", "itemn4"}, {"Fuitemnn1", "Fuitemnn2", "Fuitemnn3", "Fuitemnn4"},
         {"Pusitemn1", "Pusitemn2", "Pusitemn3", "Pusitemn4"}, "correctu14", "MarkQu14", "varQu14"},
        {5, 19, {"items1", "items2", "items3", "items4"}, {"Funitems1", "Funitems2", "Funitems3", "Funitems4"},
         {"Pusitems1", "Pusitems2", "Pusitems3", "Pusitems4"}, "correctu19", "MarkQu19", "varQu19"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE("exam " + std::to_string(t.exam) + " question " + std::to_string(t.q));
        const ExamCase& c = exam_case(t.exam);
        restart();
        start(c.exam);
        if (HasFatalFailure()) return;
        open(t.q);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(wired(in_clip(t.options[k]), plat::Event::Tap, t.handlers[k])) << t.handlers[k];
        const int key = keyed(c, t.q);
        const int other = key == 1 ? 2 : 1;

        auto before = snapshot(*h);
        ASSERT_TRUE(h->tap(in_clip(t.options[key - 1])).handled);
        EXPECT_EQ(changed(before, snapshot(*h)),
                  (std::set<std::string>{t.chosen[key - 1], t.correct, t.mark, t.copy}));
        EXPECT_EQ(h->number(t.chosen[key - 1]), 1.0);
        EXPECT_EQ(h->number(t.mark), 4.0);

        before = snapshot(*h);
        ASSERT_TRUE(h->tap(in_clip(t.options[other - 1])).handled);
        EXPECT_EQ(changed(before, snapshot(*h)),
                  (std::set<std::string>{t.chosen[key - 1], t.chosen[other - 1], t.correct, t.mark, t.copy}));
        EXPECT_EQ(h->number(t.chosen[other - 1]), 1.0);
        EXPECT_EQ(h->number(t.correct), 0.0);
        EXPECT_EQ(h->number(t.copy), 0.0);
        for (int q = 1; q <= 25; ++q)
            EXPECT_DOUBLE_EQ(h->alpha(c.marker + std::to_string(q)), q == t.q ? 0.4 : 1.0) << "marker " << q;

        // The choice comes back when the page is built again.
        open(t.q == 1 ? 2 : 1);
        open(t.q);
        EXPECT_EQ(h->frame(in_clip(t.options[other - 1])), 2);
        EXPECT_EQ(h->frame(in_clip(t.options[key - 1])), 1);
    }
}

// Help on every page that has it, none on the others; it opens in review too.
TEST_P(ExamRun, HelpSetsFollowEachExam) {
    const ExamCase& c = exam_case(GetParam());
    start(c.exam);
    if (HasFatalFailure()) return;
    const std::string icon = c.help_icon;
    const std::string popup = c.help_popup;
    const std::string hide = c.help_hide;
    for (int q = 1; q <= 25; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        open(q);
        if (HasFatalFailure()) return;
        const std::string n = std::to_string(q);
        if (c.no_help.count(q)) {
            EXPECT_FALSE(h->exists(in_clip(icon + n)));
            EXPECT_FALSE(h->exists(in_clip(popup + n)));
            EXPECT_FALSE(h->exists(in_clip(hide + n)));
            continue;
        }
        EXPECT_TRUE(h->visible(in_clip(icon + n)));
        EXPECT_FALSE(h->visible(in_clip(popup + n)));
        EXPECT_FALSE(h->visible(in_clip(hide + n)));
        // Question 1's pair carries no number unless the exam numbers it.
        const std::string handler_number = q == 1 && std::string(c.first_help_handler) == "sqrOver" ? "" : n;
        EXPECT_TRUE(wired(in_clip(icon + n), plat::Event::Tap, "sqrOver" + handler_number));
        EXPECT_TRUE(wired(in_clip(hide + n), plat::Event::Tap, "sqrOut" + handler_number));
        ASSERT_TRUE(h->tap(in_clip(icon + n)).handled);
        EXPECT_TRUE(h->visible(in_clip(popup + n)));
        EXPECT_TRUE(h->visible(in_clip(hide + n)));
        ASSERT_TRUE(h->tap(in_clip(hide + n)).handled);
        EXPECT_FALSE(h->visible(in_clip(popup + n)));
        EXPECT_FALSE(h->visible(in_clip(hide + n)));
        EXPECT_TRUE(h->visible(in_clip(icon + n)));
    }
    open(1);
    EXPECT_TRUE(wired(in_clip(icon + "1"), plat::Event::Tap, c.first_help_handler));
    // A popup left open is closed again at the next arrival, in review as well.
    close_and_submit();
    open(1);
    ASSERT_TRUE(h->tap(in_clip(icon + "1")).handled);
    EXPECT_TRUE(h->visible(in_clip(popup + "1")));
    open(2);
    open(1);
    EXPECT_FALSE(h->visible(in_clip(popup + "1")));
}

// The next and previous buttons of each clip: hidden at the ends, dimmed until the
// pointer is over them, and stepping one page.
TEST_P(ExamRun, NavigationButtonsPageTheClip) {
    const ExamCase& c = exam_case(GetParam());
    start(c.exam);
    if (HasFatalFailure()) return;
    const std::string next = in_clip(c.next);
    const std::string prev = in_clip(c.prev);
    open(1);
    EXPECT_TRUE(h->visible(next));
    EXPECT_FALSE(h->visible(prev));
    EXPECT_DOUBLE_EQ(h->alpha(next), 0.4);
    ASSERT_NE(h->item(next), nullptr);
    EXPECT_TRUE(h->item(next)->hand_cursor());
    EXPECT_TRUE(wired(next, plat::Event::RollOver, c.nav_handlers[0]));
    EXPECT_TRUE(wired(next, plat::Event::RollOut, c.nav_handlers[1]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOver, c.nav_handlers[2]));
    EXPECT_TRUE(wired(prev, plat::Event::RollOut, c.nav_handlers[3]));
    // The tap handlers carry the same suffix as the buttons: nxt1 on nxtBtn1 ...
    const std::string suffix = std::string(c.next).substr(6);
    EXPECT_TRUE(wired(next, plat::Event::Tap, "nxt" + suffix));
    EXPECT_TRUE(wired(prev, plat::Event::Tap, "prv" + suffix));
    h->roll_over(next);
    EXPECT_DOUBLE_EQ(h->alpha(next), 1.0);
    h->roll_out();
    EXPECT_DOUBLE_EQ(h->alpha(next), 0.4);

    ASSERT_TRUE(h->tap(next).handled);
    EXPECT_EQ(h->frame(c.clip), 2);
    EXPECT_TRUE(h->visible(prev));
    ASSERT_TRUE(h->tap(prev).handled);
    EXPECT_EQ(h->frame(c.clip), 1);

    open(25);
    EXPECT_FALSE(h->visible(next));
    EXPECT_TRUE(h->visible(prev));
    ASSERT_TRUE(h->tap(prev).handled);
    EXPECT_EQ(h->frame(c.clip), 24);
    EXPECT_TRUE(h->visible(next));
}

// Page 3 writes its debug trace at every arrival in review, and only then.
TEST_P(ExamRun, PageThreeTracesInReviewOnly) {
    const ExamCase& c = exam_case(GetParam());
    auto count = [this] {
        int n = 0;
        for (const std::string& line : h->rt.system.traces()) n += line == "ssaa";
        return n;
    };
    start(c.exam);
    if (HasFatalFailure()) return;
    open(3);
    EXPECT_EQ(count(), 0);
    close_and_submit();
    open(2);
    open(4);
    EXPECT_EQ(count(), 0);
    open(3);
    EXPECT_EQ(count(), 1);
    open(3);
    EXPECT_EQ(count(), 2);
}

// The close button hides the clip; the save-picture button takes taps only once
// the exam is submitted and the clip is closed. Exam 2 splits its close in two
// handlers, the second of which alone gives the save-picture button its taps.
TEST_P(ExamRun, CloseButtonAndSavePicture) {
    const ExamCase& c = exam_case(GetParam());
    start(c.exam);
    if (HasFatalFailure()) return;
    const std::string close = in_clip(c.close);
    ASSERT_NE(h->item(close), nullptr);
    ASSERT_NE(h->item("printReport"), nullptr);
    EXPECT_TRUE(h->item(close)->hand_cursor());
    open(7);
    ASSERT_TRUE(h->tap(close).handled);
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_EQ(h->frame(c.clip), 7);
    EXPECT_FALSE(h->item("printReport")->pointer_enabled());
    EXPECT_FALSE(h->tap("printReport").handled);

    close_and_submit();
    open(7);
    EXPECT_FALSE(h->item("printReport")->pointer_enabled());
    ASSERT_TRUE(h->tap(close).handled);
    EXPECT_FALSE(h->visible(c.clip));
    EXPECT_TRUE(h->item("printReport")->pointer_enabled());
    EXPECT_TRUE(h->tap("printReport").handled);
    EXPECT_TRUE(h->visible("save_image"));
}

// The copy flags follow the correct flag and start every visit at 0, like the
// correct flags and marks, whatever an earlier visit left in them.
TEST_P(ExamRun, CopyFlagsFollowTheCorrectFlagAndResetOnEntry) {
    const ExamCase& c = exam_case(GetParam());
    start(c.exam);
    if (HasFatalFailure()) return;
    for (int q = 1; q <= 25; ++q) EXPECT_EQ(h->number(c.copy + std::to_string(q)), 0.0) << q;
    open(6);
    choose(6, keyed(c, 6));
    EXPECT_EQ(h->number(c.copy + std::string("6")), 1.0);
    choose(6, keyed(c, 6) % 4 + 1);
    EXPECT_EQ(h->number(c.copy + std::string("6")), 0.0);
    choose(6, keyed(c, 6));
    ASSERT_TRUE(h->tap(in_clip(c.close)).handled);
    ASSERT_TRUE(h->tap(c.home).handled);
    ASSERT_TRUE(h->tap("homeMsg/quite_Yes").handled);
    ASSERT_TRUE(h->tap(c.menu_button).handled);
    ASSERT_EQ(h->position(), c.position);
    EXPECT_EQ(h->number(c.copy + std::string("6")), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Exams2To5, ExamRun, ::testing::Values(2, 3, 4, 5),
                         [](const auto& info) { return "Exam" + std::to_string(info.param); });

} // namespace
