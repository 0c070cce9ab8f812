#pragma once
// One loop, one thread, one clock. Everything the app reacts to (input, displayed
// frames, interval ticks, sound and gallery completions) is delivered from here,
// one event at a time, in time order. The clock is virtual: tests move it by exact
// amounts, the desktop moves it to the real monotonic time.
//
// Ties at the same instant are broken by kind, then by the order of posting:
//   1. posted events (input, completions, one-shot callbacks),
//   2. interval ticks,
//   3. the displayed frame.
// So a tap and a frame due at the same instant see the tap handled first.
#include <cstdint>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

using Micros = std::int64_t;
using TimerId = std::uint64_t;

class EventLoop {
public:
    using Callback = std::function<void()>;

    explicit EventLoop(int frames_per_second = 24);

    Micros now() const { return m_now; }
    double now_ms() const { return static_cast<double>(m_now) / 1000.0; }
    int frame_rate() const { return m_fps; }
    std::uint64_t frames_shown() const { return m_frames_shown; }

    // Runs `cb` at time `at` (not before the current time), as a posted event.
    TimerId post_at(Micros at, Callback cb);
    // Runs `cb` as the next posted event at the current time.
    TimerId post(Callback cb) { return post_at(m_now, std::move(cb)); }
    // Safe from any thread: `cb` runs on the loop thread at its next advance.
    void post_from_any_thread(Callback cb);

    // Ticks at start + k * period for k = 1, 2, ...; never drifts, however late
    // the loop runs. With an owner, the interval ends when the owner is gone.
    TimerId set_interval(int period_ms, Callback cb, std::weak_ptr<const void> owner = {});
    // Idempotent; harmless on an ended or unknown id. No tick arrives after it,
    // even one already due.
    void cancel(TimerId id);
    bool active(TimerId id) const;

    // The displayed frame: called once per frame, 24 per second by default.
    void set_frame_handler(Callback cb) { m_frame_handler = std::move(cb); }
    // Says whether the next frame would change nothing. Such frames are still
    // counted at their times, but not delivered, and next_event_time() looks
    // past them, so a window can sleep until something else is due.
    void set_frame_idle_check(std::function<bool()> idle) { m_frame_idle = std::move(idle); }
    bool frames_idle() const { return m_frame_idle && m_frame_idle(); }
    // Wraps every delivered event (the stage uses it to finish deferred work).
    void set_event_wrapper(std::function<void(const Callback&)> w) { m_wrapper = std::move(w); }

    // Delivers every event due up to and including `t`, then sets the clock to `t`.
    void advance_to(Micros t);
    void advance_ms(double ms) { advance_to(m_now + static_cast<Micros>(ms * 1000.0 + 0.5)); }
    // Advances the clock to the n-th next displayed frame (inclusive).
    void run_frames(int n);
    Micros next_frame_time() const;
    // The time of the earliest pending event: frames included unless idle,
    // kNever when nothing at all is pending.
    Micros next_event_time() const;
    static constexpr Micros kNever = INT64_MAX;

private:
    struct Key {
        Micros at;
        int kind;
        std::uint64_t seq;
        bool operator<(const Key& o) const {
            if (at != o.at) return at < o.at;
            if (kind != o.kind) return kind < o.kind;
            return seq < o.seq;
        }
    };
    struct Pending {
        TimerId id;
        Callback cb;
    };
    struct Interval {
        Micros start;
        Micros period;
        std::uint64_t ticks = 0;
        Callback cb;
        std::weak_ptr<const void> owner;
        bool has_owner = false;
    };

    // The earliest posted event or interval tick; kNever when none is pending.
    Micros next_other_event_time() const;
    void deliver(const Callback& cb);
    void drain_inbox();
    bool step_once(Micros limit);

    int m_fps;
    Micros m_now = 0;
    Micros m_origin = 0;
    std::uint64_t m_frames_shown = 0;
    std::uint64_t m_seq = 0;
    TimerId m_next_id = 1;
    std::map<Key, Pending> m_queue;
    std::map<TimerId, Interval> m_intervals;
    Callback m_frame_handler;
    std::function<bool()> m_frame_idle;
    std::function<void(const Callback&)> m_wrapper;
    std::mutex m_inbox_mutex;
    std::vector<Callback> m_inbox;
};

} // namespace plat
