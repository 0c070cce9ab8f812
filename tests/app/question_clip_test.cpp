// Exam 1's question clip through the exam screen: recording, page entry in
// both modes, help and the next and previous buttons.
#include <cmath>
#include <map>

#include "artwork/question_content.h"
#include "tests/app/exam_visit.h"

using namespace exam_tests;

namespace {


// Every numeric field of AppRoot, NaN compared as equal to NaN.
std::map<std::string, double> snapshot(testing_support::AppHarness& h) {
    std::map<std::string, double> out;
    // Keyed by field name, so two snapshots can be compared field by field whatever the order of
    // the list.
    for (const std::string& n : app::all_field_names()) out[n] = h.number(n);
    return out;
}
// NaN never equals itself, so a plain == would report a field that was NaN before and after as
// changed.
bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// Every test here starts with exam 1 already entered, and then opens the page it needs.
struct QuestionClipTest : ExamVisitTest {
    void SetUp() override {
        enter(1);
    }
    // The look of an option is its frame: 1 is idle, 2 is chosen, and 3 marks the keyed option in
    // review.
    int look(int q, int k) { return h->frame(option(q, k)); }
};

} // namespace

TEST_F(QuestionClipTest, ChoiceIsRecordedReplacedAndKeptToItsQuestion) {
    struct Step {
        int option;
        // Expected values of correct1 and MarkQ1 once the option has been chosen.
        double correct, mark;
    };
    // Question 1 is keyed on option 2.
    const Step steps[] = {{2, 1, 4}, {3, 0, 0}, {3, 0, 0}, {2, 1, 4}, {1, 0, 0}};
    open(1);
    // Taken after the page is open, so what page entry itself sets does not count as a change made
    // by choosing.
    const auto before = snapshot(*h);
    // The steps repeat option 3 and return to option 2. The mark has to be replaced each time, not
    // added up: the second choice of option 2 gives 4 again, not 8.
    for (const Step& s : steps) {
        choose(1, s.option);
        SCOPED_TRACE("after option " + std::to_string(s.option));
        for (int k = 1; k <= 4; ++k) {
            // Choices exclude each other. After option 3, Pusa3 is 1 and the other three are back
            // at 0.
            EXPECT_EQ(h->number("Pusa" + std::to_string(k)), k == s.option ? 1 : 0);
            EXPECT_EQ(look(1, k), k == s.option ? 2 : 1);
        }
        EXPECT_EQ(h->number("correct1"), s.correct);
        EXPECT_EQ(h->number("MarkQ1"), s.mark);
        // An answered question has its number dimmed to 0.4. It stays dimmed when the answer is
        // changed, and unanswered ones stay at 1.0.
        EXPECT_DOUBLE_EQ(h->alpha("N1"), 0.4);
    }
    // Nothing of another question or another exam moved.
    const auto after = snapshot(*h);
    for (const auto& [name, value] : after) {
        if (name.starts_with("Pusa") || name == "correct1" || name == "MarkQ1") continue;
        EXPECT_TRUE(same(value, before.at(name))) << name;
    }
    for (int n = 2; n <= 25; ++n) EXPECT_DOUBLE_EQ(h->alpha("N" + std::to_string(n)), 1.0) << n;
}

TEST_F(QuestionClipTest, EveryQuestionScoresItsKeyedOptionOnly) {
    for (int q = 1; q <= 25; ++q) {
        open(q);
        // The option after the key, wrapping round: key 2 gives 3 and key 4 gives 1. For keys 1 to
        // 4 the result stays in that range and is never the key itself.
        const int wrong = row().keyed(q) % 4 + 1;
        choose(q, wrong);
        EXPECT_EQ(h->number("MarkQ" + std::to_string(q)), 0) << q;
        // Chosen second, so the mark must rise from 0 to 4 by replacing a wrong answer already
        // recorded.
        choose(q, row().keyed(q));
        EXPECT_EQ(h->number("MarkQ" + std::to_string(q)), 4) << q;
        EXPECT_EQ(h->number("correct" + std::to_string(q)), 1) << q;
    }
}

