#pragma once
// The ways the desktop session can end the app besides its own quit: a signal
// (the terminal's hang-up, a terminate or interrupt from the session) and the
// loss of the display connection. Each becomes the app's own orderly exit, so
// a picture being written is finished (or its temporary file removed) before
// the process ends; the process then ends as the signal or the lost display
// would have ended it.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

class EndingSignals {
public:
    // Blocks the signals that end a process by default, in this thread and in
    // every thread started from it later: call it before any thread exists.
    // Also ignores SIGPIPE (a closed terminal pipe or a dead display socket
    // then fails a write instead of ending the process) and SIGXFSZ (a write
    // over the file size limit fails with its cause).
    static void block();
    // Starts a thread that takes those signals; `arrived` runs on it for each
    // until stop_watching().
    static void watch(std::function<void()> arrived);
    static void stop_watching();
    // The first signal that arrived, or 0.
    static int received();
    // Ends the process as the signal that arrived would have (its default
    // action, so the parent sees it); returns only when none arrived.
    static void end_process_as_signalled();
};

// Wakes the loop's SDL_WaitEventTimeout from any thread. The SDL event is
// pushed from a thread of its own: on a lost display that push fails inside
// the X library, and the thread that meets the failure must not be the one
// that writes pictures, nor one that holds the signals' lock.
class LoopWaker {
public:
    LoopWaker();
    ~LoopWaker();
    LoopWaker(const LoopWaker&) = delete;
    LoopWaker& operator=(const LoopWaker&) = delete;
    // Never blocks.
    void wake();

private:
    void run();

    Uint32 m_event = 0;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_pending = false;
    bool m_stopping = false;
    std::thread m_thread;
};

// Turns a broken connection to the X display of `window` into a flag the loop
// reads, instead of the end of the process inside the X library. `lost` runs
// once, on whatever thread meets the failure first, to wake the loop: SDL's
// wait for events no longer returns before its timeout once the display is
// gone. `before_forced_exit` runs, on whatever thread meets it, when the
// failure comes on another connection of SDL's, where the process has to end
// at once after it (with status 1). Does nothing off X11.
void watch_display_connection(SDL_Window* window, std::function<void()> lost, std::function<void()> before_forced_exit);
bool display_connection_lost();

} // namespace desktop
