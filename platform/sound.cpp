/*
 * Plays sounds against two measures of progress: position and completion follow the loop's clock,
 * while a sample cursor in each channel moves on as render() fills output buffers. play() puts a
 * channel on the live list and posts a timer for its end; finish() or stop() takes it off again.
 * The mutex covers that list and the whole mixing pass, so a channel cannot leave the list in
 * mid-mix. Completion handlers run with the mutex released.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>

namespace plat {

double Channel::position_ms() const {
    if (!m_mixer) return m_start_ms;
    const double played = static_cast<double>(m_mixer->m_loop.now() - m_started_at) / 1000.0;
    return std::min(m_start_ms + played, m_asset->duration_ms());
}

void Channel::stop() {
    // A channel that has finished is already off the live list, so only the flag changes.
    if (m_stopped || m_finished) {
        m_stopped = true;
        return;
    }
    m_stopped = true;
    m_on_complete.clear();
    if (m_mixer) {
        std::lock_guard lock(m_mixer->m_mutex);
        std::erase_if(m_mixer->m_live, [this](const ChannelPtr& c) { return c.get() == this; });
    }
}

void Channel::wire_complete(std::string_view name, std::function<void()> fn) {
    for (auto& [n, f] : m_on_complete)
        if (n == name) return;
    m_on_complete.emplace_back(std::string(name), std::move(fn));
}

void Channel::unwire_complete(std::string_view name) {
    std::erase_if(m_on_complete, [&](const auto& p) { return p.first == name; });
}

ChannelPtr Mixer::play(std::shared_ptr<const SoundAsset> asset, double start_ms, double volume) {
    // Not make_shared: the log's weak reference would keep the channel's
    // memory, not just its count, for as long as the entry is kept.
    ChannelPtr c(new Channel());
    c->m_mixer = this;
    c->m_asset = std::move(asset);
    const double length = c->m_asset->duration_ms();
    // Written as a negation so that NaN, which fails every comparison, also falls back to 0.
    if (!(start_ms >= 0) || start_ms >= length) start_ms = 0;
    c->m_start_ms = start_ms;
    c->m_volume = std::clamp(volume, 0.0, 1.0);
    c->m_started_at = m_loop.now();
    // At 22050 samples a second, a start of 500 ms puts the cursor on sample 11025.
    c->m_cursor = static_cast<std::size_t>(start_ms * c->m_asset->rate / 1000.0);
    // Rounded up so that completion never comes before the last sample's time.
    const Micros remaining = static_cast<Micros>(std::ceil((length - start_ms) * 1000.0));
    std::weak_ptr<Channel> weak = c;
    // The timer holds a weak reference: a stopped channel can be freed before its time comes.
    c->m_completion = m_loop.post_at(m_loop.now() + std::max<Micros>(remaining, 1), [this, weak] {
        if (ChannelPtr ch = weak.lock()) finish(ch);
    });
    if (m_log.size() == kKeptLogEntries) m_log.pop_front();
    m_log.push_back(SoundLogEntry{c->m_asset->name, start_ms, c->m_volume, m_loop.now_ms(), c});
    {
        // The channel is set up completely before it joins the list, as render() may pick it up at
        // once.
        std::lock_guard lock(m_mutex);
        m_live.push_back(c);
    }
    return c;
}

void Mixer::finish(const ChannelPtr& c) {
    if (c->m_stopped || c->m_finished) return;
    c->m_finished = true;
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_live, [&](const ChannelPtr& p) { return p == c; });
    }
    // Iterates over a copy, so a handler may wire or unwire completions on this channel.
    auto handlers = c->m_on_complete;
    for (auto& [name, fn] : handlers) fn();
}

std::size_t Mixer::live_channels() const {
    std::lock_guard lock(m_mutex);
    return m_live.size();
}

void Mixer::render(float* out, int frames, int device_rate) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(m_mutex);
    for (auto& c : m_live) {
        const auto& s = c->m_asset->samples;
        const std::size_t end = c->m_asset->length();
        // A 22050 Hz asset on a 44100 Hz device gives a step of 0.5: each sample is heard for two
        // frames.
        const double step = static_cast<double>(c->m_asset->rate) / device_rate;
        double pos = static_cast<double>(c->m_cursor);
        for (int i = 0; i < frames; ++i) {
            const auto idx = static_cast<std::size_t>(pos);
            if (idx >= end) break;
            // The modulo wraps repeats: with 1000 samples, index 2300 reads sample 300.
            const float v = static_cast<float>(s[idx % s.size()] / 32768.0 * c->m_volume);
            out[2 * i] += v;
            out[2 * i + 1] += v;
            pos += step;
        }
        c->m_cursor = static_cast<std::size_t>(pos);
    }
    // Clamped only after every channel is added, since the sum can pass full scale.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace plat
