/*
 * Checks sound through the mixer's log, in which every playback leaves an entry with its asset,
 * the offset it started from and the time it began. The Music fixture filters that log down to the
 * music, so looping, pausing and resuming can be read as a list of start offsets: 0 is a start
 * from the beginning, anything else a resume. Clicks are counted separately by the home fixture.
 * Time moves only as far as a test advances it, which is what lets the expected offsets be exact.
 */
#include <gtest/gtest.h>

#include "artwork/sounds.h"
#include "tests/app/shell_fixture.h"

using shell_tests::Home;

namespace {

struct Music : Home {
    // Start offsets of the music in the order it was played. Each loop and each resume adds an
    // entry, so the size of the list also shows whether anything restarted.
    std::vector<double> music_starts() const {
        std::vector<double> out;
        for (const auto& e : h.rt.mixer.log())
            if (e.asset == "SoundId") out.push_back(e.start_ms);
        return out;
    }
    // Clock time of the first music playback. Tests add it to their offsets because the music need
    // not begin at time zero; with no music in the log the result is 0.
    double started_at() const {
        for (const auto& e : h.rt.mixer.log())
            if (e.asset == "SoundId") return e.at_ms;
        return 0;
    }
    double length() const { return h.app.mysound->duration_ms(); }
};

} // namespace

