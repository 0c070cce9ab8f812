/*
 * Runs posted callbacks, interval ticks and displayed frames one at a time in time order on a
 * virtual clock. advance_to() repeats step_once(), which picks the earliest due event, moves the
 * clock to it and delivers it. Posted events wait in an ordered queue, while tick and frame times
 * are computed from counters. Other threads touch just the mutex-guarded inbox, which the loop
 * empties into the queue before each choice.
 */
#include "platform/loop.h"

#include <algorithm>

namespace plat {

namespace {
// Ranks for events due at the same instant: the lower goes first.
constexpr int kPosted = 0;
constexpr int kTick = 1;
} // namespace

EventLoop::EventLoop(int frames_per_second) : m_fps(frames_per_second) {}

TimerId EventLoop::post_at(Micros at, Callback cb) {
    if (at < m_now) at = m_now;
    TimerId id = m_next_id++;
    // The sequence number makes each key unique, so events posted for the same instant all stay
    // queued, in posting order.
    m_queue.emplace(Key{at, kPosted, m_seq++}, Pending{id, std::move(cb)});
    return id;
}

void EventLoop::post_from_any_thread(Callback cb) {
    std::lock_guard lock(m_inbox_mutex);
    m_inbox.push_back(std::move(cb));
}

void EventLoop::drain_inbox() {
    std::vector<Callback> items;
    {
        std::lock_guard lock(m_inbox_mutex);
        items.swap(m_inbox);
    }
    for (auto& cb : items) post(std::move(cb));
}

TimerId EventLoop::set_interval(int period_ms, Callback cb, std::weak_ptr<const void> owner) {
    TimerId id = m_next_id++;
    Interval iv;
    iv.start = m_now;
    iv.period = static_cast<Micros>(period_ms < 1 ? 1 : period_ms) * 1000;
    iv.cb = std::move(cb);
    // Must be read before the move below, which empties `owner`.
    iv.has_owner = !owner.expired();
    iv.owner = std::move(owner);
    m_intervals.emplace(id, std::move(iv));
    return id;
}

void EventLoop::cancel(TimerId id) { m_intervals.erase(id); }

bool EventLoop::active(TimerId id) const { return m_intervals.count(id) != 0; }

Micros EventLoop::next_frame_time() const {
    const std::uint64_t n = m_frames_shown + 1;
    // Computed from the frame count, so rounding never adds up: at 24 fps, frame 1 falls at 41667,
    // frame 2 at 83333 and frame 24 at exactly 1000000.
    return m_origin + static_cast<Micros>((n * 1000000ULL + m_fps / 2) / static_cast<std::uint64_t>(m_fps));
}

Micros EventLoop::next_other_event_time() const {
    Micros best = kNever;
    if (!m_queue.empty()) best = m_queue.begin()->first.at;
    for (const auto& [id, iv] : m_intervals) {
        // Only skipped here, as this method is const; step_once() erases it.
        if (iv.has_owner && iv.owner.expired()) continue;
        Micros t = iv.start + iv.period * static_cast<Micros>(iv.ticks + 1);
        if (t < best) best = t;
    }
    return best;
}

Micros EventLoop::next_event_time() const {
    const Micros other = next_other_event_time();
    if (frames_idle()) return other;
    return std::min(other, next_frame_time());
}

void EventLoop::deliver(const Callback& cb) {
    if (m_wrapper)
        m_wrapper(cb);
    else
        cb();
}

// Delivers the one earliest event due at or before `limit`; false when none is due.
bool EventLoop::step_once(Micros limit) {
    drain_inbox();
    // Candidates: the earliest posted event, the earliest interval tick, the next frame.
    Micros best_at = next_frame_time();
    // Ranks the frame after kPosted and kTick, so it loses every tie.
    int best_kind = 2;
    TimerId best_interval = 0;
    if (!m_queue.empty()) {
        const Key& k = m_queue.begin()->first;
        if (k.at < best_at || (k.at == best_at && k.kind < best_kind)) {
            best_at = k.at;
            best_kind = kPosted;
        }
    }
    for (auto it = m_intervals.begin(); it != m_intervals.end();) {
        if (it->second.has_owner && it->second.owner.expired()) {
            it = m_intervals.erase(it);
            continue;
        }
        Micros t = it->second.start + it->second.period * static_cast<Micros>(it->second.ticks + 1);
        // Between two intervals due together the lower id wins, since an equal kind does not
        // replace the earlier find.
        if (t < best_at || (t == best_at && kTick < best_kind)) {
            best_at = t;
            best_kind = kTick;
            best_interval = it->first;
        }
        ++it;
    }
    if (best_at > limit) return false;
    if (best_at > m_now) m_now = best_at;

    if (best_kind == kPosted) {
        // Taken out before it runs, so the callback can post new events freely.
        auto node = m_queue.extract(m_queue.begin());
        deliver(node.mapped().cb);
    } else if (best_kind == kTick) {
        auto& iv = m_intervals.at(best_interval);
        // Counted before delivery, since the callback may cancel the interval and leave `iv`
        // dangling.
        ++iv.ticks;
        Callback cb = iv.cb; // the interval may be cancelled from inside its tick
        deliver(cb);
    } else if (frames_idle()) {
        // Frames that would change nothing are counted, not delivered: all of
        // them up to the limit or the next other event, which goes first at its
        // own instant and may bring the frames back to life.
        const Micros other = next_other_event_time();
        ++m_frames_shown;
        // At 24 fps with a limit of 100000 and nothing else due, this counts the frame at 83333
        // and stops before 125000.
        while (next_frame_time() <= limit && next_frame_time() < other) {
            m_now = next_frame_time();
            ++m_frames_shown;
        }
    } else {
        ++m_frames_shown;
        if (m_frame_handler) deliver(m_frame_handler);
    }
    return true;
}

void EventLoop::advance_to(Micros t) {
    // Events that callbacks add at or before `t` are delivered in this same call.
    while (step_once(t)) {
    }
    if (t > m_now) m_now = t;
}

void EventLoop::run_frames(int n) {
    for (int i = 0; i < n; ++i) advance_to(next_frame_time());
}

} // namespace plat
