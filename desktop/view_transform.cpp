/*
 * Fits a scene into a window once, at construction, and keeps the resulting centred rectangle. The
 * mapping functions run that fit backwards, subtracting the rectangle's offset and rescaling by
 * its size. A window or scene with no area leaves the rectangle at its zero default, which the
 * mapping tests before it divides.
 */
#include "desktop/view_transform.h"

#include <algorithm>
#include <cmath>

namespace desktop {

ViewTransform::ViewTransform(int window_width, int window_height, double scene_width, double scene_height)
    : m_window_width(std::max(window_width, 0)), m_window_height(std::max(window_height, 0)),
      m_scene_width(scene_width), m_scene_height(scene_height) {
    // Negative window sizes have already become 0 above, so this test also keeps the two divisions
    // below away from a zero scene size.
    if (m_window_width == 0 || m_window_height == 0 || scene_width <= 0 || scene_height <= 0) return;
    // The smaller ratio wins so that both sides fit: an 800 by 600 scene in a 1000 by 500 window
    // gives min(1.25, 0.833), hence a viewport of 667 by 500 at x 166, y 0.
    const double scale = std::min(m_window_width / scene_width, m_window_height / scene_height);
    // Rounding could give 0 for a very flat scene, which to_scene would take for an empty window,
    // or a pixel more than the window has; the clamp rules out both.
    m_viewport.w = std::clamp(static_cast<int>(std::lround(scene_width * scale)), 1, m_window_width);
    m_viewport.h = std::clamp(static_cast<int>(std::lround(scene_height * scale)), 1, m_window_height);
    m_viewport.x = (m_window_width - m_viewport.w) / 2;
    m_viewport.y = (m_window_height - m_viewport.h) / 2;
}

ScenePoint ViewTransform::to_scene(double window_x, double window_y) const {
    // (-1, -1) lies outside any scene, since scene coordinates start at 0, so a caller's hit test
    // simply misses.
    if (m_viewport.w == 0 || m_viewport.h == 0) return {-1, -1};
    return {(window_x - m_viewport.x) * m_scene_width / m_viewport.w,
            (window_y - m_viewport.y) * m_scene_height / m_viewport.h};
}

ScenePoint ViewTransform::finger_to_scene(double fraction_x, double fraction_y) const {
    // Fractions cover the whole window, bars included, so they become window pixels first and then
    // take the same path as the pointer.
    return to_scene(fraction_x * m_window_width, fraction_y * m_window_height);
}

} // namespace desktop
