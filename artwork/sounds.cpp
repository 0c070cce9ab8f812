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

std::int16_t to_pcm(float v) {
    v = v < -1.f ? -1.f : v > 1.f ? 1.f : v;
    return static_cast<std::int16_t>(v * 32000.f);
}

// Adds a tone with a soft attack, an exponential decay and a short release into
// `out` from `start`, so it neither starts nor stops with a click.
void add_tone(std::vector<float>& out, std::size_t start, std::size_t length, double hz, double gain,
              double decay_per_s) {
    const SineTable& t = sine();
    const std::uint32_t step = SineTable::step(hz);
    std::uint32_t phase = 0;
    const std::size_t edge = kRate / 100;
    const float fall = static_cast<float>(std::exp(-decay_per_s / kRate));
    float env = static_cast<float>(gain);
    const std::size_t n = std::min(length, out.size() > start ? out.size() - start : 0);
    float* o = out.data() + start;
    for (std::size_t i = 0; i < n; ++i) {
        float a = env;
        if (i < edge) a *= static_cast<float>(i) / edge;
        if (n - i < edge) a *= static_cast<float>(n - i) / edge;
        o[i] += a * t.at(phase);
        phase += step;
        env *= fall;
    }
}

std::shared_ptr<const plat::SoundAsset> finish(std::string name, const std::vector<float>& mix, std::size_t repeats = 1) {
    auto asset = std::make_shared<plat::SoundAsset>();
    asset->name = std::move(name);
    asset->rate = kRate;
    asset->samples.resize(mix.size());
    asset->repeats = repeats;
    std::transform(mix.begin(), mix.end(), asset->samples.begin(), to_pcm);
    return asset;
}

std::shared_ptr<const plat::SoundAsset> make_intro() {
    // A rising arpeggio of a major chord, 1.6 s.
    std::vector<float> mix(static_cast<std::size_t>(kRate * 1.6), 0.0f);
    const int notes[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i)
        add_tone(mix, static_cast<std::size_t>(i * kRate * 0.18), mix.size(), midi_hz(notes[i]), 0.22, 2.5);
    return finish("Sounds1", mix);
}

std::shared_ptr<const plat::SoundAsset> make_click() {
    // 60 ms of a high tone that dies away fast.
    std::vector<float> mix(static_cast<std::size_t>(kRate * 0.06), 0.0f);
    add_tone(mix, 0, mix.size(), 1800, 0.6, 60);
    add_tone(mix, 0, mix.size(), 900, 0.3, 50);
    return finish("S1", mix);
}

std::shared_ptr<const plat::SoundAsset> make_music() {
    // A calm I-vi-IV-V progression, 2 s a bar, made once and sounded four times over: 32 s.
    constexpr double kBar = 2.0;
    constexpr std::size_t kRepeats = 4;
    const std::array<std::array<int, 3>, 4> chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::size_t bar = static_cast<std::size_t>(kRate * kBar);
    const std::size_t phrase = bar * chords.size();
    std::vector<float> mix(phrase, 0.0f);
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const auto& chord = chords[b];
        const std::size_t at = b * bar;
        add_tone(mix, at, bar, midi_hz(chord[0] - 12), 0.16, 0.8); // bass
        for (int n : chord) add_tone(mix, at, bar, midi_hz(n), 0.09, 1.2);
        // A simple melody note on each beat, taken from the chord.
        for (std::size_t beat = 0; beat < 4; ++beat)
            add_tone(mix, at + beat * bar / 4, bar / 4, midi_hz(chord[beat % 3] + 12), 0.07, 4.0);
    }
    return finish("SoundId", mix, kRepeats);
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
