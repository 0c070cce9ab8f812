#pragma once
// Full screen, application exit and the debug trace. The desktop hooks real
// behaviour onto these; headless runs just record them.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace plat {

class System {
public:
    void request_full_screen() {
        m_full_screen = true;
        if (on_full_screen) on_full_screen();
    }
    bool full_screen_requested() const { return m_full_screen; }

    void request_exit() {
        m_exit = true;
        if (on_exit) on_exit();
    }
    bool exit_requested() const { return m_exit; }

    // The trace keeps its latest lines only: a day of use must not fill the memory.
    static constexpr std::size_t kKeptTraces = 512;
    void trace(std::string line) {
        if (on_trace) on_trace(line);
        if (m_traces.size() == kKeptTraces) m_traces.pop_front();
        m_traces.push_back(std::move(line));
    }
    const std::deque<std::string>& traces() const { return m_traces; }

    std::function<void()> on_full_screen;
    std::function<void()> on_exit;
    std::function<void(const std::string&)> on_trace;

private:
    bool m_full_screen = false;
    bool m_exit = false;
    std::deque<std::string> m_traces;
};

} // namespace plat
