// A day of use on the virtual clock: the music loops for 24 hours while one
// exam after another is taken, submitted and left. Nothing the app keeps may
// grow with the hours.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <string>

#include "exams/exam_row.h"
#include "harness/app_harness.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

constexpr double kMinute = 60'000;

} // namespace

TEST(Soak, ADayOfMusicAndExamsKeepsTheHeapFlat) {
    testing_support::AppHarness h;
    h.launch();
    ASSERT_TRUE(h.sign_in().handled);

    // One exam: in from the menu, a question opened and closed, ten minutes of
    // countdown, submitted, a minute on the report, back home; twenty minutes in all.
    auto take_exam = [&](int exam) {
        const app::ExamRow& row = app::exam_row(exam);
        if (row.menu.page > 1) {
            ASSERT_TRUE(h.tap("btn_next").handled);
        }
        ASSERT_TRUE(h.tap("btn" + std::to_string(exam)).handled) << exam;
        h.frames(2);
        ASSERT_TRUE(h.tap(std::string(row.grid) + "1").handled) << exam;
        h.advance_ms(500);
        ASSERT_TRUE(h.tap(std::string(row.clip_instance) + "/" + row.close_button).handled) << exam;
        h.advance_ms(10 * kMinute);
        ASSERT_TRUE(h.tap(row.submit_button).handled) << exam;
        ASSERT_TRUE(h.tap("EexamMsg/qYes").handled) << exam;
        h.advance_ms(kMinute);
        ASSERT_TRUE(h.tap(row.home_button).handled) << exam;
        ASSERT_TRUE(h.tap("homeMsg/quite_Yes").handled) << exam;
        h.advance_ms(9 * kMinute);
    };

    // The first round fills what is filled once: each exam's questions and
    // looks are made on its first visit.
    for (int exam = 1; exam <= app::kExams; ++exam) take_exam(exam);
    const double start_ms = h.now_ms();
    const std::size_t before = heap_in_use();
    int exams = 0;
    while (h.now_ms() - start_ms < 24 * 60 * kMinute) {
        take_exam(exams % 10 + 1);
        if (HasFatalFailure()) return;
        ++exams;
    }
    const std::size_t after = heap_in_use();
    EXPECT_EQ(exams, 72);
    EXPECT_EQ(h.position(), 73); // home, and the music still looping
    EXPECT_TRUE(h.visible("sound_btn"));
    // The music played to the end of the day, and the log kept its latest plays only.
    ASSERT_FALSE(h.rt.mixer.log().empty());
    EXPECT_EQ(h.rt.mixer.log().size(), plat::Mixer::kKeptLogEntries);
    double last_music = 0;
    for (const auto& e : h.rt.mixer.log())
        if (e.asset == "SoundId") last_music = e.at_ms;
    EXPECT_GT(last_music, h.now_ms() - kMinute);
    EXPECT_LT(static_cast<double>(after) - static_cast<double>(before), 1024.0 * 1024.0)
        << "heap " << before << " -> " << after << " bytes over 24 hours";
    RecordProperty("heap_growth_bytes", std::to_string(static_cast<long long>(after) - static_cast<long long>(before)));
}
