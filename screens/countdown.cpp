#include "screens/countdown.h"

#include "artwork/alert_sounds.h"
#include "artwork/countdown_layout.h"
#include "artwork/exam_layout.h"
#include "platform/stage.h"

namespace app {

namespace {

constexpr int kTotalSeconds = 30 * 60;
constexpr int kWarningSecondsLeft = 3 * 60 + 1; // the tick that shows 03:01
constexpr int kSoonSecondsLeft = 5 * 60;        // the tick that shows 05:00
constexpr std::int32_t kMaxHP = 1800000;
constexpr std::int32_t kHPPerFrame = 41;

// The instance fields of one countdown clip.
struct CountdownFields {
    plat::TimerId timerInterval = 0;
    std::int32_t maxHP = 0;
    std::int32_t currentHP = 0;
    double percentHP = 0;
    plat::Micros started_at = 0;
};

plat::EventLoop& loop_of(const plat::Item& clip) { return clip.stage().loop(); }

void updateHealthBar(plat::Item& clip, CountdownFields& f) {
    f.percentHP = static_cast<double>(f.currentHP) / static_cast<double>(f.maxHP);
    clip.at("bar_mc").set_scale_x(f.percentHP);
}

void Finshed(plat::Item& clip) { clip.unwire(plat::Event::Frame, "onEnterFrame"); }

// Plays one of the screen's alert items; one that is gone (its screen left) plays nothing.
void play_from_frame_2(const std::weak_ptr<plat::Item>& alert) {
    if (std::shared_ptr<plat::Item> clip = alert.lock()) {
        clip->set_visible(true);
        // From frame 1 first, so playing "from frame 2" is an arrival even when the
        // clip already stood there.
        clip->goto_and_stop(1);
        clip->goto_and_play(2);
    }
}

// The clock's parts take the look of the time left; nothing sets them back,
// so a clock that turned red stays red while its screen shows.
void show_look(plat::Item& clip, int look) {
    for (const char* part : {"clock_face", "timerDisplay", "bar_track", "bar_mc"})
        clip.at(part).goto_and_stop(look);
}

void countDown(const CountdownShown& shown, plat::Item& clip) {
    auto& f = clip.fields<CountdownFields>();
    const CountdownAlerts alerts = clip.fields<CountdownAlerts>();
    // The tick number follows the loop's clock, so a late callback never shifts the time shown.
    const auto elapsed = loop_of(clip).now() - f.started_at;
    const int tick = static_cast<int>((elapsed + 500000) / 1000000);
    const CountdownReading r = countdown_reading(tick);
    shown.minutes = static_cast<double>(r.minutes);
    shown.seconds = static_cast<double>(r.seconds);
    if (r.warning) play_from_frame_2(alerts.warning);
    clip.at("timerDisplay").set_text(r.text);
    show_look(clip, r.look);
    if (r.time_up) {
        loop_of(clip).cancel(f.timerInterval);
        play_from_frame_2(alerts.time_up_message);
        play_from_frame_2(alerts.time_up_clip);
        Finshed(clip);
    }
}

void onEnterFrame(plat::Item& clip) {
    auto& f = clip.fields<CountdownFields>();
    // Clamped before drawing because the subtraction can pass zero: a remaining 18 becomes -23,
    // which would give the bar a negative scale. Drawing comes before subtracting, so the first
    // frame shows a full bar.
    if (f.currentHP <= 0) f.currentHP = 0;
    updateHealthBar(clip, f);
    f.currentHP -= kHPPerFrame;
}

void startCountdown(const CountdownShown& shown, plat::Item& clip) {
    clip.at("timerDisplay").set_text("30:00");
    shown.seconds = 60.0;
    shown.minutes = 30.0;
    auto& f = clip.fields<CountdownFields>();
    f.started_at = loop_of(clip).now();
    plat::Item* self = &clip; // the interval dies with the clip
    f.timerInterval = clip.set_interval(1000, [shown, self] { countDown(shown, *self); });
    f.maxHP = kMaxHP;
    f.currentHP = f.maxHP;
    f.percentHP = static_cast<double>(f.currentHP) / static_cast<double>(f.maxHP);
    clip.wire(plat::Event::Frame, "onEnterFrame", [self](const plat::EventInfo&) { onEnterFrame(*self); });
}

// An alert clip: frame 2 sounds the alert, the last frame rests back on frame 1.
plat::ItemDef alert_clip(plat::Mixer& mixer, const char* name, std::shared_ptr<const plat::SoundAsset> (*asset)(),
                         const char* look = "", plat::Rect box = {}) {
    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = name;
    def->frame_count = 12;
    def->scripts[2] = [&mixer, asset](plat::Item&) { mixer.play(asset(), 0, 1); };
    def->scripts[12] = [](plat::Item& c) { c.goto_and_stop(1); };
    plat::ItemDef d;
    d.name = name;
    d.look = look;
    d.box = box;
    d.hit = false;
    d.clip = def;
    return d;
}

} // namespace

std::string prepend_zero(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

CountdownReading countdown_reading(int tick) {
    CountdownReading r;
    if (tick <= 0) return r;
    const int left = tick >= kTotalSeconds ? 0 : kTotalSeconds - tick;
    r.minutes = left / 60;
    r.seconds = left % 60;
    r.text = prepend_zero(r.minutes) + ":" + prepend_zero(r.seconds);
    r.warning = left == kWarningSecondsLeft;
    r.time_up = left == 0;
    namespace c = artwork::countdown;
    r.look = left <= kWarningSecondsLeft ? c::kShortLook : left <= kSoonSecondsLeft ? c::kSoonLook : c::kCalmLook;
    return r;
}

void hand_alerts(plat::Item& countdown_clip, CountdownAlerts alerts) {
    countdown_clip.fields<CountdownAlerts>() = std::move(alerts);
}

std::shared_ptr<const plat::ClipDef> countdown_def(CountdownShown shown) {
    auto def = std::make_shared<plat::ClipDef>();
    def->class_name = "Timers_315";
    def->frame_count = 1;
    def->scripts[1] = [shown](plat::Item& clip) { startCountdown(shown, clip); };
    namespace c = artwork::countdown;
    def->children.push_back(plat::ItemDef{.name = "clock_face", .look = c::kFaceLook, .box = c::kFace, .hit = false,
                                          .frames = c::kLooks});
    def->children.push_back(plat::ItemDef{.name = "bar_track", .look = c::kTrackLook, .box = c::kBar, .hit = false,
                                          .frames = c::kLooks});
    // The time left stays at the bar's right end, where the screen's reading starts.
    def->children.push_back(plat::ItemDef{.name = "bar_mc", .look = c::kBarLook, .box = c::kBar, .hit = false,
                                          .frames = c::kLooks, .stretch_from = plat::StretchFrom::Right});
    def->children.push_back(plat::ItemDef{.name = "timerDisplay", .look = c::kDigitsLook, .box = c::kDigits,
                                          .hit = false, .text_field = true, .text = "30:00", .frames = c::kLooks});
    return def;
}

plat::ItemDef countdown_item(std::shared_ptr<const plat::ClipDef> def, std::string instance_name) {
    plat::ItemDef d;
    d.name = std::move(instance_name);
    d.look = artwork::countdown::kPanelLook;
    d.box = artwork::countdown::kPlace;
    d.hit = false;
    d.clip = std::move(def);
    return d;
}

std::vector<plat::ItemDef> countdown_alert_clips(plat::Mixer& mixer) {
    // The warning is seen as well as heard: its frames show a band over the countdown.
    return {alert_clip(mixer, kWarningClip, &artwork::warning_sound, artwork::exam::kWarningLook,
                       artwork::exam::kWarning),
            alert_clip(mixer, kTimeUpClip, &artwork::time_up_sound)};
}

void stop_countdown(plat::Item& clip) {
    if (auto* f = clip.fields_if<CountdownFields>()) loop_of(clip).cancel(f->timerInterval);
    Finshed(clip);
}

} // namespace app
