#include <gtest/gtest.h>

#include <thread>

#include "platform/gallery.h"
#include "platform/runtime.h"

using namespace plat;

namespace {

// One second of a constant level at 1,000 samples a second.
std::shared_ptr<const SoundAsset> tone(std::string name, std::int16_t level = 16384) {
    auto a = std::make_shared<SoundAsset>();
    a->name = std::move(name);
    a->rate = 1000;
    a->samples.assign(1000, level);
    return a;
}

} // namespace

TEST(Sound, PositionIsStartPlusTimePlayedAndCompletionComesOnceAtTheEnd) {
    EventLoop loop;
    Mixer mixer(loop);
    auto ch = mixer.play(tone("music"), 250, 1);
    std::vector<double> done_at;
    ch->wire_complete("loop", [&] { done_at.push_back(loop.now_ms()); });
    ch->wire_complete("loop", [&] { done_at.push_back(-1); }); // already wired
    loop.advance_ms(500);
    EXPECT_DOUBLE_EQ(ch->position_ms(), 750);
    loop.advance_ms(5000);
    EXPECT_EQ(done_at, (std::vector<double>{750}));
    EXPECT_TRUE(ch->finished());
    EXPECT_DOUBLE_EQ(ch->position_ms(), 1000); // never past the end
    EXPECT_EQ(mixer.live_channels(), 0u);
    ASSERT_EQ(mixer.log().size(), 1u);
    EXPECT_EQ(mixer.log()[0].asset, "music");
    EXPECT_DOUBLE_EQ(mixer.log()[0].start_ms, 250);
}

TEST(Sound, StartsThatCannotPlayFromThereBeginAtZero) {
    EventLoop loop;
    Mixer mixer(loop);
    for (double start : {1000.0, 5000.0, -3.0}) {
        auto ch = mixer.play(tone("t"), start, 1);
        EXPECT_DOUBLE_EQ(ch->start_ms(), 0) << start;
    }
    EXPECT_DOUBLE_EQ(mixer.play(tone("t"), 10, 7)->volume(), 1); // volumes are clamped to 0..1
}

// A stop in an event that comes before the due completion at the same instant
// still wins: nothing is delivered.
TEST(Sound, StoppedChannelNeverCompletesEvenWhenDue) {
    EventLoop loop;
    Mixer mixer(loop);
    ChannelPtr ch;
    loop.post_at(1'000'000, [&] { ch->stop(); }); // queued ahead of the completion
    ch = mixer.play(tone("music"), 0, 1);
    int done = 0;
    ch->wire_complete("loop", [&] { ++done; });
    loop.advance_ms(2000);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(ch->stopped());
    EXPECT_FALSE(ch->finished());
    ch->stop(); // twice is harmless
    // Another channel stopped from a completion due at the very same instant.
    auto a = mixer.play(tone("a"), 0, 1);
    auto b = mixer.play(tone("b"), 0, 1);
    a->wire_complete("stop b", [&] { b->stop(); });
    b->wire_complete("count", [&] { ++done; });
    loop.advance_ms(2000);
    EXPECT_EQ(done, 0);
}

TEST(Sound, MixerRendersLiveChannelsAtTheirVolume) {
    EventLoop loop;
    Mixer mixer(loop);
    std::vector<float> out(8, 9.0f);
    mixer.render(out.data(), 4, 1000); // nothing playing: silence
    EXPECT_EQ(out, std::vector<float>(8, 0.0f));
    auto quiet = mixer.play(tone("a"), 0, 0.5);
    auto stopped = mixer.play(tone("b"), 0, 1);
    stopped->stop();
    mixer.render(out.data(), 4, 1000);
    for (float v : out) EXPECT_FLOAT_EQ(v, 0.25f);
    auto loud = mixer.play(tone("c", 32767), 0, 1);
    mixer.render(out.data(), 4, 1000);
    for (float v : out) EXPECT_FLOAT_EQ(v, 1.0f); // clipped, not wrapped
}