TEST_F(Music, LoopsTheWholeMusicWithoutAPause) {
    EXPECT_GE(length(), 20000.0);
    // advance_ms takes a distance, so the current time is subtracted from the target. Three whole
    // lengths and 100 ms after the start, the music has ended three times, which gives four
    // starts.
    h.advance_ms(started_at() + 3 * length() + 100 - h.now_ms());
    EXPECT_EQ(music_starts(), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(Music, PauseAndResumeGoOnFromWhereItStoppedThenLoopFromTheStart) {
    // 12000 ms lies inside the first pass, because the music is at least 20000 ms long.
    h.advance_ms(started_at() + 12000 - h.now_ms());
    ASSERT_TRUE(h.tap("sound_btn").handled);
    EXPECT_DOUBLE_EQ(h.number("lastPosition"), 12000);
    EXPECT_TRUE(h.visible("pus_btn"));
    EXPECT_FALSE(h.visible("sound_btn"));
    h.advance_ms(3 * length());
    EXPECT_EQ(music_starts().size(), 1u); // a stopped playback never loops

    ASSERT_TRUE(h.tap("pus_btn").handled);
    EXPECT_TRUE(h.visible("sound_btn"));
    EXPECT_EQ(music_starts(), (std::vector<double>{0, 12000}));
    // Only the rest of the music is left after a resume at 12000. With a length of 20000 that is
    // 8000 ms, and the extra 50 carries the clock just past the end into the next loop.
    h.advance_ms(length() - 12000 + 50);
    EXPECT_EQ(music_starts(), (std::vector<double>{0, 12000, 0}));
    h.advance_ms(length());
    EXPECT_EQ(music_starts(), (std::vector<double>{0, 12000, 0, 0}));
}

// Pausing half a millisecond before the end leaves almost nothing to resume. The three starts are
// 0, the resume near the end, and 0 again; the loop must go back to the beginning and not to the
// saved position, or it would restart every half millisecond.
TEST_F(Music, APauseAtTheVeryEndResumesIntoAWholeLoop) {
    h.advance_ms(started_at() + length() - 0.5 - h.now_ms());
    h.tap("sound_btn");
    h.tap("pus_btn");
    h.advance_ms(100);
    const auto starts = music_starts();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts.back(), 0);
    h.advance_ms(1000);
    EXPECT_EQ(music_starts().size(), 3u); // no rapid restarts near the end
}

// Goes through an exam, back home and a logout with the music paused. Each screen must show
// pus_btn instead of sound_btn at its own anchor, P1 in the exam and P0 at home, and none may
// start the music by itself.
TEST_F(Music, PauseOutlivesEveryChangeOfScreen) {
    sign_in();
    h.tap("sound_btn");
    h.tap("btn1");
    ASSERT_EQ(h.position(), 85);
    EXPECT_TRUE(h.visible("pus_btn"));
    EXPECT_FALSE(h.visible("sound_btn"));
    EXPECT_EQ(h.item("pus_btn")->x(), h.item("P1")->x());
    h.tap("iconHome");
    h.tap("homeMsg/quite_Yes");
    ASSERT_EQ(h.position(), 73);
    EXPECT_TRUE(h.visible("pus_btn"));
    EXPECT_EQ(h.item("pus_btn")->x(), h.item("P0")->x());
    h.tap("logout_mc");
    h.tap("quitNameMsg/qNameYes");
    EXPECT_TRUE(h.visible("pus_btn"));
    EXPECT_EQ(music_starts().size(), 1u);
    h.tap("pus_btn");
    EXPECT_EQ(music_starts().size(), 2u);
}

TEST_F(Music, PauseStopsOnlyTheMusic) {
    h.tap("exitButton_mc"); // a click starts sounding
    auto& log = h.rt.mixer.log();
    // The log holds channels weakly, so the click is locked here to keep it for the checks after
    // the pause. It is the last entry because the quit question has only just started it.
    auto click = log.back().channel.lock();
    h.tap("sound_btn");
    ASSERT_TRUE(click);
    EXPECT_FALSE(click->stopped());
    EXPECT_TRUE(h.app.myChannel->stopped());
}

TEST_F(Music, ClickInventory) {
    struct Step {
        const char* tap;
        int clicks;
    };
    // In order: each step taps one item and says how many clicks it adds.
    const Step steps[] = {
        {"btn2", 1},                  // sign-in first
        {"logNameMsg/logNameYes", 0},
        {"login_mc", 0},              // the name dialog opens silently
        {"msgLogin/btnLogin", 0},     // refused: no click either
        {"msgLogin/btnCancle", 0},
        {"exitButton_mc", 1},         // quit confirmation
        {"quite_msg/quiteNo", 0},
        {"btnToy", 0},
        {"icon2", 0},
    };
    // The steps share one session and depend on their order: a dialog opened by one step is closed
    // by a later one. Counting the difference per step names the item that clicked too often or
    // not at all.
    for (const Step& s : steps) {
        const int before = clicks();
        h.tap(s.tap);
        EXPECT_EQ(clicks() - before, s.clicks) << s.tap;
    }
    sign_in();
    const int before = clicks();
    h.tap("logout_mc");
    EXPECT_EQ(clicks(), before + 1);
    h.tap("quitNameMsg/qNameNo");
    // However a click was caused, it plays from its beginning at a volume of 0.1.
    for (const auto& e : h.rt.mixer.log())
        if (e.asset == "S1") {
            EXPECT_DOUBLE_EQ(e.start_ms, 0);
            EXPECT_DOUBLE_EQ(e.volume, 0.1);
        }
}

TEST_F(Music, TwoDialogsInQuickSuccessionPlayTwoOverlappingClicks) {
    sign_in();
    h.tap("logout_mc");
    h.tap("quitNameMsg/qNameNo");
    h.tap("exitButton_mc");
    const auto& log = h.rt.mixer.log();
    ASSERT_GE(log.size(), 2u);
    const auto& a = log[log.size() - 2];
    const auto& b = log[log.size() - 1];
    EXPECT_EQ(a.asset, "S1");
    EXPECT_EQ(b.asset, "S1");
    // A successful lock means the first channel still exists; it must be neither stopped nor
    // finished, so the second click did not cut it off.
    auto first = a.channel.lock();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->stopped());
    EXPECT_FALSE(first->finished());
}

TEST(SoundAssets, AreShortMonoAndOfTheirOwnLength) {
    struct Case {
        std::shared_ptr<const plat::SoundAsset> asset;
        const char* name;
        double min_ms, max_ms;
    };
    for (const Case& c : {Case{artwork::intro_sound(), "Sounds1", 500, 5000}, Case{artwork::click_sound(), "S1", 20, 300},
                          Case{artwork::music_sound(), "SoundId", 20000, 60000}}) {
        EXPECT_EQ(c.asset->name, c.name);
        EXPECT_EQ(c.asset->rate, 22050);
        EXPECT_GE(c.asset->duration_ms(), c.min_ms) << c.name;
        EXPECT_LE(c.asset->duration_ms(), c.max_ms) << c.name;
        int peak = 0;
        for (auto s : c.asset->samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << c.name; // audible
        // The music is repeated from its first sample, so a loud last sample would be heard as a
        // jump at every loop.
        EXPECT_LT(std::abs(int(c.asset->samples.back())), 200) << c.name; // ends quietly, loops without a click
    }
}
