#include "desktop/pointer_gestures.h"

#include <cmath>

namespace desktop {

void PointerGestures::press(Contact c) {
    m_contact = c;
    m_sink.pointer_down(c.start);
}

void PointerGestures::release(ScenePoint p, Micros at) {
    const Contact c = *m_contact;
    m_contact.reset();
    // The stage keeps the swiped-from item as pressed until the next press,
    // so holding back the release is enough to keep the swipe from tapping.
    if (int d = swipe_direction(c, p, at))
        m_sink.swipe(d);
    else
        m_sink.pointer_up(p);
}

int PointerGestures::swipe_direction(const Contact& c, ScenePoint p, Micros at) const {
    const double dx = p.x - c.start.x;
    const double dy = p.y - c.start.y;
    if (at - c.started_at > m_rule.max_duration) return 0;
    if (std::abs(dx) < m_rule.min_travel) return 0;
    if (std::abs(dy) > std::abs(dx) * m_rule.max_slope) return 0;
    return dx > 0 ? 1 : -1;
}

void PointerGestures::mouse_down(ScenePoint p, Micros at, MouseOrigin origin) {
    if (origin == MouseOrigin::Touch) return;
    // A second press of the button while it is held means its release was lost.
    if (m_contact && m_contact->kind != Kind::Mouse) return;
    press({Kind::Mouse, 0, p, at});
}

void PointerGestures::mouse_up(ScenePoint p, Micros at, MouseOrigin origin) {
    if (origin == MouseOrigin::Touch || !m_contact || m_contact->kind != Kind::Mouse) return;
    release(p, at);
}

void PointerGestures::mouse_move(ScenePoint p, MouseOrigin origin) {
    if (origin == MouseOrigin::Touch) return;
    if (m_contact && m_contact->kind == Kind::Finger) return;
    m_sink.pointer_move(p);
}

void PointerGestures::mouse_left_window() {
    if (m_contact && m_contact->kind == Kind::Finger) return;
    m_sink.pointer_leave();
}

void PointerGestures::finger_down(FingerId id, ScenePoint p, Micros at) {
    if (m_contact) return; // a second finger, or a finger while the mouse is held
    press({Kind::Finger, id, p, at});
}

void PointerGestures::finger_up(FingerId id, ScenePoint p, Micros at) {
    if (!m_contact || m_contact->kind != Kind::Finger || m_contact->finger != id) return;
    release(p, at);
}

} // namespace desktop