// A phrase sounded several times over plays as one long sound: heard again
// from its start at each repeat, lasting all of them, and ending after the last.
TEST(Sound, RepeatedPhraseSoundsForItsWholeLength) {
    EventLoop loop;
    Mixer mixer(loop);
    auto phrase = std::make_shared<SoundAsset>();
    phrase->name = "phrase";
    phrase->rate = 1000;
    phrase->samples = {0, 8192, 16384};
    phrase->repeats = 3;
    EXPECT_DOUBLE_EQ(phrase->duration_ms(), 9);
    auto ch = mixer.play(phrase, 2, 1); // from the last sample of the first phrase
    std::vector<float> out(2 * 10, 9.0f);
    mixer.render(out.data(), 10, 1000);
    const std::vector<float> heard = {0.5f, 0.0f, 0.25f, 0.5f, 0.0f, 0.25f, 0.5f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(out[2 * i], heard[i]) << "frame " << i;
    bool done = false;
    ch->wire_complete("end", [&] { done = true; });
    loop.advance_ms(6);
    EXPECT_FALSE(done);
    loop.advance_ms(2);
    EXPECT_TRUE(done);
}

namespace {

struct GalleryRig {
    HeadlessGallery backend;
    EventLoop loop;
    System system;
    PhotoGallery gallery{loop, system, backend};
    int completions = 0;
    GalleryRig() {
        gallery.wire_complete("saved", [this] { ++completions; });
    }
};

} // namespace

TEST(Gallery, CompletionIsALoopEventAndFailureOnlyATrace) {
    GalleryRig g;
    g.gallery.add(Bitmap(1280, 768));
    g.gallery.add(Bitmap(1280, 768));
    ASSERT_EQ(g.backend.count(), 2u);
    EXPECT_EQ(g.backend.entry(0).picture.width, 1280);
    g.backend.complete(0);
    EXPECT_EQ(g.completions, 0); // not from inside the backend's call
    g.loop.advance_ms(1);
    EXPECT_EQ(g.completions, 1);
    g.backend.fail(1, "folder not writable");
    g.backend.complete(1); // too late: it already failed
    g.loop.advance_ms(1);
    EXPECT_EQ(g.completions, 1);
    ASSERT_FALSE(g.system.traces().empty());
    EXPECT_NE(g.system.traces().back().find("folder not writable"), std::string::npos);
}

TEST(Gallery, BackendOnAnotherThreadAndAGalleryGoneFirst) {
    struct ThreadedBackend : GalleryBackend {
        void store(Bitmap, Done done) override {
            std::thread([done] { done(true, {}); }).join();
        }
    };
    ThreadedBackend backend;
    EventLoop loop;
    System system;
    std::thread::id on;
    {
        PhotoGallery gallery(loop, system, backend);
        gallery.wire_complete("saved", [&] { on = std::this_thread::get_id(); });
        gallery.add(Bitmap(4, 4));
        loop.advance_ms(1);
        EXPECT_EQ(on, std::this_thread::get_id());
        on = {};
        gallery.add(Bitmap(4, 4));
    }
    loop.advance_ms(1); // its completion arrives after it is gone: ignored
    EXPECT_EQ(on, std::thread::id{});
}

// The music loops all day and the trace never stops: both keep only their
// latest entries, and a finished channel is not held by its entry.
TEST(Sound, TheSoundLogAndTheTraceKeepTheirLatestEntries) {
    EventLoop loop;
    Mixer mixer(loop);
    const auto click = tone("click");
    const std::size_t plays = Mixer::kKeptLogEntries * 2 + 3;
    std::weak_ptr<Channel> first;
    for (std::size_t i = 0; i < plays; ++i) {
        auto ch = mixer.play(click, 0, 1);
        if (i == 0) first = ch;
        loop.advance_ms(1000);
    }
    EXPECT_TRUE(first.expired());
    ASSERT_EQ(mixer.log().size(), Mixer::kKeptLogEntries);
    EXPECT_DOUBLE_EQ(mixer.log().front().at_ms, 1000.0 * static_cast<double>(plays - Mixer::kKeptLogEntries));
    EXPECT_DOUBLE_EQ(mixer.log().back().at_ms, 1000.0 * static_cast<double>(plays - 1));
    for (const auto& e : mixer.log()) EXPECT_TRUE(e.channel.expired());

    System system;
    std::vector<std::string> shown;
    system.on_trace = [&](const std::string& line) { shown.push_back(line); };
    for (std::size_t i = 0; i < System::kKeptTraces + 10; ++i) system.trace("line " + std::to_string(i));
    EXPECT_EQ(shown.size(), System::kKeptTraces + 10); // every line still goes out
    ASSERT_EQ(system.traces().size(), System::kKeptTraces);
    EXPECT_EQ(system.traces().front(), "line 10");
    EXPECT_EQ(system.traces().back(), "line " + std::to_string(System::kKeptTraces + 9));
}
