/*
 * Steps the app through start-up on a test harness and checks the named fields of its state. Each
 * frame moves the position on by one until it stops at 73, so the start-up tests count frames to
 * reach a position and then read the mixer's log, the stage and the fields there. The state tests
 * need no harness: they build app::State directly and look fields up by name, by value through get
 * or by address through number_slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "harness/app_harness.h"
#include "shell/app_root.h"
#include "tests/app/exam_cases.h"
#include "tests/app/shell_fixture.h"

using testing_support::AppHarness;

TEST(StartUp, RunsItsPositionsInOrderAndStopsAtHome) {
    AppHarness h;
    h.launch(false);
    // Bound by reference, so the size checks further down see the plays added by later frames.
    const auto& log = h.rt.mixer.log();
    EXPECT_EQ(h.position(), 1);
    EXPECT_TRUE(h.rt.system.full_screen_requested());
    EXPECT_EQ(h.number("Log_txt"), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].asset, "Sounds1");
    EXPECT_DOUBLE_EQ(log[0].start_ms, 0);
    EXPECT_DOUBLE_EQ(log[0].volume, 0.1);

    // Launch leaves the position at 1, so 68 frames end at 69, the last position before the music.
    h.frames(68);
    EXPECT_EQ(h.position(), 69);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(h.exists("sound_btn"));

    h.frames(1); // 70: the music starts and its buttons appear
    EXPECT_EQ(h.position(), 70);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].asset, "SoundId");
    EXPECT_DOUBLE_EQ(log[1].start_ms, 0);
    EXPECT_DOUBLE_EQ(log[1].volume, 1);
    EXPECT_EQ(h.number("lastPosition"), 0);
    EXPECT_TRUE(h.visible("sound_btn"));
    EXPECT_FALSE(h.visible("pus_btn"));
    EXPECT_EQ(h.app.crm, nullptr);

    h.frames(1); // 71: the gallery object
    EXPECT_NE(h.app.crm, nullptr);
    EXPECT_TRUE(std::isnan(h.number("Pusa1")));

    h.frames(1); // 72: chosen options cleared, submitted flags not yet
    EXPECT_EQ(h.position(), 72);
    EXPECT_EQ(h.number("Pusa1"), 0);
    EXPECT_EQ(h.number("Pus_ii4"), 0);
    EXPECT_TRUE(std::isnan(h.number("Loc")));
    EXPECT_FALSE(h.exists("btn1"));

    h.frames(1); // 73: home, stopped
    EXPECT_EQ(h.position(), 73);
    EXPECT_EQ(h.number("Loc10"), 0);
    EXPECT_TRUE(h.visible("btn1"));
    // Thirty idle frames show that the position holds at 73 and neither runs on nor wraps round to
    // the intro.
    h.frames(30);
    EXPECT_EQ(h.position(), 73);
    EXPECT_EQ(log.size(), 2u); // the intro plays once, the music starts once
}

TEST(StartUp, TapsDuringTheIntroReachOnlyTheMusicButtons) {
    AppHarness h;
    h.launch(false);
    // Position 31, well before the music buttons exist at 70, so no tap on this grid of nine
    // points may be handled.
    h.frames(30);
    for (double x : {100.0, 640.0, 1230.0})
        for (double y : {40.0, 300.0, 700.0}) {
            h.tap_at(x, y);
            EXPECT_FALSE(h.rt.stage.last_tap_handled()) << x << "," << y;
        }
    // Taps do not move the position: 31 + 40 = 71.
    h.frames(40); // position 71
    ASSERT_EQ(h.position(), 71);
    EXPECT_TRUE(h.tap("sound_btn").handled);
    EXPECT_TRUE(h.visible("pus_btn"));
    h.frames(2);
    EXPECT_EQ(h.position(), 73);
    EXPECT_TRUE(h.visible("pus_btn")); // the pause outlives the start-up
}

TEST(StartUp, ReturnHomeDoesNotRepeatTheIntroOrRestartTheMusic) {
    AppHarness h;
    h.launch();
    const auto before = h.rt.mixer.log().size();
    h.app.returnHome();
    h.frames(5);
    EXPECT_EQ(h.position(), 73);
    EXPECT_EQ(h.rt.mixer.log().size(), before);
}

TEST(State, FieldsBeforeTheirFirstWrite) {
    app::State s;
    // NaN compares unequal even to itself, so EXPECT_EQ cannot test for it. An unknown name fails
    // here too, because get then returns an empty optional.
    auto is_nan = [&](const char* n) {
        auto v = s.get(n);
        return v && std::holds_alternative<double>(*v) && std::isnan(std::get<double>(*v));
    };
    // A known field without a value holds monostate inside a filled optional, which differs from
    // an unknown name's empty optional.
    auto no_value = [&](const char* n) {
        auto v = s.get(n);
        return v && std::holds_alternative<std::monostate>(*v);
    };
    for (const char* n : {"Log_txt", "lastPosition", "Pusa1", "Pusyyyyy_4", "Pus_ii2", "correct1", "MarkQ10_25", "Loc",
                          "Locu", "correctd9"})
        EXPECT_TRUE(is_nan(n)) << n;
    for (const char* n : {"varTxt1", "varTxt2", "dispMins", "dispSecs", "TotlExam", "TotlExam1", "TotlExam2",
                          "TotlExam4", "TotlExam10"})
        EXPECT_TRUE(no_value(n)) << n;
    for (const char* n : {"i", "h", "l", "p", "d", "f", "g", "s", "t", "e"}) EXPECT_EQ(s.get(n), app::Value{0.0}) << n;
    EXPECT_FALSE(s.get("TotlExam3"));
    EXPECT_FALSE(s.get("Pusii1_")); // no such name in any exam
}

TEST(State, EveryChosenOptionNameIsDistinctAndMapsBack) {
    app::State s;
    std::set<std::string> seen;
    for (int e = 1; e <= app::kExams; ++e)
        for (int q = 1; q <= app::kQuestions; ++q)
            for (int k = 1; k <= app::kOptions; ++k) {
                const std::string n = exam_tests::exam_case(e).chosen(q, k);
                EXPECT_TRUE(seen.insert(n).second) << n;
                // Compares addresses, not values, so a name that maps to a neighbouring option
                // fails. Names count from 1 and the array from 0: exam 4, question 9, option 1 is
                // chosen[3][8][0].
                EXPECT_EQ(s.number_slot(n), &s.exams.chosen[e - 1][q - 1][k - 1]) << n;
            }
    // 10 exams × 25 questions × 4 options.
    EXPECT_EQ(seen.size(), 1000u);
    // The names that break or nearly break the patterns.
    struct Case {
        const char* name;
        int exam, q, k;
    };
    // One underscore can change the exam: Pus_ii1 belongs to exam 4 and Pusii1 to exam 2, both
    // question 9, option 1.
    for (const Case& c : {Case{"Pus_ii1", 4, 9, 1}, Case{"Pusii1", 2, 9, 1}, Case{"Pusni3", 4, 14, 3},
                          Case{"Pussi4", 4, 19, 4}, Case{"Pusitemy4", 5, 25, 4}, Case{"Pusa_1", 6, 1, 1},
                          Case{"Pusyy_2", 7, 25, 2}, Case{"Pusaaaaa_1", 10, 1, 1}, Case{"Pusccc3", 3, 3, 3}})
        EXPECT_EQ(s.number_slot(c.name), &s.exams.chosen[c.exam - 1][c.q - 1][c.k - 1]) << c.name;
}

TEST(State, ClearChosenOptionsTouchesNothingElse) {
    app::State s;
    // Filling every number with 7 first means that a zero found later can only come from the
    // clearing.
    for (const auto& n : app::all_field_names())
        if (double* d = s.number_slot(n)) *d = 7;
    // The loops skip fields without a number slot, so this one and varTxt1 get values of their own
    // and are checked separately at the end.
    s.set("TotlExam4", app::Value{44.0});
    s.varTxt1 = std::string("x");
    s.clear_chosen_options();
    int zeros = 0;
    for (const auto& n : app::all_field_names())
        if (double* d = s.number_slot(n)) {
            if (*d == 0) ++zeros;
            else EXPECT_EQ(*d, 7) << n;
        }
    // Fewer would mean an option was missed, more that another number was cleared as well.
    EXPECT_EQ(zeros, 1000);
    EXPECT_EQ(s.get("TotlExam4"), app::Value{44.0});
    EXPECT_EQ(s.varTxt1, app::Value{std::string("x")});
}
