#include "screens/exam_screens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "artwork/exam_layout.h"
#include "exams/exam_row.h"
#include "question/question_clip.h"
#include "screens/countdown.h"
#include "screens/save_picture.h"
#include "shell/app_root.h"
#include "shell/exit_clip.h"
#include "shell/music.h"
#include "shell/shared_dialogs.h"

namespace app {

namespace {

namespace layout = artwork::exam;

constexpr const char* kExitClip = "ex_mc";

// Text passes through unchanged and a number is printed with %g, so 12.0 becomes "12". A value
// holding neither gives an empty string, which leaves the name field blank.
std::string as_text(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* d = std::get_if<double>(&v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    return {};
}

using ItemRef = std::weak_ptr<plat::Item>;

// A null item gives an empty reference, so a missing item and one that has since been destroyed
// look the same to later code: lock() returns null for both.
ItemRef hold(plat::Item* item) { return item ? item->weak_from_this() : ItemRef{}; }

// The items of one visit that the answer path and the submission use, taken
// once at the screen's entry; each is gone when the screen is left.
struct VisitItems {
    ItemRef clip;
    std::array<ItemRef, kQuestions> markers;
    std::array<ItemRef, kQuestions> result_marks;
    ItemRef mark_mask, report_banner, countdown, time_up, submit_dialog, report_panel, report_score,
        report_student, score_bar, print, submit_button;
};

// The definitions that every exam screen places: built once, placed ten times.
struct ScreenParts {
    std::shared_ptr<const plat::ClipDef> countdown;
    std::vector<plat::ItemDef> alerts;  // the countdown's warning and time-up clips
    std::vector<plat::ItemDef> dialogs; // the confirmations and the time-up message
    std::vector<plat::ItemDef> save;    // the save button, its confirmation and notice
    std::shared_ptr<PictureSaving> saving; // their handlers
    plat::ItemDef exit_clip;            // on the screens that carry it
    std::shared_ptr<const plat::ClipDef> report_pulse, mark_pulse;
};

// What an exam screen may touch beyond its own items and the parts it places:
// its exam's record, the names it shows, the signed-in flag its way home sets,
// the click, a trace sink and the way home. Its handlers act on the root item
// the screen stands on, which its entry is given.
struct ExamScreenContext {
    ExamRecord record;
    const Value& student; // varTxt1
    const Value& teacher; // varTxt2
    double& signed_in;    // Log_txt
    std::function<void()> click;
    std::function<void(std::string line)> trace;
    std::function<void()> return_home;
};

// One exam screen: its row, its handlers and the items of the current visit.
class ExamScreen {
public:
    ExamScreen(const ExamRow& row, ExamScreenContext context, const ScreenParts& parts)
        : m_row(row), m_names(exam_names(row.exam)), m_context(std::move(context)), m_parts(parts) {}

    void add_items(plat::ClipDef& root);
    void enter(plat::Item& root);
    // The question clip's word that question q (1 to 25) was answered.
    void answered(int q);

private:
    plat::Item* clip() const { return m_items.clip.lock().get(); }
    bool on_screen() const { return m_root && m_root->frame() == m_row.position; }
    const ExamRecord& record() const { return m_context.record; }

    void wire_tap(plat::Item& item, const std::string& name, std::function<void()> fn) const {
        item.wire(plat::Event::Tap, name, [fn = std::move(fn)](const plat::EventInfo&) { fn(); });
    }

    void open_question(int n);
    void close_question(bool whole);
    void swipe(int direction);
    void step(plat::Item& clip, bool forward);
    void submit();
    void leave();

    const ExamRow& m_row;
    const ExamNames& m_names;
    ExamScreenContext m_context;
    const ScreenParts& m_parts;
    plat::Item* m_root = nullptr; // the root the screen stands on, from its first entry on
    VisitItems m_items;
};

// Equal first and last frames confine the item to this exam's single frame of the root timeline,
// so ten screens can share one timeline.
plat::ItemDef on_position(const ExamRow& row, plat::ItemDef d) {
    d.from = row.position;
    d.to = row.position;
    return d;
}

// A clip that shows nothing until it is played from frame 2, then plays once
// through and rests on its empty last frame.
std::shared_ptr<const plat::ClipDef> pulse_clip(const char* class_name) {
    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = class_name;
    def->frame_count = layout::kFlashFrames;
    def->scripts[layout::kFlashFrames] = [](plat::Item& c) { c.stop(); };
    return def;
}

void ExamScreen::add_items(plat::ClipDef& root) {
    const ExamRow& r = m_row;
    auto put = [&](plat::ItemDef d) { root.children.push_back(on_position(r, std::move(d))); };

    put({.look = layout::kBackgroundLook, .box = layout::kScreen, .hit = false});
    put({.look = layout::kTitleLook, .box = layout::kTitle, .hit = false, .text_field = true,
         .text = layout::exam_title(r.exam)});
    put({.look = layout::kTopicLook, .box = layout::kTopic, .hit = false, .text_field = true,
         .text = layout::exam_topic(r.exam)});
    if (r.shows_names) {
        put({.look = layout::kNameCaptionLook, .box = layout::kStudentCaptionBox, .hit = false, .text_field = true,
             .text = "الطالب:"});
        put({.name = "s1", .look = layout::kNameLook, .box = layout::kStudentName, .hit = false, .text_field = true});
        put({.look = layout::kNameCaptionLook, .box = layout::kTeacherCaptionBox, .hit = false, .text_field = true,
             .text = "المعلم:"});
        put({.name = "s2", .look = layout::kNameLook, .box = layout::kTeacherName, .hit = false, .text_field = true});
    }
    put({.name = r.anchor, .box = layout::kAnchor, .hit = false});
    // Where the question clip opens: until a question is open, a word on what to do.
    put({.look = layout::kPromptLook, .box = layout::kPrompt, .hit = false});

    // The report and its bar lie under the question clip, which covers them
    // while a page is open in review.
    auto report = std::make_shared<plat::ClipDef>();
    report->class_name = "report";
    report->children = {
        {.look = layout::kReportTitleLook, .box = layout::kReportTitle, .hit = false, .text_field = true,
         .text = "نتيجة الاختبار"},
        {.look = layout::kReportCaptionLook, .box = layout::kScoreCaption, .hit = false, .text_field = true,
         .text = "الدرجة من 100"},
        {.name = r.report_score, .look = layout::kReportValueLook, .box = layout::kScoreValue, .text_field = true},
        {.look = layout::kReportCaptionLook, .box = layout::kStudentCaption, .hit = false, .text_field = true,
         .text = "النسبة المئوية %"},
        {.name = r.report_student, .look = layout::kReportValueLook, .box = layout::kStudentValue,
         .text_field = true},
    };
    plat::ItemDef report_item{.name = r.report_panel, .look = layout::kReportLook, .box = layout::kReport};
    report_item.clip = report;
    put(report_item);
    put({.name = r.score_bar, .look = layout::kScoreBarLook, .box = layout::kScoreBar, .frames = layout::kScoreBarFrames});
    put({.name = kReportClip, .look = layout::kReportBannerLook, .box = layout::kReportBanner, .hit = false,
         .clip = m_parts.report_pulse});

    // The grid: the marker tile under each number, the result mark over its corner.
    for (int n = 1; n <= 25; ++n) {
        const QuestionNames& q = m_names.questions[static_cast<std::size_t>(n - 1)];
        put({.name = q.marker, .look = layout::kGridMarkerLook, .box = layout::grid_cell(n), .hit = false});
        put({.name = q.grid_button, .look = layout::kGridButtonLook, .box = layout::grid_cell(n),
             .text_field = true, .text = std::to_string(n)});
        put({.name = q.screen_result, .look = layout::kResultLook, .box = layout::result_mark_box(n), .hit = false,
             .frames = 2});
    }
    put({.name = r.mark_mask, .look = layout::kMarkMaskLook, .box = layout::kMarkMask, .hit = false,
         .clip = m_parts.mark_pulse});
    put({.name = r.submit_button, .look = layout::kSubmitLook, .box = layout::kSubmit});
    put({.name = r.home_button, .look = layout::kHomeLook, .box = layout::kHome});

    put(question_clip_item(r, {.record = m_context.record,
                               .trace = m_context.trace,
                               .on_answered = [this](int q) { answered(q); }}));
    put(countdown_item(m_parts.countdown, r.countdown));
    for (const plat::ItemDef& d : m_parts.alerts) put(d);
    if (r.hides_exit_clip) put(m_parts.exit_clip);
    for (const plat::ItemDef& d : m_parts.save) put(d);
    for (const plat::ItemDef& d : m_parts.dialogs) put(d);
}

// enterExamScreen: a fresh attempt, every control bound to this exam.
void ExamScreen::enter(plat::Item& root) {
    const ExamRow& r = m_row;
    auto at = [&](std::string_view path) -> plat::Item& { return root.at(path); };
    auto in = [](const char* parent, const char* name) { return std::string(parent) + "/" + name; };
    m_items = VisitItems{
        .clip = hold(&at(r.clip_instance)),
        .mark_mask = hold(&at(r.mark_mask)),
        .report_banner = hold(&at(kReportClip)),
        .countdown = hold(&at(r.countdown)),
        .time_up = hold(&at(kTimeUpDialog)),
        .submit_dialog = hold(&at(kSubmitDialog)),
        .report_panel = hold(&at(r.report_panel)),
        .report_score = hold(&at(in(r.report_panel, r.report_score))),
        .report_student = hold(&at(in(r.report_panel, r.report_student))),
        .score_bar = hold(&at(r.score_bar)),
        .print = hold(&at(kPrintReport)),
        .submit_button = hold(&at(r.submit_button)),
    };
    for (std::size_t q = 0; q < kQuestions; ++q) {
        m_items.markers[q] = hold(&at(m_names.questions[q].marker));
        m_items.result_marks[q] = hold(&at(m_names.questions[q].screen_result));
    }

    hand_alerts(at(r.countdown), {.warning = hold(&at(kWarningClip)),
                                  .time_up_message = hold(&at(kTimeUpDialog)),
                                  .time_up_clip = hold(&at(kTimeUpClip))});

    root.stop();
    m_root = &root;
    place_music_buttons(root, at(r.anchor));
    for (const char* name : {r.clip_instance, r.report_panel, r.score_bar, kSubmitDialog, kLeaveDialog})
        at(name).hide();
    const ExamRecord& rec = record();
    for (std::size_t q = 0; q < kQuestions; ++q) {
        rec.mark[q] = 0;
        rec.correct[q] = 0;
        if (*r.copy) rec.copy[q] = 0;
    }
    std::int32_t& counter = rec.counter;
    for (counter = 1; counter <= 25; ++counter) m_items.result_marks[static_cast<std::size_t>(counter - 1)].lock()->hide();

    for (int n = 1; n <= 25; ++n) {
        const QuestionNames& q = m_names.questions[static_cast<std::size_t>(n - 1)];
        wire_tap(at(q.grid_button), q.grid_handler, [this, n] { open_question(n); });
    }

    wire_tap(at(r.submit_button), r.confirm_show, [this] {
        m_root->at(kSubmitDialog).show();
        m_context.click();
    });
    wire_tap(at(in(kSubmitDialog, kSubmitYes)), r.submission, [this] { submit(); });
    wire_tap(at(in(kSubmitDialog, kSubmitNo)), r.confirm_no, [this] { m_root->at(kSubmitDialog).hide(); });

    wire_tap(at(r.home_button), r.leave_show, [this] {
        m_root->at(kLeaveDialog).show();
        m_context.click();
    });
    wire_tap(at(in(kLeaveDialog, kLeaveYes)), r.leave_yes, [this] { leave(); });
    wire_tap(at(in(kLeaveDialog, kLeaveNo)), r.leave_no, [this] { m_root->at(kLeaveDialog).hide(); });

    plat::Item& close = at(in(r.clip_instance, r.close_button));
    close.set_hand_cursor(true);
    for (const CloseHandler& h : r.close_handlers)
        wire_tap(close, h.name, [this, whole = h.whole] { close_question(whole); });

    at(kTimeUpDialog).hide();
    wire_tap(at(in(kTimeUpDialog, kTimeUpButton)), r.submission, [this] { submit(); });

    m_parts.saving->wire(root);

    // The root outlives the screens: no other exam's swipe may act on this one.
    for (const ExamRow& other : exam_rows())
        if (other.exam != r.exam) root.unwire(plat::Event::Swipe, other.swipe);
    root.wire(plat::Event::Swipe, r.swipe, [this](const plat::EventInfo& info) { swipe(info.direction); });

    if (r.shows_names) {
        at("s1").set_text(as_text(m_context.student));
        at("s2").set_text(as_text(m_context.teacher));
    }
    if (r.hides_exit_clip) at(kExitClip).hide();
}

// The clip goes to page n through a detour page, so page n's entry always runs
// afresh, even when the clip already stands on page n.
void ExamScreen::open_question(int n) {
    plat::Item* c = clip();
    if (plat::Item* print = m_items.print.lock().get()) print->set_pointer_enabled(false);
    c->show();
    c->goto_and_stop(n == 1 ? 5 : 1);
    c->goto_and_stop(n);
    c->stage().zoom_in(*c, 100);
}

void ExamScreen::close_question(bool whole) {
    plat::Item* c = clip();
    if (c) c->hide();
    if (!whole) return;
    if (is_set(record().submitted))
        if (plat::Item* print = m_items.print.lock().get()) print->set_pointer_enabled(true);
}

// A swipe never moves the clip inside the gesture: the step waits for the
// clip's next displayed frame, at most one per direction.
void ExamScreen::swipe(int direction) {
    // The handler sits on the root rather than on this exam's items, so it first checks that the
    // timeline still stands on this exam's frame.
    if (!on_screen()) return;
    plat::Item* c = clip();
    if (!c || (direction != 1 && direction != -1)) return;
    const bool forward = direction == 1;
    // Forward and backward use different names, so one step of each can be waiting for the same
    // frame.
    c->wire(plat::Event::Frame, forward ? m_row.step_next : m_row.step_prev,
            [this, forward](const plat::EventInfo& info) {
                if (info.current) step(*info.current, forward);
            });
}

void ExamScreen::step(plat::Item& c, bool forward) {
    if (forward)
        c.next_frame();
    else
        c.prev_frame();
    // Each swipe is worth one page. Without this removal the frame handler would run again and
    // turn a page on every displayed frame. The name must be the one swipe wired for that
    // direction.
    c.unwire(plat::Event::Frame, forward ? m_row.step_next : m_row.step_prev);
}

void ExamScreen::answered(int q) {
    // q indexes the array as q - 1, so 0 or 26 would read outside the 25 markers. A marker that no
    // longer exists is skipped.
    if (q < 1 || q > kQuestions) return;
    if (plat::Item* marker = m_items.markers[static_cast<std::size_t>(q - 1)].lock().get()) marker->set_alpha(0.4);
}

void ExamScreen::submit() {
    // The submit button and both dialogs are out of reach once submitted; this
    // keeps a second submission from ever replaying the results.
    const ExamRecord& rec = record();
    if (is_set(rec.submitted)) return;
    const VisitItems& v = m_items;
    auto get = [](const ItemRef& ref) { return ref.lock().get(); };
    rec.submitted = 1;
    if (plat::Item* mask = get(v.mark_mask)) mask->goto_and_play(2);
    if (plat::Item* banner = get(v.report_banner)) banner->goto_and_play(2);
    if (plat::Item* countdown = get(v.countdown)) stop_countdown(*countdown);
    for (const ItemRef* ref : {&v.time_up, &v.clip, &v.submit_dialog})
        if (plat::Item* i = get(*ref)) i->hide();
    for (const ItemRef* ref : {&v.report_panel, &v.score_bar})
        if (plat::Item* i = get(*ref)) i->show();
    if (plat::Item* print = get(v.print)) print->set_pointer_enabled(true);
    if (plat::Item* button = get(v.submit_button)) button->set_pointer_enabled(false);

    double total = 0;
    for (double mark : rec.mark) total += std::isnan(mark) ? 0 : mark;
    rec.total = Value{total};
    const std::string digits = std::to_string(static_cast<long>(total));
    if (plat::Item* f = get(v.report_score)) f->set_text(digits);
    if (plat::Item* f = get(v.report_student)) f->set_text(digits);
    // The bar has no frame 0: a total of 0 shows its first, empty-looking frame.
    if (plat::Item* bar = get(v.score_bar)) bar->goto_and_stop(std::max(1, static_cast<int>(total)));

    for (std::size_t q = 0; q < kQuestions; ++q) {
        plat::Item* mark = get(v.result_marks[q]);
        if (!mark) continue;
        mark->show();
        mark->goto_and_stop(is_set(rec.correct[q]) ? 1 : 2);
        mark->stage().zoom_in(*mark, 100);
    }
}

void ExamScreen::leave() {
    m_context.signed_in = 1;
    if (plat::Item* countdown = m_items.countdown.lock().get()) stop_countdown(*countdown);
    // No exam screen is shown at home, so no swipe may act there.
    m_root->unwire(plat::Event::Swipe, m_row.swipe);
    m_context.return_home();
}

} // namespace

void add_exam_screens(AppRoot& app, plat::ClipDef& root) {
    // The screens live as long as AppRoot's timeline, whose scripts hold them.
    auto parts = std::make_shared<const ScreenParts>(ScreenParts{
        .countdown = countdown_def({.minutes = app.state.dispMins, .seconds = app.state.dispSecs}),
        .alerts = countdown_alert_clips(app.runtime().mixer),
        .dialogs = shared_exam_dialogs(),
        .save = save_picture_items(),
        .saving = std::make_shared<PictureSaving>(SaveContext{
            .gallery = app.crm,
            .make_painter = [&rt = app.runtime()] {
                return std::make_unique<plat::Painter>(rt.looks, rt.paint_caches);
            },
            .click = [&app] { app.play_click(); },
        }),
        .exit_clip = exit_clip_item(app.runtime().system),
        .report_pulse = pulse_clip("report"),
        .mark_pulse = pulse_clip("Symbol35_111"),
    });
    auto screens = std::make_shared<std::vector<std::unique_ptr<ExamScreen>>>();
    for (const ExamRow& row : exam_rows()) {
        screens->push_back(std::make_unique<ExamScreen>(
            row,
            ExamScreenContext{
                .record = app.state.record(row.exam),
                .student = app.state.varTxt1,
                .teacher = app.state.varTxt2,
                .signed_in = app.state.Log_txt,
                .click = [&app] { app.play_click(); },
                .trace = [&app](std::string line) { app.trace(std::move(line)); },
                .return_home = [&app] { app.returnHome(); },
            },
            *parts));
        ExamScreen* screen = screens->back().get();
        screen->add_items(root);
        root.scripts[row.position] = [screens, parts, screen](plat::Item& r) { screen->enter(r); };
    }
}

} // namespace app
