#include "screens/exam_screens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "artwork/exam_layout.h"
#include "question/question_clip.h"
#include "question/question_table.h"
#include "screens/countdown.h"
#include "screens/screen_table.h"
#include "screens/shared_dialogs.h"
#include "shell/app_root.h"
#include "shell/exit_clip.h"
#include "shell/music.h"
#include "shell/save_picture.h"

namespace app {

namespace {

namespace layout = artwork::exam;

constexpr const char* kPrintReport = "printReport";
constexpr const char* kSaveDialog = "save_image";
constexpr const char* kSaveYes = "q_Yes";
constexpr const char* kSaveNo = "q_No";
constexpr const char* kSavedNotice = "txt_save";
constexpr const char* kExitClip = "ex_mc";

double* resolve(AppRoot& app, int exam, const std::string& name) {
    return app.state.required_slot(name, "exam screen " + std::to_string(exam));
}

std::string as_text(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* d = std::get_if<double>(&v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    return {};
}

// One exam screen: its row, the record fields it reads and writes, and its
// handlers. Everything it shows it finds by name on AppRoot when it runs.
class ExamScreen {
public:
    ExamScreen(AppRoot& app, const ScreenRow& row) : m_app(app), m_row(row) {
        for (int q = 1; q <= 25; ++q) {
            const auto i = static_cast<std::size_t>(q - 1);
            m_correct[i] = resolve(app, row.exam, correct_name(row.exam, q));
            m_mark[i] = resolve(app, row.exam, mark_name(row.exam, q));
            if (const std::string copy = copy_name(row.exam, q); !copy.empty())
                m_copy[i] = resolve(app, row.exam, copy);
        }
        m_submitted = resolve(app, row.exam, submitted_name(row.exam));
    }

    void add_items(plat::ClipDef& root) const;
    void enter(plat::Item& root);

private:
    plat::Item* find(std::string_view path) const { return m_app.item(path); }
    plat::Item* clip() const { return find(m_row.clip); }
    bool on_screen() const { return m_app.root().frame() == m_row.position; }

    void wire_tap(plat::Item* item, const std::string& name, std::function<void()> fn) const {
        if (item) item->wire(plat::Event::Tap, name, [fn = std::move(fn)](const plat::EventInfo&) { fn(); });
    }
    // The shared controls serve whichever exam is shown: before binding this
    // exam's handler, take off those that other exams bound.
    template <class NameOf> void unbind_others(plat::Item* item, plat::Event e, NameOf name_of) const {
        if (!item) return;
        for (const ScreenRow& other : screen_rows())
            if (other.exam != m_row.exam) item->unwire(e, name_of(other));
    }

    void open_question(int n);
    void close_question(bool whole);
    void swipe(int direction);
    void step(plat::Item& clip, bool forward);
    void submit();
    void leave();

    AppRoot& m_app;
    const ScreenRow& m_row;
    std::array<double*, 25> m_correct{};
    std::array<double*, 25> m_mark{};
    std::array<double*, 25> m_copy{}; // the write-only copies of the correct flags, where the exam has them
    double* m_submitted = nullptr;
};

plat::ItemDef on_position(const ScreenRow& row, plat::ItemDef d) {
    d.from = row.position;
    d.to = row.position;
    return d;
}

// A clip that shows nothing until it is played from frame 2, then plays once
// through and rests on its empty last frame.
std::shared_ptr<plat::ClipDef> pulse_clip(const char* class_name) {
    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = class_name;
    def->frame_count = layout::kFlashFrames;
    def->scripts[layout::kFlashFrames] = [](plat::Item& c) { c.stop(); };
    return def;
}

void ExamScreen::add_items(plat::ClipDef& root) const {
    const ScreenRow& r = m_row;
    auto put = [&](plat::ItemDef d) { root.children.push_back(on_position(r, std::move(d))); };

    put({.look = layout::kBackgroundLook, .box = layout::kScreen, .hit = false});
    put({.look = layout::kTitleLook, .box = layout::kTitle, .hit = false, .text_field = true,
         .text = layout::exam_title(r.exam)});
    if (r.shows_names) {
        put({.look = layout::kNameCaptionLook, .box = layout::kStudentCaptionBox, .hit = false, .text_field = true,
             .text = "الطالب:"});
        put({.name = "s1", .look = layout::kNameLook, .box = layout::kStudentName, .hit = false, .text_field = true});
        put({.look = layout::kNameCaptionLook, .box = layout::kTeacherCaptionBox, .hit = false, .text_field = true,
             .text = "المعلم:"});
        put({.name = "s2", .look = layout::kNameLook, .box = layout::kTeacherName, .hit = false, .text_field = true});
    }
    put({.name = r.anchor, .box = layout::kAnchor, .hit = false});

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
         .text = "درجة الطالب"},
        {.name = r.report_student, .look = layout::kReportValueLook, .box = layout::kStudentValue,
         .text_field = true},
    };
    plat::ItemDef report_item{.name = r.report_panel, .look = layout::kReportLook, .box = layout::kReport};
    report_item.clip = report;
    put(report_item);
    put({.name = r.score_bar, .look = layout::kScoreBarLook, .box = layout::kScoreBar, .frames = layout::kScoreBarFrames});
    put({.name = kReportClip, .look = layout::kReportBannerLook, .box = layout::kReportBanner, .hit = false,
         .clip = pulse_clip("report")});