TEST_F(QuestionClipTest, PageEntryInBothModes) {
    // Question 7 is keyed on option 2. The five cases of a page's entry.
    struct Case {
        const char* name;
        bool submitted;
        int answer; // 0: none
        // Looks of options 1 to 4, held at indexes 0 to 3.
        std::array<int, 4> looks;
        int result; // 0: hidden, else its look
    };
    // In review option 2 shows look 3 whether or not it was chosen, while a wrong choice keeps
    // look 2. The result's look is 1 for the keyed answer and 2 for both a wrong answer and none.
    const Case cases[] = {
        {"answering, none", false, 0, {1, 1, 1, 1}, 0},
        {"answering, chosen", false, 4, {1, 1, 1, 2}, 0},
        {"review, keyed", true, 2, {1, 3, 1, 1}, 1},
        {"review, other", true, 4, {1, 3, 1, 2}, 2},
        {"review, none", true, 0, {1, 3, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh start, or the answer and the submission of the case before would
        // carry over.
        restart();
        enter(1);
        open(7);
        if (c.answer) choose(7, c.answer);
        // Leaving the clip and opening page 7 again makes the looks below come from page entry,
        // not from the tap that chose the option.
        ASSERT_TRUE(h->tap(in_clip("exit_mc")).handled);
        if (c.submitted) submit();
        open(7);
        for (int k = 1; k <= 4; ++k) {
            plat::Item* o = h->item(option(7, k));
            EXPECT_EQ(o->frame(), c.looks[static_cast<std::size_t>(k - 1)]) << "option " << k;
            EXPECT_EQ(o->pointer_enabled(), !c.submitted);
            EXPECT_EQ(o->hand_cursor(), !c.submitted);
        }
        EXPECT_EQ(h->visible(in_clip("cor7")), c.result != 0);
        // A result of 0 stands for hidden and is no frame number, so the frame is compared only
        // when the result shows.
        if (c.result) {
            EXPECT_EQ(h->frame(in_clip("cor7")), c.result);
        }
        if (c.submitted) {
            // A tap in review reaches nothing and changes nothing.
            EXPECT_FALSE(h->tap(option(7, 3)).handled);
            // Compared with 1 rather than 0 because a field may read as NaN, which would fail a
            // test for 0. Option 3 is neither keyed nor chosen in any review case, so its look
            // must stay 1.
            EXPECT_NE(h->number("Pusg3"), 1);
            EXPECT_EQ(h->frame(option(7, 3)), 1);
        }
    }
}

TEST_F(QuestionClipTest, OneTapRunsItsHandlerOnceHoweverOftenThePageWasEntered) {
    open(2);
    // A handler added on each entry would raise the count with every return to page 2.
    for (int i = 0; i < 3; ++i) {
        open(3);
        open(2);
    }
    EXPECT_EQ(h->item(in_clip("b1"))->wired_count(plat::Event::Tap), 1u);
    // Page 1 was entered many times; next still moves one page.
    open(1);
    open(1);
    ASSERT_TRUE(h->tap(in_clip("nxtBtn")).handled);
    EXPECT_EQ(page(), 2);
}

TEST_F(QuestionClipTest, HelpOpensAndClosesAndIsClosedOnEveryArrival) {
    struct Help {
        int q;
        // Listed in full because the popup of question 1 has no number in its name, unlike helpMc3
        // and helpMc25.
        const char *icon, *popup, *hide;
    };
    for (const Help& c : {Help{1, "IconQ1_1", "helpMc", "hBtnQ1_1"}, Help{3, "IconQ1_3", "helpMc3", "hBtnQ1_3"},
                          Help{25, "IconQ1_25", "helpMc25", "hBtnQ1_25"}}) {
        SCOPED_TRACE(c.q);
        open(c.q);
        EXPECT_TRUE(h->visible(in_clip(c.icon)));
        EXPECT_FALSE(h->visible(in_clip(c.popup)));
        EXPECT_FALSE(h->visible(in_clip(c.hide)));
        ASSERT_TRUE(h->tap(in_clip(c.icon)).handled);
        EXPECT_TRUE(h->visible(in_clip(c.popup)));
        EXPECT_TRUE(h->visible(in_clip(c.hide)));
        ASSERT_TRUE(h->tap(in_clip(c.hide)).handled);
        EXPECT_FALSE(h->visible(in_clip(c.popup)));
        EXPECT_FALSE(h->visible(in_clip(c.hide)));
        EXPECT_TRUE(h->visible(in_clip(c.icon)));
        // Open, leave the page and come back: closed again.
        h->tap(in_clip(c.icon));
        // Page 25 has no visible next button, so that case leaves by the previous button and
        // returns by the next one.
        const char* away = c.q == 25 ? "prevBtn" : "nxtBtn";
        const char* back = c.q == 25 ? "nxtBtn" : "prevBtn";
        ASSERT_TRUE(h->tap(in_clip(away)).handled);
        ASSERT_TRUE(h->tap(in_clip(back)).handled);
        EXPECT_EQ(page(), c.q);
        EXPECT_FALSE(h->visible(in_clip(c.popup)));
    }
    // Page 24 has no help at all.
    open(24);
    for (const char* n : {"IconQ1_24", "helpMc24", "hBtnQ1_24"}) EXPECT_FALSE(h->exists(in_clip(n))) << n;
}

// Submitting turns the options off, but the help icon and its hide button must still respond.
TEST_F(QuestionClipTest, HelpWorksTheSameInReview) {
    submit();
    open(5);
    ASSERT_TRUE(h->tap(in_clip("IconQ1_5")).handled);
    EXPECT_TRUE(h->visible(in_clip("helpMc5")));
    ASSERT_TRUE(h->tap(in_clip("hBtnQ1_5")).handled);
    EXPECT_FALSE(h->visible(in_clip("helpMc5")));
}

TEST_F(QuestionClipTest, NextAndPreviousButtonsByPage) {
    open(1);
    for (int p = 1; p <= 25; ++p) {
        EXPECT_EQ(page(), p);
        EXPECT_EQ(h->visible(in_clip("prevBtn")), p != 1) << p;
        EXPECT_EQ(h->visible(in_clip("nxtBtn")), p != 25) << p;
        // No tap on the last pass, so the loop ends on page 25 with the next button hidden.
        if (p < 25) {
            ASSERT_TRUE(h->tap(in_clip("nxtBtn")).handled);
        }
    }
    EXPECT_FALSE(h->tap(in_clip("nxtBtn")).reached); // hidden on page 25
    ASSERT_TRUE(h->tap(in_clip("prevBtn")).handled);
    EXPECT_EQ(page(), 24);
    EXPECT_TRUE(h->visible(in_clip("nxtBtn")));
}

TEST_F(QuestionClipTest, NavigationOpacityIsSetOnPageOneAndByRolling) {
    open(2);
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("nxtBtn")), 0.4);
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("prevBtn")), 0.4);
    EXPECT_TRUE(h->item(in_clip("nxtBtn"))->hand_cursor());
    // Rolling over one button brightens that button alone.
    h->roll_over(in_clip("nxtBtn"));
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("nxtBtn")), 1.0);
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("prevBtn")), 0.4);
    // A page other than 1 leaves the opacity as it was.
    ASSERT_TRUE(h->tap(in_clip("nxtBtn")).handled);
    EXPECT_EQ(page(), 3);
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("nxtBtn")), 1.0);
    h->roll_out();
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("nxtBtn")), 0.4);
    h->roll_over(in_clip("prevBtn"));
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("prevBtn")), 1.0);
    // An arrival at page 1 sets both back.
    ASSERT_TRUE(h->tap(in_clip("prevBtn")).handled);
    // Two taps lead from page 3 to page 1. The pointer never rolls out, so the 0.4 below comes
    // from the arrival and not from rolling.
    ASSERT_TRUE(h->tap(in_clip("prevBtn")).handled);
    EXPECT_EQ(page(), 1);
    EXPECT_DOUBLE_EQ(h->alpha(in_clip("prevBtn")), 0.4);
}

TEST_F(QuestionClipTest, PagesCarryTheirExamAndQuestionAndDrawTheirLooks) {
    open(7);
    choose(7, 4);
    const plat::Bitmap before = h->draw();
    // The chosen option is drawn in a different colour from an idle one.
    plat::Item* chosen = h->item(in_clip("g4"));
    plat::Item* idle = h->item(in_clip("g1"));
    // The same point in each option's own coordinates. to_root converts the pair in place, so the
    // two pixels compared differ only in which option they belong to.
    double cx = 12, cy = 44, ix = 12, iy = 44;
    chosen->to_root(cx, cy);
    idle->to_root(ix, iy);
    EXPECT_NE(before.at(static_cast<int>(cx), static_cast<int>(cy)), before.at(static_cast<int>(ix), static_cast<int>(iy)));
    const artwork::questions::Exam* content = artwork::questions::exam_content(1);
    ASSERT_TRUE(content) << "exam 1 has no question content";
    bool found = false;
    for (const auto& c : clip().children())
        if (c->def().text_field && c->text() == artwork::questions::isolate_expressions(content->questions[6].text))
            found = true;
    EXPECT_TRUE(found);
}
