#pragma once
// The whole of AppRoot's timeline: the shell's positions, the ten exam screens
// and the items that stand above every screen.
namespace app {
class AppRoot;

// Fills in the timeline of a new AppRoot; call once, before launch.
void assemble_timeline(AppRoot& app);

} // namespace app
