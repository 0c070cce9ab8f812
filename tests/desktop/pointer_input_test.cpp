/*
 * Feeds window positions and hand-timed mouse and finger events to the desktop pointer code and
 * checks what reaches the other side. The view tests map window points to a 1280 by 768 scene. The
 * gesture tests pass each event through a PointerGestures into a PointerSink: Recorder turns the
 * calls into words whose order can be compared, while StageSink hands them to a real stage to show
 * which handlers run. Times are arguments, so no test waits, and each sink is declared before the
 * PointerGestures that reports to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/pointer_gestures.h"
#include "desktop/view_transform.h"

using namespace desktop;

namespace {

// Writes what reaches the stage as short words: "down 10,20", "up", "swipe +1".
struct Recorder final : PointerSink {
    std::vector<std::string> log;
    // The cast drops any fraction; the gesture tests use whole coordinates, so nothing is lost.
    static std::string at(ScenePoint p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
    void pointer_down(ScenePoint p) override { log.push_back("down " + at(p)); }
    void pointer_up(ScenePoint p) override { log.push_back("up " + at(p)); }
    void pointer_move(ScenePoint p) override { log.push_back("move " + at(p)); }
    void pointer_leave() override { log.push_back("leave"); }
    // Only the sign is kept, so a direction of 0 would also read as "swipe -1".
    void swipe(int d) override { log.push_back(d > 0 ? "swipe +1" : "swipe -1"); }
};

// Micros counts microseconds, so ms(120) is 120,000. The conversion comes before the
// multiplication, which is therefore done in Micros.
constexpr Micros ms(int n) { return Micros{n} * 1000; }

} // namespace

// The smaller of the two window-to-scene ratios sets the scale, and the spare room is split
// between two bars. For 1920x1080 the ratios are 1.5 and 1.40625, so the scene is 1800 wide and
// each bar is 60. For 1024x768 the ratio is 0.8, giving a height of 614.4, kept as 614, with bars
// of 77.
TEST(ViewTransform, LetterboxesAndMapsBack) {
    struct Case {
        int w, h;
        PixelRect viewport;
        ScenePoint window_point, scene_point;
    };
    const Case cases[] = {
        {1280, 768, {0, 0, 1280, 768}, {640, 384}, {640, 384}},
        {1920, 1080, {60, 0, 1800, 1080}, {60, 0}, {0, 0}},       // bars left and right
        {1920, 1080, {60, 0, 1800, 1080}, {1860, 1080}, {1280, 768}},
        {1024, 768, {0, 77, 1024, 614}, {512, 384}, {640, 384}},  // bars top and bottom
        {2560, 1536, {0, 0, 2560, 1536}, {1280, 768}, {640, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        ViewTransform t(c.w, c.h, 1280, 768);
        const PixelRect v = t.viewport();
        EXPECT_EQ(v.x, c.viewport.x);
        EXPECT_EQ(v.y, c.viewport.y);
        EXPECT_EQ(v.w, c.viewport.w);
        EXPECT_EQ(v.h, c.viewport.h);
        const ScenePoint s = t.to_scene(c.window_point.x, c.window_point.y);
        // The tolerance leaves room for a viewport held in whole pixels, such as 614 for 614.4.
        EXPECT_NEAR(s.x, c.scene_point.x, 0.6);
        EXPECT_NEAR(s.y, c.scene_point.y, 0.6);
    }
}

TEST(ViewTransform, BarsAndEmptyWindowsMapOffTheScene) {
    ViewTransform wide(1920, 1080, 1280, 768);
    // Points on a bar are not clamped to the scene edge: (30 - 60) / 1.40625 is about -21, and x =
    // 1900 on the other side gives about 1308.
    EXPECT_LT(wide.to_scene(30, 500).x, 0);             // on the left bar
    EXPECT_GT(wide.to_scene(1900, 500).x, 1280);        // on the right bar
    const ScenePoint f = wide.finger_to_scene(0.5, 0.5); // fingers come as fractions of the window
    EXPECT_NEAR(f.x, 640, 0.6);
    EXPECT_NEAR(f.y, 384, 0.6);
    // An empty window gives no usable scale, yet the result must still be a point outside the
    // scene.
    ViewTransform none(0, 0, 1280, 768);
    const ScenePoint p = none.to_scene(10, 10);
    EXPECT_LT(p.x, 0);
    EXPECT_LT(p.y, 0);
}

TEST(PointerGestures, PressAndReleaseReachTheStageAndMotionHovers) {
    Recorder r;
    PointerGestures g(r);
    g.mouse_move({5, 5}, MouseOrigin::Device);
    g.mouse_down({100, 100}, ms(0), MouseOrigin::Device);
    g.mouse_move({110, 104}, MouseOrigin::Device);
    g.mouse_up({110, 104}, ms(120), MouseOrigin::Device);
    g.mouse_left_window();
    EXPECT_EQ(r.log, (std::vector<std::string>{"move 5,5", "down 100,100", "move 110,104", "up 110,104", "leave"}));
}

// A swipe needs at least 80 units of sideways travel within 500 ms, both limits included: 79 units
// or 501 ms leaves a plain release. Steepness is only bracketed here: 10 down over 100 across
// passes, 60 over 100 does not.
TEST(PointerGestures, SwipeThresholds) {
    struct Case {
        const char* what;
        ScenePoint from, to;
        int duration_ms;
        const char* last; // what the release turns into
    };
    const Case cases[] = {
        {"quick drag to the right", {300, 400}, {400, 410}, 200, "swipe +1"},
        {"quick drag to the left", {900, 400}, {700, 380}, 300, "swipe -1"},
        {"exactly the minimum travel and time", {500, 300}, {580, 300}, 500, "swipe +1"},
        {"too short", {500, 300}, {579, 300}, 100, "up 579,300"},
        {"too slow", {300, 400}, {600, 400}, 501, "up 600,400"},
        {"too steep", {300, 300}, {400, 360}, 100, "up 400,360"},
        {"vertical", {300, 100}, {300, 500}, 100, "up 300,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool finger : {false, true}) {
            Recorder r;
            PointerGestures g(r);
            if (finger) {
                // Starting at 1000 ms shows that the duration is counted from the press; taken
                // from zero, every case would be too slow.
                g.finger_down(7, c.from, ms(1000));
                g.finger_up(7, c.to, ms(1000 + c.duration_ms));
            } else {
                g.mouse_down(c.from, ms(1000), MouseOrigin::Device);
                g.mouse_up(c.to, ms(1000 + c.duration_ms), MouseOrigin::Device);
            }
            // The press goes out at once, before anyone can know whether it will become a swipe,
            // so exactly one more entry follows: the swipe or the release.
            ASSERT_EQ(r.log.size(), 2u);
            EXPECT_EQ(r.log.back(), c.last);
            // A swipe holds back the release, so it taps nothing.
            EXPECT_FALSE(g.pressed());
        }
    }
}

// One touch can arrive twice, as a finger event and as a mouse event made from it. The origin
// tells them apart, so the log holds a single press and release.
TEST(PointerGestures, MouseEventsMadeFromTouchAreIgnored) {
    Recorder r;
    PointerGestures g(r);
    g.finger_down(1, {200, 200}, ms(0));
    g.mouse_move({200, 200}, MouseOrigin::Touch);
    g.mouse_down({200, 200}, ms(0), MouseOrigin::Touch);
    g.finger_up(1, {202, 201}, ms(80));
    g.mouse_up({202, 201}, ms(80), MouseOrigin::Touch);
    // A lone synthetic press and release tap nothing either.
    g.mouse_down({50, 50}, ms(200), MouseOrigin::Touch);
    g.mouse_up({50, 50}, ms(250), MouseOrigin::Touch);
    EXPECT_EQ(r.log, (std::vector<std::string>{"down 200,200", "up 202,201"}));
}

TEST(PointerGestures, OneContactAtATime) {
    Recorder r;
    PointerGestures g(r);
    g.finger_down(1, {100, 100}, ms(0));
    g.finger_down(2, {600, 600}, ms(10));                  // a second finger
    g.mouse_down({700, 700}, ms(20), MouseOrigin::Device); // the mouse while a finger is down
    g.mouse_move({710, 700}, MouseOrigin::Device);
    // A release counts only for the contact that made the press; finger 2 lifting must not end
    // finger 1's press.
    g.finger_up(2, {600, 600}, ms(30));
    g.mouse_up({700, 700}, ms(40), MouseOrigin::Device);
    g.finger_up(1, {101, 100}, ms(50));
    EXPECT_EQ(r.log, (std::vector<std::string>{"down 100,100", "up 101,100"}));
    // Afterwards the mouse works again.
    g.mouse_down({10, 10}, ms(60), MouseOrigin::Device);
    g.mouse_up({10, 10}, ms(70), MouseOrigin::Device);
    EXPECT_EQ(r.log.back(), "up 10,10");
}

// A release that never arrives (the window lost the pointer in the middle of a
// press) must not leave the app deaf to every later press.
TEST(PointerGestures, LostReleaseDoesNotBlockLaterPresses) {
    Recorder r;
    PointerGestures g(r);
    g.mouse_down({100, 100}, ms(0), MouseOrigin::Device); // its release is lost
    // The new press replaces the held one without a release in between, so a sink must accept two
    // presses in a row.
    g.mouse_down({300, 300}, ms(900), MouseOrigin::Device);
    g.mouse_up({300, 300}, ms(950), MouseOrigin::Device);
    EXPECT_EQ(r.log, (std::vector<std::string>{"down 100,100", "down 300,300", "up 300,300"}));

    r.log.clear();
    g.finger_down(5, {100, 100}, ms(1000));
    g.cancel(); // focus lost: the contact ends without a release
    EXPECT_FALSE(g.pressed());
    g.finger_down(6, {400, 400}, ms(2000));
    g.finger_up(6, {400, 400}, ms(2050));
    // Finger 5 no longer owns a contact, so its release must not reach the sink as a stray "up".
    g.finger_up(5, {100, 100}, ms(2100)); // a late release of the dropped contact
    EXPECT_EQ(r.log, (std::vector<std::string>{"down 100,100", "down 400,400", "up 400,400"}));
}

#include "platform/gallery.h"
#include "platform/runtime.h"

namespace {

// Keeps a reference, so the stage must outlive the sink.
struct StageSink final : PointerSink {
    plat::Stage& stage;
    explicit StageSink(plat::Stage& s) : stage(s) {}
    void pointer_down(ScenePoint p) override { stage.pointer_down(p.x, p.y); }
    void pointer_up(ScenePoint p) override { stage.pointer_up(p.x, p.y); }
    void pointer_move(ScenePoint p) override { stage.pointer_move(p.x, p.y); }
    void pointer_leave() override { stage.pointer_leave(); }
    void swipe(int d) override { stage.swipe(d); }
};

} // namespace

// A wide button under a swipe: the swipe pages, the button is not tapped, and
// the next plain tap still works.
TEST(PointerGestures, SwipeOnAButtonDoesNotTapIt) {
    plat::HeadlessGallery backend;
    plat::Runtime rt(backend);
    rt.looks.add("box", plat::Look{{plat::Face{}}});
    auto clip = std::make_shared<plat::ClipDef>();
    // Both swipes below start and end inside this box, so a release passed on to the stage would
    // be able to tap it.
    clip->children.push_back(plat::ItemDef{.name = "wide", .look = "box", .box = {100, 100, 800, 200}});
    plat::ItemDef root_def{.name = "root", .box = {0, 0, 1280, 768}};
    root_def.clip = clip;
    plat::ItemPtr root = plat::Item::create(rt.stage, root_def);
    rt.stage.set_root(root);
    int taps = 0;
    std::vector<int> swipes;
    root->find("wide")->wire(plat::Event::Tap, "count", [&](const plat::EventInfo&) { ++taps; });
    root->wire(plat::Event::Swipe, "page", [&](const plat::EventInfo& e) { swipes.push_back(e.direction); });

    StageSink sink(rt.stage);
    PointerGestures g(sink);
    g.mouse_down({200, 200}, ms(0), MouseOrigin::Device);
    g.mouse_up({600, 210}, ms(150), MouseOrigin::Device);
    g.finger_down(3, {700, 150}, ms(400));
    g.finger_up(3, {300, 160}, ms(600));
    EXPECT_EQ(swipes, (std::vector<int>{1, -1}));
    EXPECT_EQ(taps, 0);

    // The stage has by now seen two presses without a release; this short move of 5 by 2 units
    // must still count as a tap.
    g.finger_down(4, {500, 200}, ms(1000));
    g.finger_up(4, {505, 202}, ms(1090));
    EXPECT_EQ(taps, 1);
}
