#pragma once
// The countdown clip (class Timers_315) placed on every exam screen as
// TimeExam1 .. TimeExam10: "30:00", then one tick a second on AppRoot's
// dispMins and dispSecs, the warning at 03:01 and the time-up message at 00:00,
// with a bar that shrinks every displayed frame.
#include <string>
#include <vector>

#include "platform/item.h"
#include "platform/sound.h"
#include "shell/state.h"

namespace app {

// What the countdown shows after `tick` whole seconds (tick 0: before the first tick).
struct CountdownReading {
    int minutes = 30;
    int seconds = 0;
    std::string text = "30:00";
    bool warning = false; // the tick that shows 03:01
    bool time_up = false; // the tick that shows 00:00
    // The clock's look: calm, the last five minutes (from 05:00), or short
    // (from the warning on); artwork::countdown numbers them.
    int look = 1;
};
CountdownReading countdown_reading(int tick);

// prependZero: "0" before a value below 10, the value's digits otherwise.
std::string prepend_zero(int value);

// What a countdown may touch beyond its own items and its loop's clock: the
// two fields that show its time, one pair for every screen.
struct CountdownShown {
    Value& minutes; // dispMins
    Value& seconds; // dispSecs
};

// The items of its screen that a countdown plays: the warning clip on the tick
// that shows 03:01, the time-up message and clip on 00:00. The screen's entry
// hands them over; an alert whose screen is gone plays nothing.
struct CountdownAlerts {
    std::weak_ptr<plat::Item> warning;         // SoundWrong
    std::weak_ptr<plat::Item> time_up_message; // WrongMsg
    std::weak_ptr<plat::Item> time_up_clip;    // endTimes
};
inline constexpr const char* kWarningClip = "SoundWrong";
inline constexpr const char* kTimeUpClip = "endTimes";

// The countdown clip, built once and placed on every exam screen. Its frame-1
// script is startCountdown, so it starts on creation.
std::shared_ptr<const plat::ClipDef> countdown_def(CountdownShown shown);
// One placement under `instance_name`, at the countdown's place on the exam screen.
plat::ItemDef countdown_item(std::shared_ptr<const plat::ClipDef> def, std::string instance_name);
// Gives a countdown placed on a screen that screen's alert items.
void hand_alerts(plat::Item& countdown_clip, CountdownAlerts alerts);

// The warning clip SoundWrong and the time-up clip endTimes, which every exam
// screen carries; played from frame 2, each sounds its alert once.
std::vector<plat::ItemDef> countdown_alert_clips(plat::Mixer& mixer);

// Cancels the clip's interval and ends its bar update (Finshed), as the
// submission and the leave confirmation do. Safe more than once and after time-up.
void stop_countdown(plat::Item& countdown_clip);

} // namespace app
