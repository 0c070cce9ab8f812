#include "desktop/session_end.h"

#include <SDL_syswm.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {

// Every signal whose default action ends the process and that the session, a
// terminal or a user may send; crash signals are not among them.
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGIO, SIGPWR, SIGXCPU};

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    return set;
}

std::atomic<int> g_received{0};
std::mutex g_arrived_mutex;
std::function<void()> g_arrived;

void take_signals() {
    const sigset_t set = ending_set();
    for (;;) {
        int sig = 0;
        if (sigwait(&set, &sig) != 0) continue;
        int none = 0;
        g_received.compare_exchange_strong(none, sig);
        std::lock_guard lock(g_arrived_mutex);
        if (g_arrived) g_arrived();
    }
}

} // namespace

void EndingSignals::block() {
    const sigset_t set = ending_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
}

void EndingSignals::watch(std::function<void()> arrived) {
    {
        std::lock_guard lock(g_arrived_mutex);
        g_arrived = std::move(arrived);
    }
    // The thread lives as long as the process: a signal may come at any time.
    static std::once_flag started;
    std::call_once(started, [] { std::thread(take_signals).detach(); });
}

void EndingSignals::stop_watching() {
    std::lock_guard lock(g_arrived_mutex);
    g_arrived = nullptr;
}

int EndingSignals::received() { return g_received.load(); }

void EndingSignals::end_process_as_signalled() {
    const int sig = g_received.load();
    if (sig == 0) return;
    std::fflush(nullptr);
    ::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    _exit(128 + sig);
}

LoopWaker::LoopWaker() : m_event(SDL_RegisterEvents(1)), m_thread([this] { run(); }) {}

LoopWaker::~LoopWaker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_cv.notify_one();
    m_thread.join();
}

void LoopWaker::wake() {
    {
        std::lock_guard lock(m_mutex);
        m_pending = true;
    }
    m_cv.notify_one();
}

void LoopWaker::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_stopping || m_pending; });
        if (m_stopping) return;
        m_pending = false;
        lock.unlock();
        SDL_Event e{};
        e.type = m_event;
        SDL_PushEvent(&e);
        lock.lock();
    }
}

namespace {

std::atomic<bool> g_display_lost{false};
Display* g_display = nullptr;
std::function<void()> g_lost;
std::function<void()> g_before_forced_exit;

int on_display_io_error(Display* display) {
    if (!g_display_lost.exchange(true)) {
        std::fprintf(stderr, "exam-app: the connection to the display was lost\n");
        if (g_lost) g_lost();
    }
    if (display == g_display) return 0; // on_display_io_exit returns too: the loop leads the exit
    // Another connection of SDL's (the one that wakes the loop from other
    // threads). The library ends the process when this returns, so the
    // pictures are finished here first, and the process ends at once after
    // them, with nothing else run on a thread the others do not expect.
    if (g_before_forced_exit) g_before_forced_exit();
    _exit(1);
}

void on_display_io_exit(Display*, void*) {}

} // namespace

void watch_display_connection(SDL_Window* window, std::function<void()> lost, std::function<void()> before_forced_exit) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_display = info.info.x11.display;
    g_lost = std::move(lost);
    g_before_forced_exit = std::move(before_forced_exit);
    XSetIOErrorHandler(&on_display_io_error);
    XSetIOErrorExitHandler(g_display, &on_display_io_exit, nullptr);
}

bool display_connection_lost() { return g_display_lost.load(); }

} // namespace desktop