    // The grid: the marker tile under each number, the result mark over its corner.
    for (int n = 1; n <= 25; ++n) {
        put({.name = r.marker(n), .look = layout::kGridMarkerLook, .box = layout::grid_cell(n), .hit = false});
        put({.name = r.grid_button(n), .look = layout::kGridButtonLook, .box = layout::grid_cell(n),
             .text_field = true, .text = std::to_string(n)});
        put({.name = r.result_mark(n), .look = layout::kResultLook, .box = layout::result_mark_box(n), .hit = false,
             .frames = 2});
    }
    put({.name = r.mark_mask, .look = layout::kMarkMaskLook, .box = layout::kMarkMask, .hit = false,
         .clip = pulse_clip("Symbol35_111")});
    put({.name = r.submit_button, .look = layout::kSubmitLook, .box = layout::kSubmit});
    put({.name = r.home_button, .look = layout::kHomeLook, .box = layout::kHome});

    if (const QuestionClipTable* table = question_table(r.exam)) put(question_clip_item(m_app, *table));
    put(countdown_item(m_app, r.countdown));
    for (plat::ItemDef& d : countdown_alert_clips(m_app)) put(std::move(d));
    if (r.hides_exit_clip) put(exit_clip_item(m_app));
    for (plat::ItemDef& d : save_picture_items()) put(std::move(d));
    for (plat::ItemDef& d : shared_exam_dialogs()) put(std::move(d));
}

// enterExamScreen: a fresh attempt, every control bound to this exam.
void ExamScreen::enter(plat::Item& root) {
    const ScreenRow& r = m_row;
    auto at = [&](std::string_view path) { return root.find(path); };

    root.stop();
    if (plat::Item* anchor = at(r.anchor)) place_music_buttons(m_app, *anchor);
    for (const std::string* name : {&r.clip, &r.report_panel, &r.score_bar})
        if (plat::Item* i = at(*name)) i->hide();
    for (const char* name : {kSubmitDialog, kLeaveDialog})
        if (plat::Item* i = at(name)) i->hide();
    for (std::size_t q = 0; q < 25; ++q) {
        *m_mark[q] = 0;
        *m_correct[q] = 0;
        if (m_copy[q]) *m_copy[q] = 0;
    }
    std::int32_t& counter = m_app.state.counters[static_cast<std::size_t>(r.exam - 1)];
    for (counter = 1; counter <= 25; ++counter)
        if (plat::Item* mark = at(r.result_mark(counter))) mark->hide();

    for (int n = 1; n <= 25; ++n) wire_tap(at(r.grid_button(n)), r.grid_handler(n), [this, n] { open_question(n); });

    wire_tap(at(r.submit_button), r.confirm_show, [this] {
        if (plat::Item* d = find(kSubmitDialog)) d->show();
        m_app.play_click();
    });
    plat::Item* submit_yes = at(std::string(kSubmitDialog) + "/" + kSubmitYes);
    plat::Item* submit_no = at(std::string(kSubmitDialog) + "/" + kSubmitNo);
    unbind_others(submit_yes, plat::Event::Tap, [](const ScreenRow& o) { return o.submission; });
    unbind_others(submit_no, plat::Event::Tap, [](const ScreenRow& o) { return o.confirm_no; });
    wire_tap(submit_yes, r.submission, [this] { submit(); });
    wire_tap(submit_no, r.confirm_no, [this] {
        if (plat::Item* d = find(kSubmitDialog)) d->hide();
    });

    wire_tap(at(r.home_button), r.leave_show, [this] {
        if (plat::Item* d = find(kLeaveDialog)) d->show();
        m_app.play_click();
    });
    plat::Item* leave_yes = at(std::string(kLeaveDialog) + "/" + kLeaveYes);
    plat::Item* leave_no = at(std::string(kLeaveDialog) + "/" + kLeaveNo);
    unbind_others(leave_yes, plat::Event::Tap, [](const ScreenRow& o) { return o.leave_yes; });
    unbind_others(leave_no, plat::Event::Tap, [](const ScreenRow& o) { return o.leave_no; });
    wire_tap(leave_yes, r.leave_yes, [this] { leave(); });
    wire_tap(leave_no, r.leave_no, [this] {
        if (plat::Item* d = find(kLeaveDialog)) d->hide();
    });

    if (plat::Item* close = at(r.clip + "/" + r.close_button)) {
        close->set_hand_cursor(true);
        for (const CloseHandler& h : r.close_handlers)
            wire_tap(close, h.name, [this, whole = h.whole] { close_question(whole); });
    }

    if (plat::Item* time_up = at(kTimeUpDialog)) time_up->hide();
    plat::Item* time_up_button = at(std::string(kTimeUpDialog) + "/" + kTimeUpButton);
    unbind_others(time_up_button, plat::Event::Tap, [](const ScreenRow& o) { return o.submission; });
    wire_tap(time_up_button, r.submission, [this] { submit(); });

    for (const char* name : {kSavedNotice, kSaveDialog})
        if (plat::Item* i = at(name)) i->hide();
    if (plat::Item* print = at(kPrintReport)) {
        print->set_pointer_enabled(false);
        wire_tap(print, "OnPrintStages", [this] { OnPrintStages(m_app); });
    }
    wire_tap(at(std::string(kSaveDialog) + "/" + kSaveYes), "OnPrintStages2", [this] { OnPrintStages2(m_app); });
    wire_tap(at(std::string(kSaveDialog) + "/" + kSaveNo), "cancelprint", [this] { cancelprint(m_app); });

    unbind_others(&root, plat::Event::Swipe, [](const ScreenRow& o) { return o.swipe; });
    root.wire(plat::Event::Swipe, r.swipe, [this](const plat::EventInfo& info) { swipe(info.direction); });

    if (r.shows_names) {
        if (plat::Item* s1 = at("s1")) s1->set_text(as_text(m_app.state.varTxt1));
        if (plat::Item* s2 = at("s2")) s2->set_text(as_text(m_app.state.varTxt2));
    }
    if (r.hides_exit_clip)
        if (plat::Item* ex = at(kExitClip)) ex->hide();
}

// The clip goes to page n through a detour page, so page n's entry always runs
// afresh, even when the clip already stands on page n.
void ExamScreen::open_question(int n) {
    plat::Item* c = clip();
    if (!c) return; // this exam's questions are not built
    if (plat::Item* print = find(kPrintReport)) print->set_pointer_enabled(false);
    c->show();
    c->goto_and_stop(n == 1 ? 5 : 1);
    c->goto_and_stop(n);
    m_app.runtime().stage.zoom_in(*c, 100);
}

void ExamScreen::close_question(bool whole) {
    plat::Item* c = clip();
    if (c) c->hide();
    if (!whole) return;
    if (is_set(*m_submitted))
        if (plat::Item* print = find(kPrintReport)) print->set_pointer_enabled(true);
}

// A swipe never moves the clip inside the gesture: the step waits for the
// clip's next displayed frame, at most one per direction.
void ExamScreen::swipe(int direction) {
    if (!on_screen()) return;
    plat::Item* c = clip();
    if (!c || (direction != 1 && direction != -1)) return;
    const bool forward = direction == 1;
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
    c.unwire(plat::Event::Frame, forward ? m_row.step_next : m_row.step_prev);
}

void ExamScreen::submit() {
    // The submit button and both dialogs are out of reach once submitted; this
    // keeps a second submission from ever replaying the results.
    if (is_set(*m_submitted)) return;
    const ScreenRow& r = m_row;
    *m_submitted = 1;
    if (plat::Item* mask = find(r.mark_mask)) mask->goto_and_play(2);
    if (plat::Item* banner = find(kReportClip)) banner->goto_and_play(2);
    if (plat::Item* countdown = find(r.countdown)) stop_countdown(m_app, *countdown);
    for (const std::string& name : {std::string(kTimeUpDialog), r.clip, std::string(kSubmitDialog)})
        if (plat::Item* i = find(name)) i->hide();
    for (const std::string* name : {&r.report_panel, &r.score_bar})
        if (plat::Item* i = find(*name)) i->show();
    if (plat::Item* print = find(kPrintReport)) print->set_pointer_enabled(true);
    if (plat::Item* button = find(r.submit_button)) button->set_pointer_enabled(false);

    double total = 0;
    for (double* mark : m_mark) total += std::isnan(*mark) ? 0 : *mark;
    m_app.state.set(total_name(r.exam), Value{total});
    const std::string digits = std::to_string(static_cast<long>(total));
    if (plat::Item* f = find(r.report_panel + "/" + r.report_score)) f->set_text(digits);
    if (plat::Item* f = find(r.report_panel + "/" + r.report_student)) f->set_text(digits);
    // The bar has no frame 0: a total of 0 shows its first, empty-looking frame.
    if (plat::Item* bar = find(r.score_bar)) bar->goto_and_stop(std::max(1, static_cast<int>(total)));

    for (int q = 1; q <= 25; ++q) {
        plat::Item* mark = find(r.result_mark(q));
        if (!mark) continue;
        mark->show();
        mark->goto_and_stop(is_set(*m_correct[static_cast<std::size_t>(q - 1)]) ? 1 : 2);
        m_app.runtime().stage.zoom_in(*mark, 100);
    }
}

void ExamScreen::leave() {
    m_app.state.Log_txt = 1;
    if (plat::Item* countdown = find(m_row.countdown)) stop_countdown(m_app, *countdown);
    // No exam screen is shown at home, so no swipe may act there.
    m_app.root().unwire(plat::Event::Swipe, m_row.swipe);
    m_app.returnHome();
}

} // namespace

void add_exam_screens(AppRoot& app, plat::ClipDef& root) {
    // The screens live as long as AppRoot's timeline, whose scripts hold them.
    auto screens = std::make_shared<std::vector<std::unique_ptr<ExamScreen>>>();
    for (const ScreenRow& row : screen_rows()) {
        screens->push_back(std::make_unique<ExamScreen>(app, row));
        ExamScreen* screen = screens->back().get();
        screen->add_items(root);
        root.scripts[row.position] = [screens, screen](plat::Item& r) { screen->enter(r); };
    }
}

} // namespace app
