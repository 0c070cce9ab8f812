// The window redraws only what each event and frame changed. Over a whole run
// (start-up, sign-in, an exam answered, submitted, reviewed and saved, home
// again) its bitmap must stay equal to a full drawing, at the scene's size and
// at a larger screen's.
#include <gtest/gtest.h>

#include <string>

#include "harness/app_harness.h"
#include "platform/painter.h"

namespace {

struct Window {
    testing_support::AppHarness& h;
    double scale;
    plat::Painter painter{h.rt.looks};
    plat::Bitmap shown{static_cast<int>(1280 * scale), static_cast<int>(768 * scale)};
    int checks = 0;
    int steps = 0;

    // What the window does after every event and frame; every few steps the
    // bitmap is held against a full drawing.
    void show(const std::string& after) {
        painter.repaint(h.rt.stage, shown, scale);
        if (++steps % 3 != 0) return;
        ++checks;
        plat::Bitmap full(shown.width, shown.height);
        plat::Painter(h.rt.looks).paint(h.app.root(), full, scale);
        for (int y = 0; y < full.height; ++y)
            for (int x = 0; x < full.width; ++x)
                if (full.at(x, y) != shown.at(x, y)) {
                    ADD_FAILURE() << "after " << after << ": pixel " << x << "," << y << " differs";
                    return;
                }
    }
    void frames(int n, const std::string& after) {
        for (int i = 0; i < n; ++i) {
            h.frames(1);
            show(after + " frame " + std::to_string(i + 1));
        }
    }
    void tap(const std::string& path) {
        ASSERT_TRUE(h.tap(path).reached) << path;
        show("tap on " + path);
    }
};

} // namespace

TEST(WindowRepaint, AWholeRunEqualsFullDrawingsFrameByFrame) {
    for (double scale : {1.0, 1.40625}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        testing_support::AppHarness h;
        Window w{h, scale};
        h.launch(false);
        w.show("launch");
        for (int i = 0; i < 200 && h.position() != 73; ++i) w.frames(1, "start-up");
        ASSERT_EQ(h.position(), 73);
        w.tap("login_mc");
        w.frames(3, "sign-in dialog");
        h.type("msgLogin/txt_name", "سارة");
        w.show("typing");
        h.type("msgLogin/txt_tech", "عمر");
        w.show("typing");
        w.tap("msgLogin/btnLogin");
        w.tap("btn1");
        w.frames(4, "exam screen");
        for (int q : {1, 2, 7, 25}) {
            w.tap("bt" + std::to_string(q));
            w.frames(4, "opening a question");
            w.tap("ex1_msg/" + std::string(1, static_cast<char>('a' + q - 1)) + "2");
            if (q != 25) {
                h.swipe(+1);
                w.frames(3, "swipe");
            }
            w.tap("ex1_msg/exit_mc");
            w.frames(2, "closed");
        }
        // The countdown runs for a while with nothing touched.
        w.frames(60, "countdown");
        w.tap("LocBtn");
        w.frames(2, "confirmation");
        w.tap("EexamMsg/qYes");
        w.frames(12, "report");
        w.tap("bt7");
        w.frames(4, "review");
        w.tap("ex1_msg/exit_mc");
        w.tap("printReport");
        w.tap("save_image/q_Yes");
        h.gallery.complete(0);
        w.frames(6, "saved");
        w.tap("iconHome");
        w.tap("homeMsg/quite_Yes");
        w.frames(6, "home again");
        EXPECT_GT(w.checks, 60);
    }
}

// On the exam screen with nothing touched, a second's frames redraw only the
// clock (once, as it ticks) and, now and then, the end of the bar.
TEST(WindowRepaint, TheCountdownRedrawsOnlyTheClockAndTheBar) {
    testing_support::AppHarness h;
    h.launch();
    h.sign_in("سارة", "عمر");
    h.tap("btn1");
    h.frames(30);
    plat::Painter painter(h.rt.looks);
    plat::Bitmap shown(1280, 768);
    painter.repaint(h.rt.stage, shown);
    int frames_redrawn = 0;
    long long largest = 0;
    for (int i = 0; i < 48; ++i) {
        h.frames(1);
        const auto boxes = painter.repaint(h.rt.stage, shown);
        if (!boxes.empty()) ++frames_redrawn;
        long long pixels = 0;
        for (const plat::PixelBox& b : boxes) pixels += static_cast<long long>(b.w) * b.h;
        largest = std::max(largest, pixels);
    }
    EXPECT_GE(frames_redrawn, 2); // the two ticks
    EXPECT_LE(frames_redrawn, 3); // and perhaps one pixel of the bar
    EXPECT_LT(largest, 1280 * 768 / 20);
}
