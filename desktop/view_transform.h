#pragma once
// Fits the fixed-size scene into a window of any size: scaled uniformly,
// centred, with bars on the two sides that are left over. The same transform
// maps pointer and finger positions back into scene coordinates.

namespace desktop {

struct ScenePoint {
    double x = 0;
    double y = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

class ViewTransform {
public:
    ViewTransform(int window_width, int window_height, double scene_width, double scene_height);

    // Where the scene lands in the window, in window pixels.
    PixelRect viewport() const { return m_viewport; }
    // A window position in scene coordinates. Positions on the bars map to
    // points outside the scene; a window with no area maps everything off it.
    ScenePoint to_scene(double window_x, double window_y) const;
    // A finger position, given as fractions 0..1 of the window's width and height.
    ScenePoint finger_to_scene(double fraction_x, double fraction_y) const;

private:
    int m_window_width;
    int m_window_height;
    double m_scene_width;
    double m_scene_height;
    PixelRect m_viewport;
};

} // namespace desktop
