// A walk through every screen and state of the app, checking each from what
// the painter draws: readable text, nothing outside its box or over another
// text, touch targets of a finger's size. Each state's picture is written to
// look-pictures/ in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "artwork/countdown_layout.h"
#include "artwork/exam_layout.h"
#include "artwork/home_layout.h"
#include "artwork/palette.h"
#include "artwork/question_layout.h"
#include "exams/exam_row.h"
#include "artwork/question_content.h"
#include "artwork/question_layout.h"
#include "harness/app_harness.h"
#include "harness/fraction_ink.h"
#include "harness/look_check.h"
#include "shell/exit_clip.h"
#include "shell/slide_clips.h"

namespace {

using testing_support::AppHarness;
using testing_support::contrast;
using testing_support::inspect;
using testing_support::LookSheet;

// A full five-part Arabic name, longer than any field or label it is shown in.
constexpr const char* kLongStudent = "عبد الرحمن محمد عبد الله إبراهيم الهاشمي القرشي";
constexpr const char* kLongTeacher = "فاطمة الزهراء عبد العزيز محمد الأنصاري";

plat::Rect root_rect(const plat::Item& item) {
    double x0 = 0, y0 = 0, x1 = item.width(), y1 = item.height();
    item.to_root(x0, y0);
    item.to_root(x1, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A drawn pixel of an opaque colour, give or take the rounding.
bool shows(std::uint32_t pixel, plat::Color c) {
    auto near = [](int channel, double want) { return std::abs(channel - want * 255) <= 2; };
    return near(plat::Bitmap::red(pixel), c.r) && near(plat::Bitmap::green(pixel), c.g) &&
           near(plat::Bitmap::blue(pixel), c.b);
}

// How many pixels of a bar's middle row, counted from its right end, show its
// fill colour: a bar on this right-to-left screen keeps its filled part there.
int filled_from_right(const LookSheet& s, plat::Rect bar, plat::Color fill) {
    const int y = static_cast<int>(bar.y + bar.h / 2);
    int x = static_cast<int>(bar.x + bar.w) - 1;
    const int end = x - 3; // past the rounded end's softened pixels
    while (x > end && !shows(s.picture.at(x, y), fill)) --x;
    if (!shows(s.picture.at(x, y), fill)) return 0;
    const int first = x;
    while (x >= bar.x && shows(s.picture.at(x, y), fill)) --x;
    return first - x;
}

bool meets(plat::Rect a, plat::Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// The shown items that take taps under `area`, other than `except` and its own.
std::string controls_under(plat::Rect area, const plat::Item& item, const plat::Item* except) {
    if (!item.visible() || &item == except) return "";
    std::string found;
    if (item.parent() && item.pointer_enabled() && item.wired_count(plat::Event::Tap) > 0 && meets(root_rect(item), area))
        found = item.name() + " ";
    for (const auto& ch : item.children()) found += controls_under(area, *ch, except);
    return found;
}

struct LookWalk : ::testing::Test {
    AppHarness h;
    void SetUp() override { h.launch(); }

    LookSheet check(const std::string& state) {
        LookSheet sheet = inspect(h, state);
        EXPECT_GT(sheet.texts_seen, 0) << state;
        for (const std::string& f : sheet.faults) ADD_FAILURE() << f;
        return sheet;
    }
    void tap(const std::string& path) { ASSERT_TRUE(h.tap(path).handled) << path; }
    void sign_in() {
        tap("login_mc");
        h.type("msgLogin/txt_name", kLongStudent);
        h.type("msgLogin/txt_tech", kLongTeacher);
        tap("msgLogin/btnLogin");
    }
    void open(int q) {
        tap("bt" + std::to_string(q));
        h.advance_ms(150);
    }
};

TEST_F(LookWalk, HomeMenuNamesAndShellDialogs) {
    check("home-page1");
    tap("btn_next");
    check("home-page2");
    tap("btn_prev");
    tap("btn1");
    check("sign-in-first");
    tap("logNameMsg/logNameYes");

    tap("login_mc");
    check("sign-in-empty");
    h.type("msgLogin/txt_name", kLongStudent);
    check("sign-in-student-typed");
    tap("msgLogin/btnLogin");
    check("sign-in-refused");
    h.type("msgLogin/txt_tech", kLongTeacher);
    check("sign-in-filled");
    tap("msgLogin/btnLogin");
    check("home-signed-in");
    tap("logout_mc");
    check("logout-confirmation");
    tap("quitNameMsg/qNameNo");
    tap("exitButton_mc");
    check("quit-confirmation");
}

TEST_F(LookWalk, ToyGuideEverySlide) {
    tap("btnToy");
    h.frames(40);
    ASSERT_EQ(h.frame("toy/slides"), app::kSlideFirstPage);
    for (int page = app::kSlideFirstPage; page <= app::kSlideLastPage; ++page) {
        ASSERT_EQ(h.frame("toy/slides"), page);
        check("toy-slide" + std::to_string(page - app::kSlideFirstPage + 1));
        if (page < app::kSlideLastPage) tap("toy/slides/nxtM2");
    }
}

TEST_F(LookWalk, ExamScreenQuestionLooksReviewAndSave) {
    sign_in();
    tap("btn1");
    h.frames(2);
    const LookSheet before = check("exam-grid-unanswered");
    EXPECT_GT(before.contrast_of(artwork::exam::kPromptText), 0); // what to do, where the page will open
    const plat::Rect save = artwork::layout::kPrintButton;
    auto save_fill = [&](const LookSheet& s) { return s.picture.at(int(save.x) + 12, int(save.y) + 8); };
    open(1);
    const LookSheet idle = check("question-idle");
    EXPECT_EQ(idle.contrast_of(artwork::exam::kPromptText), 0);
    // The page's heading says which of the 25 it is, larger than the question
    // and above it; next, the way on, is filled where close is not.
    const plat::TextRecord* heading = nullptr;
    const plat::TextRecord* question = nullptr;
    for (const plat::TextRecord& t : idle.record.texts) {
        if (t.text == artwork::question::page_number_text(1)) heading = &t;
        if (t.item && t.item->def().look == artwork::question::kTitleLook) question = &t;
    }
    ASSERT_TRUE(heading && question);
    EXPECT_GT(heading->font_size, question->font_size);
    EXPECT_LE(heading->ink.y + heading->ink.h, question->ink.y);
    auto fill_of = [&](const char* button) {
        const plat::Rect b = root_rect(*h.item(button));
        return idle.picture.at(static_cast<int>(b.x) + 12, static_cast<int>(b.y + b.h / 2));
    };
    const std::uint32_t page = idle.picture.at(static_cast<int>(root_rect(*h.item("ex1_msg")).x) + 8, 400);
    EXPECT_GT(contrast(fill_of("ex1_msg/nxtBtn"), page), 1.2);
    EXPECT_EQ(fill_of("ex1_msg/exit_mc"), page);
    tap("ex1_msg/a1"); // question 1's keyed option is 2
    check("question-chosen");
    tap("ex1_msg/IconQ1_1");
    check("question-help");
    tap("ex1_msg/hBtnQ1_1");
    tap("ex1_msg/exit_mc");
    const LookSheet after = check("exam-grid-answered");
    open(2);
    tap("ex1_msg/b1"); // question 2's keyed option: right
    tap("ex1_msg/exit_mc");

    // The answered tile against the unanswered one, beside its number.
    const plat::Rect cell = artwork::exam::grid_cell(1);
    const int x = static_cast<int>(cell.x) + 5, y = static_cast<int>(cell.y + cell.h / 2);
    EXPECT_GE(contrast(before.picture.at(x, y), after.picture.at(x, y)), 3.0);

    tap("iconHome");
    EXPECT_FALSE(check("leave-confirmation").record.backdrops.empty());
    tap("homeMsg/quite_No");
    tap("LocBtn");
    check("submit-confirmation");
    tap("EexamMsg/qYes");
    h.frames(30);
    const LookSheet report = check("report");
    // One right answer: 4 in 100, filled from the bar's right end.
    ASSERT_EQ(h.frame("nespaBar"), 4);
    const plat::Color score_fill = h.rt.looks.find(artwork::exam::kScoreBarLook)->face(4)->fill;
    EXPECT_NEAR(filled_from_right(report, artwork::exam::kScoreBar, score_fill), 0.04 * artwork::exam::kScoreBar.w, 3);
    // The save button looks switched off until it takes taps, and again while a page is open.
    EXPECT_GT(contrast(save_fill(before), save_fill(report)), 3.0);
    open(1);
    // A wrong choice is marked wrong on the option itself, beside the keyed
    // option's tag; the option frames and the result mark stay as they were.
    const LookSheet wrong = check("review-wrong-choice");
    EXPECT_EQ(save_fill(wrong), save_fill(before));
    EXPECT_EQ(h.frame("ex1_msg/a1"), 2);
    EXPECT_EQ(h.frame("ex1_msg/a2"), 3);
    EXPECT_EQ(h.frame("ex1_msg/cor1"), 2);
    EXPECT_GT(wrong.contrast_of("الإجابة الصحيحة"), 0);
    EXPECT_GT(wrong.contrast_of("✗ اختيارك"), 0);
    EXPECT_EQ(wrong.contrast_of(artwork::question::kUnansweredText), 0);
    auto top_edge = [&](const LookSheet& sheet, const char* option) {
        const plat::Rect o = root_rect(*h.item(option));
        return sheet.picture.at(static_cast<int>(o.x + o.w / 2), static_cast<int>(o.y) + 1);
    };
    EXPECT_TRUE(shows(top_edge(wrong, "ex1_msg/a1"), artwork::palette::kWrong));
    EXPECT_TRUE(shows(top_edge(wrong, "ex1_msg/a2"), artwork::palette::kRight));
    tap("ex1_msg/nxtBtn");
    const LookSheet right = check("review-right-choice");
    EXPECT_EQ(h.frame("ex1_msg/b1"), 3);
    EXPECT_EQ(right.contrast_of("اختيارك"), 0);
    EXPECT_EQ(right.contrast_of(artwork::question::kUnansweredText), 0);
    // A question left unanswered says so beside its wrong mark; the grid's mark is the same wrong mark.
    tap("ex1_msg/nxtBtn");
    const LookSheet none = check("review-no-choice");
    EXPECT_EQ(h.frame("ex1_msg/cor3"), 2);
    EXPECT_EQ(h.frame("RL3"), 2);
    EXPECT_GT(none.contrast_of(artwork::question::kUnansweredText), 0);
    EXPECT_EQ(none.contrast_of("اختيارك"), 0);
    tap("ex1_msg/exit_mc");
    tap("printReport");
    check("save-confirmation");
    tap("save_image/q_Yes");
    ASSERT_EQ(h.gallery.count(), 1u);
    h.gallery.complete(0);
    h.frames(30);
    ASSERT_TRUE(h.visible("txt_save"));
    EXPECT_GT(check("saved-notice").contrast_of("مجلد الصور"), 0);
}

// The exams that show the names beside their title: a long name stays in its
// label on the screen and in the saved picture, which is the screen as drawn.
TEST_F(LookWalk, LongNamesOnTheExamScreensAndInTheSavedPicture) {
    sign_in();
    for (int exam : {2, 6}) {
        SCOPED_TRACE(exam);
        const std::string n = exam == 2 ? "1" : "6";
        if (app::exam_row(exam).menu.page > 1) tap("btn_next");
        tap("btn" + std::to_string(exam));
        h.frames(2);
        ASSERT_TRUE(h.visible("s1"));
        // Each name is drawn whole on one line, at a size where it fits, not cut.
        const LookSheet names = check("exam" + std::to_string(exam) + "-names");
        for (const char* field : {"s1", "s2"}) {
            int drawn = 0;
            for (const plat::TextRecord& t : names.record.texts) {
                if (t.item != h.item(field)) continue;
                ++drawn;
                plat::Face whole = *h.rt.looks.find(artwork::exam::kNameLook)->face(1);
                whole.single_line = false;
                whole.font_size = t.font_size;
                EXPECT_LE(plat::Painter(h.rt.looks).measure(whole, t.text, 4000, 200).width, t.box.w) << field;
            }
            EXPECT_EQ(drawn, 1) << field;
        }
        tap("LocBtn" + n);
        tap("EexamMsg/qYes");
        h.frames(30);
        tap("printReport");
        tap("save_image/q_Yes");
        const std::size_t saved = h.gallery.count();
        ASSERT_GT(saved, 0u);
        plat::Bitmap screen(1280, 768);
        plat::Painter(h.rt.looks).paint(h.app.root(), screen, plat::PaintOptions{.pointer_marks = false});
        EXPECT_TRUE(h.gallery.entry(saved - 1).picture.pixels == screen.pixels);
        check("exam" + std::to_string(exam) + "-saved");
        tap("iconHome" + n);
        tap("homeMsg/quite_Yes");
    }
}

// Pages that draw what is easy to misread: exam 5's mixed numbers and exam 8's
// ruler, whose tick labels are of a size a pupil reads.
TEST_F(LookWalk, MixedNumbersAndTheRulerFigure) {
    sign_in();
    struct Page {
        int exam, q;
        const char* state;
    } pages[] = {{5, 19, "question-mixed-numbers"}, {8, 6, "question-ruler"}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.state);
        const app::ExamRow& row = app::exam_row(p.exam);
        if (row.menu.page > 1) tap("btn_next");
        tap("btn" + std::to_string(p.exam));
        h.frames(2);
        tap(app::exam_names(p.exam).questions[static_cast<std::size_t>(p.q - 1)].grid_button);
        h.advance_ms(150);
        ASSERT_EQ(h.frame(row.clip_instance), p.q);
        check(p.state);
        tap(std::string(row.clip_instance) + "/" + app::exam_names(p.exam).nav.close_button);
        tap(row.home_button);
        tap("homeMsg/quite_Yes");
    }
}

// While a help popup shows it covers its page's options whole: a tap where an
// option's edge or tag showed beside a smaller popup lands on the popup and
// changes nothing, on every page with help of every exam (exams 6 to 10 show
// their help in review). The page's other buttons work on as before.
TEST_F(LookWalk, HelpPopupCoversTheOptionsWhole) {
    sign_in();
    for (int exam = 1; exam <= app::kExams; ++exam) {
        SCOPED_TRACE("exam " + std::to_string(exam));
        const app::ExamRow& row = app::exam_row(exam);
        const app::ExamNames& names = app::exam_names(exam);
        const std::string clip = row.clip_instance;
        const std::size_t e = static_cast<std::size_t>(exam - 1);
        if (row.menu.page > 1) tap("btn_next");
        tap("btn" + std::to_string(exam));
        h.frames(2);
        if (row.help_mode == app::HelpShown::ReviewOnly) {
            tap(row.submit_button);
            tap("EexamMsg/qYes");
            h.frames(30);
        }
        for (int q = 1; q <= 25; ++q) {
            const app::QuestionNames& n = names.questions[static_cast<std::size_t>(q - 1)];
            if (!n.help) continue;
            SCOPED_TRACE("question " + std::to_string(q));
            tap(n.grid_button);
            h.advance_ms(150);
            tap(clip + "/" + n.help->icon);
            plat::Item* popup = h.item(clip + "/" + n.help->popup);
            ASSERT_TRUE(popup && popup->shown_on_screen());
            std::array<int, 4> frames{};
            for (std::size_t k = 0; k < 4; ++k) frames[k] = h.frame(clip + "/" + n.options[k]);
            const double marker = h.alpha(n.marker);
            for (std::size_t k = 0; k < 4; ++k) {
                const plat::Rect o = root_rect(*h.item(clip + "/" + n.options[k]));
                const double tag_y = o.y + artwork::question::kOptionTagTop + artwork::question::kOptionTagHeight / 2;
                const double points[][2] = {{o.x + 2, o.y + 2},         {o.x + o.w - 2, o.y + 2},
                                            {o.x + 2, o.y + o.h - 2},   {o.x + o.w - 2, o.y + o.h - 2},
                                            {o.x + 2, o.y + o.h / 2},   {o.x + o.w - 2, o.y + o.h / 2},
                                            {o.x + 40, tag_y}};
                for (const auto& p : points) {
                    EXPECT_EQ(h.rt.stage.hit_test(p[0], p[1]), popup) << "option " << k + 1 << " at " << p[0] << "," << p[1];
                    h.tap_at(p[0], p[1]);
                }
            }
            EXPECT_TRUE(popup->shown_on_screen());
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_EQ(h.frame(clip + "/" + n.options[k]), frames[k]);
                EXPECT_EQ(h.app.state.exams.chosen[e][static_cast<std::size_t>(q - 1)][k], 0);
            }
            EXPECT_EQ(h.alpha(n.marker), marker);
            if ((exam == 1 && q == 2) || (exam == 9 && q == 1)) check("help-over-options-exam" + std::to_string(exam));
            if (exam == 1 && q == 2) {
                // The icon, previous, next and close answer as before; the popup
                // is closed again on the page's next arrival.
                tap(clip + "/" + n.help->icon);
                EXPECT_TRUE(popup->shown_on_screen());
                tap(clip + "/" + names.nav.prev_button);
                ASSERT_EQ(h.frame(clip), 1);
                tap(clip + "/" + names.nav.next_button);
                ASSERT_EQ(h.frame(clip), 2);
                EXPECT_FALSE(h.visible(clip + "/" + n.help->popup));
                tap(clip + "/" + n.help->icon);
                tap(clip + "/" + names.nav.next_button);
                ASSERT_EQ(h.frame(clip), 3);
                tap(clip + "/" + names.nav.prev_button);
                tap(clip + "/" + n.help->icon);
            }
            tap(clip + "/" + names.nav.close_button);
            EXPECT_FALSE(h.visible(clip));
        }
        tap(row.home_button);
        tap("homeMsg/quite_Yes");
    }
}

// The next button rests dimmed, readable; the mouse over it lifts it to full
// strength and rings it.
TEST_F(LookWalk, NextButtonBrighterUnderTheMouse) {
    sign_in();
    tap("btn1");
    h.frames(2);
    open(1);
    plat::Item* next = h.item("ex1_msg/nxtBtn");
    ASSERT_NE(next, nullptr);
    ASSERT_DOUBLE_EQ(next->alpha(), 0.4);
    double x, y;
    next->centre_in_root(x, y);
    // A pixel of its border, just outside its fill.
    const int edge_x = static_cast<int>(x), edge_y = static_cast<int>(y - next->height() / 2) - 1;
    const LookSheet rest = check("next-at-rest");
    h.roll_over("ex1_msg/nxtBtn");
    ASSERT_DOUBLE_EQ(next->alpha(), 1.0);
    const LookSheet lit = check("next-under-the-mouse");
    EXPECT_GT(contrast(rest.picture.at(edge_x, edge_y), lit.picture.at(edge_x, edge_y)), 2.0);
    EXPECT_GE(rest.contrast_of("التالي"), 4.5);
}

// The countdown's reading stays inside its box whatever its digits: every
// digit is met in every place on the way down.
TEST_F(LookWalk, CountdownReadingFitsItsBoxAtEveryDigit) {
    sign_in();
    tap("btn1");
    h.frames(2);
    const int shown_left[] = {29 * 60 + 59, 28 * 60 + 48, 27 * 60 + 37, 26 * 60 + 26, 25 * 60 + 15, 24 * 60 + 4,
                              23 * 60 + 33, 22 * 60 + 22, 21 * 60 + 11, 20 * 60 + 0, 19 * 60 + 9, 10 * 60 + 50, 3 * 60 + 33, 1};
    double now_s = 0;
    plat::Painter painter(h.rt.looks);
    for (int left : shown_left) {
        const double target = 30 * 60 - left;
        h.advance_ms((target - now_s) * 1000);
        now_s = target;
        plat::PaintRecord record;
        plat::Bitmap b(1280, 768);
        painter.paint(h.app.root(), b, plat::PaintOptions{.record = &record});
        const plat::Item* display = h.item("TimeExam1/timerDisplay");
        bool found = false;
        for (const plat::TextRecord& t : record.texts) {
            if (t.item != display) continue;
            found = true;
            SCOPED_TRACE(t.text);
            EXPECT_GE(t.ink.y, t.box.y);
            EXPECT_LE(t.ink.y + t.ink.h, t.box.y + t.box.h);
            EXPECT_GE(t.ink.x, t.box.x);
            EXPECT_LE(t.ink.x + t.ink.w, t.box.x + t.box.w);
        }
        EXPECT_TRUE(found) << left;
    }
}

// A glance at the clock tells how much time is left: calm until 05:00, amber
// in the last five minutes, red from the warning at 03:01 to the end of the
// visit, the submission included.
TEST_F(LookWalk, CountdownLooksWarningAndTimeUp) {
    sign_in();
    tap("btn1");
    h.frames(2);
    double now_s = 0;
    auto at_left = [&](int seconds_left) {
        const double target = 30 * 60 - seconds_left;
        h.advance_ms((target - now_s) * 1000);
        now_s = target;
        h.frames(2);
    };
    // A pixel of the clock's face, clear of its digits and its bar.
    const plat::Rect clock = artwork::countdown::kPlace;
    auto face = [&](const LookSheet& s) { return s.picture.at(int(clock.x) + 16, int(clock.y) + 20); };
    const plat::Look& clock_looks = *h.rt.looks.find(artwork::countdown::kFaceLook);
    const plat::Color amber = clock_looks.face(artwork::countdown::kSoonLook)->fill;
    const plat::Color red = clock_looks.face(artwork::countdown::kShortLook)->fill;

    at_left(29 * 60 + 44);
    const LookSheet calm = check("countdown-calm");
    EXPECT_TRUE(shows(face(calm), artwork::palette::kPanel));
    // The time bar drains towards the right: what is left of it stays at its
    // right end, as long as its scale says.
    const plat::Rect bar{clock.x + artwork::countdown::kBar.x, clock.y + artwork::countdown::kBar.y,
                         artwork::countdown::kBar.w, artwork::countdown::kBar.h};
    auto bar_left = [&](const LookSheet& s) {
        const int look = h.frame("TimeExam1/bar_mc");
        const plat::Color fill = h.rt.looks.find(artwork::countdown::kBarLook)->face(look)->fill;
        const double scale = h.item("TimeExam1/bar_mc")->scale_x();
        EXPECT_GT(scale, 0.05);
        EXPECT_NEAR(filled_from_right(s, bar, fill), scale * bar.w, 3) << "scale " << scale; // its rounded ends soften
    };
    bar_left(calm);
    at_left(4 * 60 + 30);
    const LookSheet soon = check("countdown-last-five-minutes");
    EXPECT_TRUE(shows(face(soon), amber));
    bar_left(soon);
    at_left(3 * 60 + 1);
    ASSERT_TRUE(h.visible("SoundWrong"));
    EXPECT_GT(check("warning").contrast_of(artwork::exam::kWarningText), 0);
    at_left(2 * 60 + 10);
    const LookSheet short_time = check("countdown-short");
    EXPECT_TRUE(shows(face(short_time), red));
    bar_left(short_time);
    at_left(0);
    ASSERT_TRUE(h.visible("WrongMsg"));
    // The time-up message leaves the screen around it as it was: no backdrop,
    // and it covers no control and no part of the prompt, with or without a
    // page open (a page's options all stay in sight).
    const plat::Rect band = root_rect(*h.item("WrongMsg"));
    const LookSheet up = check("time-up");
    EXPECT_TRUE(shows(face(up), red));
    EXPECT_TRUE(up.record.backdrops.empty());
    EXPECT_GT(up.contrast_of(artwork::exam::kPromptText), 0);
    for (const plat::TextRecord& t : up.record.texts)
        if (t.text == artwork::exam::kPromptText) { EXPECT_FALSE(meets(t.ink, band)); }
    EXPECT_EQ(controls_under(band, h.app.root(), h.item("WrongMsg")), "");
    open(1);
    ASSERT_TRUE(h.visible("ex1_msg"));
    check("time-up-page-open");
    EXPECT_EQ(controls_under(band, h.app.root(), h.item("WrongMsg")), "");
    tap("WrongMsg/BtnWrong");
    h.frames(30);
    EXPECT_TRUE(shows(face(check("time-up-submitted")), red));
}

// The home screen's name line, the name dialog and the exit clip, drawn where
// a pupil reads them at a glance.
const plat::TextRecord* drawn_text_of(const LookSheet& sheet, const plat::Item* item) {
    for (const plat::TextRecord& t : sheet.record.texts)
        if (t.item == item) return &t;
    return nullptr;
}

TEST_F(LookWalk, NameDialogClearOfTheTitleWithItsHintAfterTheCaret) {
    namespace words = artwork::layout::words;
    tap("login_mc");
    ASSERT_TRUE(h.tap("msgLogin/txt_name").reached); // the caret blinks at the field's start, on the right
    const LookSheet sheet = check("sign-in-typing-place");
    const plat::Rect dialog = root_rect(*h.item("msgLogin"));
    bool title_seen = false;
    for (const plat::TextRecord& t : sheet.record.texts)
        if (t.text == words::kTitle) {
            title_seen = true;
            EXPECT_LE(t.ink.y + t.ink.h + 4, dialog.y) << "the dialog's top edge touches the title";
        }
    EXPECT_TRUE(title_seen);
    // The caret is 2 px wide, its right side 15 px inside the field's right
    // edge; the hint's first letter stands clear to its left.
    const plat::Rect field = root_rect(*h.item("msgLogin/txt_name"));
    const plat::TextRecord* hint = drawn_text_of(sheet, h.item("msgLogin/ok1"));
    ASSERT_NE(hint, nullptr);
    EXPECT_LE(hint->ink.x + hint->ink.w, field.x + field.w - 17 - 3);
}

TEST_F(LookWalk, MissingNameLineSaysWhichNameAndMarksItsField) {
    namespace words = artwork::layout::words;
    struct Case {
        const char *student, *teacher;
        std::string_view line;
        bool student_marked, teacher_marked;
    } cases[] = {{"", "", words::kMissingName, true, true},
                 {kLongStudent, "", words::kMissingTeacher, false, true},
                 {"", kLongTeacher, words::kMissingStudent, true, false}};
    // A red edge at the middle of the field's top side.
    auto marked = [](const LookSheet& s, const plat::Rect& f) {
        const std::uint32_t p = s.picture.at(int(f.x + f.w / 2), int(f.y));
        return plat::Bitmap::red(p) > 150 && plat::Bitmap::green(p) < 90;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        tap("login_mc");
        h.type("msgLogin/txt_name", c.student);
        h.type("msgLogin/txt_tech", c.teacher);
        tap("msgLogin/btnLogin");
        const LookSheet sheet = check(std::string("sign-in-missing-") + (c.student_marked ? "s" : "") + (c.teacher_marked ? "t" : ""));
        const plat::TextRecord* line = drawn_text_of(sheet, h.item("msgLogin/ta"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, c.line);
        EXPECT_EQ(marked(sheet, root_rect(*h.item("msgLogin/txt_name"))), c.student_marked);
        EXPECT_EQ(marked(sheet, root_rect(*h.item("msgLogin/txt_tech"))), c.teacher_marked);
        tap("msgLogin/btnCancle");
    }
    // The mark goes once the field holds a name.
    tap("login_mc");
    tap("msgLogin/btnLogin");
    h.type("msgLogin/txt_name", "Sara");
    const LookSheet typed = check("sign-in-missing-teacher-after-typing");
    EXPECT_FALSE(marked(typed, root_rect(*h.item("msgLogin/txt_name"))));
    EXPECT_TRUE(marked(typed, root_rect(*h.item("msgLogin/txt_tech"))));
}

// The signed-in name uses the width between the quit and logout buttons: the
// long name is drawn whole.
TEST_F(LookWalk, HomeShowsALongSignedInNameWhole) {
    sign_in();
    const LookSheet sheet = check("home-signed-in-long-name");
    const plat::TextRecord* name = drawn_text_of(sheet, h.item("Login_name"));
    ASSERT_NE(name, nullptr);
    plat::Face whole = *h.rt.looks.find("home/Login_name")->face(1);
    whole.single_line = false;
    whole.font_size = name->font_size;
    EXPECT_LE(plat::Painter(h.rt.looks).measure(whole, kLongStudent, 4000, 200).width, name->box.w);
    EXPECT_FALSE(meets(name->ink, root_rect(*h.item("exitButton_mc"))));
}

// The exit clip's band covers every exam button shown, on both menu pages.
TEST_F(LookWalk, ExitClipCoversTheExamButtonsWhole) {
    for (bool page2 : {false, true}) {
        SCOPED_TRACE(page2 ? "page 2" : "page 1");
        if (page2) {
            h.launch();
            tap("btn_next");
        }
        tap("exitButton_mc");
        tap("quite_msg/quiteYes");
        h.frames(40);
        const LookSheet sheet = check(page2 ? "exit-clip-page2" : "exit-clip-page1");
        const plat::Rect band = artwork::layout::kExitBand;
        const std::uint32_t band_colour = sheet.picture.at(20, int(band.y) + 4);
        int shown = 0;
        for (int k = 1; k <= 10; ++k) {
            const std::string b = "btn" + std::to_string(k);
            if (!h.visible(b)) continue;
            ++shown;
            const plat::Rect r = root_rect(*h.item(b));
            EXPECT_TRUE(r.y >= band.y && r.y + r.h <= band.y + band.h) << b;
            EXPECT_EQ(sheet.picture.at(int(r.x + 12), int(r.y) + 1), band_colour) << b;
            EXPECT_EQ(sheet.picture.at(int(r.x + 12), int(r.y + r.h) - 2), band_colour) << b;
        }
        EXPECT_EQ(shown, page2 ? 10 : 5);
    }
}

// Each slide of the guide says where it stands ("3 / 14") between its paging
// buttons, its card fills the panel's middle, and nothing on it changes while
// it stays shown (no tip takes turns with another).
TEST_F(LookWalk, GuideSlidesShowTheirPlaceAndNothingElseChanges) {
    tap("btnToy");
    h.frames(40);
    const int pages = app::kSlideLastPage - app::kSlideFirstPage + 1;
    double cx = 0, cy = 0;
    h.item("toy")->centre_in_root(cx, cy);
    auto texts_drawn = [&] {
        plat::PaintRecord record;
        plat::Bitmap b(1280, 768);
        plat::Painter(h.rt.looks).paint(h.app.root(), b, plat::PaintOptions{.record = &record});
        std::vector<std::string> out;
        for (const plat::TextRecord& t : record.texts) out.push_back(t.text);
        return out;
    };
    for (int n = 1; n <= pages; ++n) {
        SCOPED_TRACE(n);
        const std::string place = "\u2066" + std::to_string(n) + " / " + std::to_string(pages) + "\u2069";
        const std::vector<std::string> before = texts_drawn();
        EXPECT_NE(std::find(before.begin(), before.end(), place), before.end()) << "no " << place;
        bool card_in_middle = false;
        for (const auto& c : h.item("toy/slides")->children())
            if (c->visible() && c->def().look == "slide/page" + std::to_string(n)) {
                const plat::Rect r = root_rect(*c);
                card_in_middle = cx > r.x && cx < r.x + r.w && cy > r.y && cy < r.y + r.h;
            }
        EXPECT_TRUE(card_in_middle);
        h.frames(120); // past the turn of the self-advancing clips
        EXPECT_EQ(texts_drawn(), before);
        if (n < pages) tap("toy/slides/nxtM2");
    }
}

// Every option of the ten exams that is a fraction or a mixed number ("3/4",
// "2 1/4") shows its numerator raised over its denominator, the whole part
// close beside it, as the page draws it.
TEST_F(LookWalk, FractionOptionsDrawnAsFractionsInEveryExam) {
    using testing_support::ink_columns;
    using testing_support::ink_runs;
    using testing_support::raise_of_left_over_right;
    auto number_only = [](const std::string& o) {
        return o.find('/') != std::string::npos &&
               std::all_of(o.begin(), o.end(), [](char c) { return (c >= '0' && c <= '9') || c == '/' || c == ' '; });
    };
    sign_in();
    int checked = 0;
    for (int exam = 1; exam <= 10; ++exam) {
        const artwork::questions::Exam* content = artwork::questions::exam_content(exam);
        ASSERT_NE(content, nullptr);
        const app::ExamRow& row = app::exam_row(exam);
        bool opened = false;
        for (const artwork::questions::Question& q : content->questions) {
            if (std::none_of(q.options.begin(), q.options.end(), number_only)) continue;
            if (!opened) {
                if (exam > 5) tap("btn_next");
                tap("btn" + std::to_string(exam));
                h.frames(2);
                opened = true;
            }
            tap(app::exam_names(exam).questions[static_cast<std::size_t>(q.number - 1)].grid_button);
            h.advance_ms(150);
            plat::PaintRecord record;
            plat::Bitmap picture(1280, 768);
            plat::Painter(h.rt.looks).paint(h.app.root(), picture, plat::PaintOptions{.record = &record});
            for (int k = 1; k <= 4; ++k) {
                const std::string& option = q.options[static_cast<std::size_t>(k - 1)];
                if (!number_only(option)) continue;
                SCOPED_TRACE("exam " + std::to_string(exam) + " question " + std::to_string(q.number) + " \"" + option + '"');
                const std::string shown = artwork::question::option_text(exam, q.number, k);
                const auto drawn = std::find_if(record.texts.begin(), record.texts.end(),
                                                [&](const plat::TextRecord& t) { return t.text == shown; });
                ASSERT_NE(drawn, record.texts.end());
                const plat::Rect around{drawn->ink.x - 1, drawn->ink.y - 1, drawn->ink.w + 2, drawn->ink.h + 2};
                const auto ink = ink_columns(picture, around);
                const auto runs = ink_runs(ink);
                ASSERT_FALSE(runs.empty());
                // A whole part ends at the widest gap, which stays under half the
                // figures' height: close beside its fraction.
                std::size_t fraction = 0;
                if (option.find(' ') != std::string::npos) {
                    int widest = -1;
                    for (std::size_t r = 1; r < runs.size(); ++r)
                        if (runs[r].first - runs[r - 1].second > widest) {
                            widest = runs[r].first - runs[r - 1].second;
                            fraction = r;
                        }
                    ASSERT_GT(fraction, 0u);
                    EXPECT_LT(widest, (ink.bottom - ink.top + 1) / 2);
                }
                EXPECT_GT(raise_of_left_over_right(ink, runs[fraction].first, runs.back().second), 0.12);
                ++checked;
            }
            tap(std::string(row.clip_instance) + "/" + app::exam_names(exam).nav.close_button);
        }
        if (opened) {
            tap(row.home_button);
            tap("homeMsg/quite_Yes");
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(LookWalk, ExitClip) {
    tap("exitButton_mc");
    tap("quite_msg/quiteYes");
    h.frames(24);
    check("exit-clip");
}

} // namespace
