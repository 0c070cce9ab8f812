#pragma once
// The countdown clip (class Timers_315) placed on every exam screen as
// TimeExam1 .. TimeExam10: "30:00", then one tick a second on AppRoot's
// dispMins and dispSecs, the warning at 03:01 and the time-up message at 00:00,
// with a bar that shrinks every displayed frame.
#include <string>
#include <vector>

#include "platform/item.h"

namespace app {
class AppRoot;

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

// The clip's definition placed under `instance_name`, at the countdown's place on
// the exam screen. Its frame-1 script is startCountdown, so it starts on creation.
plat::ItemDef countdown_item(AppRoot& app, std::string instance_name);

// The warning clip SoundWrong and the time-up clip endTimes, which every exam
// screen carries; played from frame 2, each sounds its alert once.
std::vector<plat::ItemDef> countdown_alert_clips(AppRoot& app);

// Cancels the clip's interval and ends its bar update (Finshed), as the
// submission and the leave confirmation do. Safe more than once and after time-up.
void stop_countdown(AppRoot& app, plat::Item& countdown_clip);

} // namespace app
