#include <gtest/gtest.h>

#include <algorithm>

#include "platform/painter.h"

#include "tests/app/shell_fixture.h"

using shell_tests::Home;

namespace {

// Exam 1, signed in and submitted with no answers, so its picture can be saved.
struct Save : Home {
    void SetUp() override {
        Home::SetUp();
        sign_in();
        enter_and_submit();
    }
    void enter_and_submit() {
        ASSERT_TRUE(h.tap("btn1").handled);
        ASSERT_EQ(h.position(), 85);
        ASSERT_TRUE(h.tap("LocBtn").handled);
        ASSERT_TRUE(h.tap("EexamMsg/qYes").handled);
    }
    void leave() {
        ASSERT_TRUE(h.tap("iconHome").handled);
        ASSERT_TRUE(h.tap("homeMsg/quite_Yes").handled);
    }
    void save() {
        ASSERT_TRUE(h.tap("printReport").handled);
        ASSERT_TRUE(h.tap("save_image/q_Yes").handled);
    }
    static bool same(const plat::Bitmap& a, const plat::Bitmap& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }
};

} // namespace

TEST_F(Save, CancelSavesNothing) {
    const int before = clicks();
    ASSERT_TRUE(h.tap("printReport").handled);
    EXPECT_TRUE(h.visible("save_image"));
    EXPECT_EQ(clicks(), before + 1);
    h.tap("save_image/q_No");
    EXPECT_FALSE(h.visible("save_image"));
    h.frames(30);
    EXPECT_EQ(h.gallery.count(), 0u);
    EXPECT_FALSE(h.visible("txt_save"));
}

TEST_F(Save, ThePictureIsTheScreenWithoutTheDialog) {
    ASSERT_TRUE(h.tap("printReport").handled);
    const plat::Bitmap with_dialog = h.draw();
    h.tap("save_image/q_Yes");
    EXPECT_FALSE(h.visible("save_image"));
    ASSERT_EQ(h.gallery.count(), 1u);
    const plat::Bitmap& picture = h.gallery.entry(0).picture;
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 768);
    EXPECT_TRUE(same(picture, h.draw()));
    EXPECT_FALSE(same(picture, with_dialog));
    EXPECT_TRUE(h.visible("nespaBar")); // the report is what the picture shows
}

TEST_F(Save, EachCompletedSavePlaysTheNoticeOnce) {
    save();
    EXPECT_FALSE(h.visible("txt_save"));
    h.gallery.complete(0);
    h.frames(1); // completions arrive on the loop
    EXPECT_TRUE(h.visible("txt_save"));
    EXPECT_GE(h.frame("txt_save"), 2);
    h.frames(60);
    EXPECT_TRUE(h.visible("txt_save")); // it stays for as long as the screen shows
    const int held = h.frame("txt_save");
    h.frames(5);
    EXPECT_EQ(h.frame("txt_save"), held);

    save(); // the notice still shows and is part of the second picture
    ASSERT_EQ(h.gallery.count(), 2u);
    EXPECT_FALSE(same(h.gallery.entry(0).picture, h.gallery.entry(1).picture));
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_EQ(h.frame("txt_save"), 3); // played again from frame 2
}

TEST_F(Save, ASecondSaveBeforeTheFirstCompletesShowsOneNotice) {
    save();
    save();
    ASSERT_EQ(h.gallery.count(), 2u);
    h.gallery.complete(0);
    h.frames(1);
    EXPECT_TRUE(h.visible("txt_save"));
    h.frames(60);
    const int held = h.frame("txt_save");
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_EQ(h.frame("txt_save"), held);
}

TEST_F(Save, ARefusedPictureShowsNothingAndLeavesATrace) {
    save();
    h.gallery.fail(0, "disk full");
    h.frames(2);
    EXPECT_FALSE(h.visible("txt_save"));
    bool traced = false;
    for (const auto& t : h.rt.system.traces()) traced = traced || t.find("disk full") != std::string::npos;
    EXPECT_TRUE(traced);
    save(); // the next save works as ever
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_TRUE(h.visible("txt_save"));
}

TEST_F(Save, ALateCompletionShowsNothingOnALaterScreen) {
    save();
    leave();
    h.gallery.complete(0); // home is shown: nowhere to show it
    h.frames(1);
    EXPECT_EQ(h.position(), 73);
    enter_and_submit();
    EXPECT_FALSE(h.visible("txt_save"));
    save(); // a new visit's save has its notice
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_TRUE(h.visible("txt_save"));
}

TEST_F(Save, ARefusedPictureDoesNotSilenceTheNextVisitsSave) {
    save();
    h.gallery.fail(0, "no permission");
    leave();
    enter_and_submit();
    save();
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_TRUE(h.visible("txt_save"));
}

TEST_F(Save, ACompletionDuringALaterVisitShowsNothingThere) {
    save();
    leave();
    enter_and_submit();
    h.gallery.complete(0);
    h.frames(1);
    EXPECT_FALSE(h.visible("txt_save"));
}

TEST_F(Save, ALateCompletionDoesNotTakeTheNoticeFromThisVisitsSave) {
    save();
    leave();
    enter_and_submit();
    save(); // confirmed while the first picture is still with the gallery
    h.gallery.complete(0);
    h.frames(1);
    EXPECT_FALSE(h.visible("txt_save"));
    h.gallery.complete(1);
    h.frames(1);
    EXPECT_TRUE(h.visible("txt_save"));
    EXPECT_GE(h.frame("txt_save"), 2);
}
// The gallery takes the picture band by band; whatever the bands, they make
// the very picture the whole screen is. Texts centred on half pixels show it.
TEST_F(Save, BandsOfAnyHeightMakeTheWholePicture) {
    ASSERT_TRUE(h.tap("printReport").handled);
    h.tap("save_image/q_No");
    const plat::Bitmap whole = h.draw();
    plat::Painter painter(h.rt.looks);
    for (int rows : {7, 100, 768}) {
        plat::Bitmap banded(whole.width, whole.height);
        for (int y = 0; y < banded.height; y += rows) {
            const plat::PixelTarget band{banded.pixels.data() + static_cast<std::size_t>(y) * banded.width, banded.width,
                                         std::min(rows, banded.height - y), banded.width * 4};
            painter.paint_rows(h.app.root(), band, y, plat::PaintOptions{});
        }
        EXPECT_TRUE(same(banded, whole)) << rows << "-row bands";
    }
}

// The save confirmation is the same dialog as the submit and leave
// confirmations of the same screen: its answers stand exactly where theirs do.
TEST_F(Save, TheConfirmationsOfOneScreenPutTheirAnswersInOnePlace) {
    auto corners = [&](std::string_view path) {
        const plat::Item* i = h.item(path);
        EXPECT_NE(i, nullptr) << path;
        if (!i) return std::pair<double, double>{NAN, NAN};
        double x0 = 0, y0 = 0, x1 = i->width(), y1 = i->height();
        i->to_root(x0, y0);
        i->to_root(x1, y1);
        return std::pair{x0 + x1, y0 + y1};
    };
    ASSERT_TRUE(h.tap("printReport").handled);
    const auto yes = corners("save_image/q_Yes"), no = corners("save_image/q_No");
    h.tap("save_image/q_No");
    ASSERT_TRUE(h.tap("iconHome").handled);
    EXPECT_EQ(corners("homeMsg/quite_Yes"), yes);
    EXPECT_EQ(corners("homeMsg/quite_No"), no);
    ASSERT_NE(h.item("homeMsg"), nullptr);
    EXPECT_EQ(h.item("homeMsg")->def().look, h.item("save_image")->def().look);
}
