#pragma once
// Turns raw mouse and finger events into what the stage understands: presses
// and releases (the stage makes taps of them), hover moves, and horizontal
// swipes. One contact at a time is followed; a swipe replaces the release, so
// a quick sideways drag never also taps what it started on.
#include <cstdint>
#include <optional>

#include "desktop/view_transform.h"

namespace desktop {

using Micros = std::int64_t;
using FingerId = std::int64_t;

// Where recognised input goes; the front end forwards it to the stage.
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual void pointer_down(ScenePoint p) = 0;
    virtual void pointer_up(ScenePoint p) = 0;
    virtual void pointer_move(ScenePoint p) = 0;
    virtual void pointer_leave() = 0;
    virtual void swipe(int direction) = 0;
};

struct SwipeRule {
    double min_travel = 80;    // horizontal distance, in scene pixels
    double max_slope = 0.5;    // vertical travel allowed per unit of horizontal travel
    Micros max_duration = 500'000;
};

// Mouse events that the window system made up from a touch carry this flag;
// the finger events already told us about that contact.
enum class MouseOrigin { Device, Touch };

class PointerGestures {
public:
    explicit PointerGestures(PointerSink& sink, SwipeRule rule = {}) : m_sink(sink), m_rule(rule) {}

    // The primary mouse button.
    void mouse_down(ScenePoint p, Micros at, MouseOrigin origin);
    void mouse_up(ScenePoint p, Micros at, MouseOrigin origin);
    void mouse_move(ScenePoint p, MouseOrigin origin);
    void mouse_left_window();

    // Touch has no hover, and a swipe is judged from where the finger lifts,
    // so finger motion needs no event of its own.
    void finger_down(FingerId id, ScenePoint p, Micros at);
    void finger_up(FingerId id, ScenePoint p, Micros at);

    // Ends the contact without a release (the window lost focus mid-press), so
    // a release that never comes cannot hold back the next press.
    void cancel() { m_contact.reset(); }

    bool pressed() const { return m_contact.has_value(); }

private:
    enum class Kind { Mouse, Finger };
    struct Contact {
        Kind kind;
        FingerId finger = 0;
        ScenePoint start;
        Micros started_at = 0;
    };

    void press(Contact c);
    void release(ScenePoint p, Micros at);
    // +1 or -1 when the contact from its start to `p` is a swipe, else 0.
    int swipe_direction(const Contact& c, ScenePoint p, Micros at) const;

    PointerSink& m_sink;
    SwipeRule m_rule;
    std::optional<Contact> m_contact;
};

} // namespace desktop
