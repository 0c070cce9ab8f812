#pragma once
// The desktop front end: a full-screen SDL2 window that shows the app's scene,
// feeds it mouse, touch and keyboard input and real time, plays its sound and
// keeps its pictures in the Pictures folder.

namespace desktop {

// Runs the app until it exits or its window is closed; returns the exit status.
int run_app();

} // namespace desktop
