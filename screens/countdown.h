#pragma once
// The countdown clip (class Timers_315) placed on every exam screen as
// TimeExam1 .. TimeExam10: "30:00", then one tick a second on AppRoot's
// dispMins and dispSecs, the warning at 03:01 and the time-up message at 00:00,
// with a bar that shrinks every displayed frame.
#include <string>

#include "platform/item.h"

namespace app {
class AppRoot;

// The clip's definition placed under `instance_name` (its frame-1 script is
// startCountdown, which starts it at once).
plat::ItemDef countdown_item(AppRoot& app, std::string instance_name);

// Cancels the clip's interval and ends its bar update (as the submission and the
// leave confirmation do). Safe to call more than once and after time-up.
void stop_countdown(AppRoot& app, plat::Item& countdown_clip);

} // namespace app
