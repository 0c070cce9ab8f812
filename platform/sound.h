#pragma once
// Sound assets, playbacks ("channels") and the software mixer. A channel's
// position and its completion follow the loop's clock, so they are the same in
// tests and on a device; the audio device only pulls mixed samples.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop.h"

namespace plat {

struct SoundAsset {
    std::string name;
    int rate = 22050;
    std::vector<std::int16_t> samples; // mono
    // The samples sound this many times back to back: a long piece made of
    // one repeated phrase keeps one copy of it.
    std::size_t repeats = 1;
    std::size_t length() const { return samples.size() * repeats; }
    double duration_ms() const {
        return rate > 0 ? 1000.0 * static_cast<double>(length()) / rate : 0.0;
    }
};

class Mixer;

class Channel : public std::enable_shared_from_this<Channel> {
public:
    const SoundAsset& asset() const { return *m_asset; }
    double start_ms() const { return m_start_ms; }
    double volume() const { return m_volume; }
    // Start plus the time played so far, never past the asset's end.
    double position_ms() const;
    // Stopping means no completion is ever delivered, even one already due.
    void stop();
    bool stopped() const { return m_stopped; }
    bool finished() const { return m_finished; }

    void wire_complete(std::string_view name, std::function<void()> fn);
    void unwire_complete(std::string_view name);

private:
    friend class Mixer;
    Mixer* m_mixer = nullptr;
    std::shared_ptr<const SoundAsset> m_asset;
    double m_start_ms = 0;
    double m_volume = 1;
    Micros m_started_at = 0;
    bool m_stopped = false;
    bool m_finished = false;
    TimerId m_completion = 0;
    std::size_t m_cursor = 0; // next sample the device will hear (audio thread)
    std::vector<std::pair<std::string, std::function<void()>>> m_on_complete;
};

using ChannelPtr = std::shared_ptr<Channel>;

struct SoundLogEntry {
    std::string asset;
    double start_ms;
    double volume;
    double at_ms; // loop time when it started
    std::weak_ptr<Channel> channel;
};

class Mixer {
public:
    explicit Mixer(EventLoop& loop) : m_loop(loop) {}

    // Always gives a channel. A start at or past the asset's end plays from 0.
    ChannelPtr play(std::shared_ptr<const SoundAsset> asset, double start_ms, double volume);
    // The latest plays, oldest first: the music loops all day, so only the
    // most recent entries are kept.
    static constexpr std::size_t kKeptLogEntries = 512;
    const std::deque<SoundLogEntry>& log() const { return m_log; }

    // Audio thread: mixes the live channels into `out` (interleaved stereo float).
    void render(float* out, int frames, int device_rate);
    std::size_t live_channels() const;

private:
    friend class Channel;
    void finish(const ChannelPtr& c);

    EventLoop& m_loop;
    std::deque<SoundLogEntry> m_log;
    mutable std::mutex m_mutex;
    std::vector<ChannelPtr> m_live;
};

} // namespace plat
