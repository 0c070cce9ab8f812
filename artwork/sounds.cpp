#include "artwork/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

namespace artwork {

namespace {

constexpr int kRate = 22050;

// A sine table with a phase accumulator keeps the music cheap to make: about
// thirty seconds of four voices take a few milliseconds.
class SineTable {
public:
    static constexpr std::size_t kSize = 4096;
    SineTable() {
        for (std::size_t i = 0; i < kSize; ++i)
            m_table[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSize));
    }
    float at(std::uint32_t phase) const { return m_table[phase >> 20]; } // top 12 bits
    static std::uint32_t step(double hz) { return static_cast<std::uint32_t>(hz / kRate * 4294967296.0); }

private:
    std::array<float, kSize> m_table{};
};

const SineTable& sine() {
    static const SineTable t;
    return t;
}

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::int16_t to_pcm(double v) {
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(v * 32000.0));
}

// Adds a tone with a soft attack and an exponential decay into `out` from `start`.
void add_tone(std::vector<double>& out, std::size_t start, std::size_t length, double hz, double gain,
              double decay_per_s) {
    const SineTable& t = sine();
    const std::uint32_t step = SineTable::step(hz);
    std::uint32_t phase = 0;
    const std::size_t attack = kRate / 100;
    const double fall = std::exp(-decay_per_s / kRate);
    double env = 1;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double a = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[start + i] += gain * a * env * t.at(phase);
        phase += step;
        env *= fall;
    }
}

std::shared_ptr<const plat::SoundAsset> finish(std::string name, const std::vector<double>& mix) {
    auto asset = std::make_shared<plat::SoundAsset>();
    asset->name = std::move(name);
    asset->rate = kRate;
    asset->samples.reserve(mix.size());
    // A short fade at the end avoids a click where the sound stops or loops.
    const std::size_t fade = std::min<std::size_t>(mix.size(), kRate / 50);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        double v = mix[i];
        const std::size_t left = mix.size() - i;
        if (left < fade) v *= static_cast<double>(left) / fade;
        asset->samples.push_back(to_pcm(v));
    }
    return asset;
}

std::shared_ptr<const plat::SoundAsset> make_intro() {
    // A rising arpeggio of a major chord, 1.6 s.
    std::vector<double> mix(static_cast<std::size_t>(kRate * 1.6), 0.0);
    const int notes[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i)
        add_tone(mix, static_cast<std::size_t>(i * kRate * 0.18), mix.size(), midi_hz(notes[i]), 0.22, 2.5);
    return finish("Sounds1", mix);
}

std::shared_ptr<const plat::SoundAsset> make_click() {
    // 60 ms of a high tone that dies away fast.
    std::vector<double> mix(static_cast<std::size_t>(kRate * 0.06), 0.0);
    add_tone(mix, 0, mix.size(), 1800, 0.6, 60);
    add_tone(mix, 0, mix.size(), 900, 0.3, 50);
    return finish("S1", mix);
}

std::shared_ptr<const plat::SoundAsset> make_music() {
    // Eight bars of a calm I-vi-IV-V progression, 2 s each, played twice: 32 s.
    constexpr double kBar = 2.0;
    const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::size_t bar = static_cast<std::size_t>(kRate * kBar);
    const std::size_t half = bar * 8;
    std::vector<double> mix(half * 2, 0.0);
    for (std::size_t b = 0; b < 8; ++b) {
        const auto& chord = chords[b % 4];
        const std::size_t at = b * bar;
        add_tone(mix, at, bar, midi_hz(chord[0] - 12), 0.16, 0.8); // bass
        for (int n : chord) add_tone(mix, at, bar, midi_hz(n), 0.09, 1.2);
        // A simple melody note on each beat, taken from the chord.
        for (std::size_t beat = 0; beat < 4; ++beat)
            add_tone(mix, at + beat * bar / 4, bar / 4, midi_hz(chord[beat % 3] + 12), 0.07, 4.0);
    }
    std::copy(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(half), mix.begin() + static_cast<std::ptrdiff_t>(half));
    return finish("SoundId", mix);
}

template <typename Make>
std::shared_ptr<const plat::SoundAsset> once(std::once_flag& flag, std::shared_ptr<const plat::SoundAsset>& slot, Make make) {
    std::call_once(flag, [&] { slot = make(); });
    return slot;
}

} // namespace

std::shared_ptr<const plat::SoundAsset> intro_sound() {
    static std::once_flag flag;
    static std::shared_ptr<const plat::SoundAsset> slot;
    return once(flag, slot, make_intro);
}

std::shared_ptr<const plat::SoundAsset> click_sound() {
    static std::once_flag flag;
    static std::shared_ptr<const plat::SoundAsset> slot;
    return once(flag, slot, make_click);
}

std::shared_ptr<const plat::SoundAsset> music_sound() {
    static std::once_flag flag;
    static std::shared_ptr<const plat::SoundAsset> slot;
    return once(flag, slot, make_music);
}

} // namespace artwork
