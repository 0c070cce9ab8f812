/*
 * Synthesises two short alerts as 16-bit samples at 22050 Hz. Each getter builds its tones on the
 * first call and hands out that same shared asset on later ones.
 */
#include "artwork/alert_sounds.h"

#include <cmath>

namespace artwork {

namespace {

constexpr int kRate = 22050;

// A sequence of short sine tones with a soft attack and release.
std::shared_ptr<const plat::SoundAsset> tones(const char* name, std::initializer_list<double> freqs, double tone_s) {
    auto a = std::make_shared<plat::SoundAsset>();
    a->name = name;
    a->rate = kRate;
    const int per_tone = static_cast<int>(tone_s * kRate);
    a->samples.reserve(static_cast<std::size_t>(per_tone) * freqs.size());
    for (double f : freqs) {
        for (int i = 0; i < per_tone; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Attack lasts 10 ms and release 50 ms. The factor is 0 at i = 0 and 1/1102.5 at a
            // tone's last sample, so neighbouring tones meet near silence and do not click.
            const double env = std::min(1.0, i / (0.01 * kRate)) * std::min(1.0, (per_tone - i) / (0.05 * kRate));
            const double v = 0.45 * env * std::sin(2 * M_PI * f * t);
            a->samples.push_back(static_cast<std::int16_t>(v * 32767));
        }
    }
    return a;
}

} // namespace

std::shared_ptr<const plat::SoundAsset> warning_sound() {
    static const auto s = tones("SoundWrong", {880, 660, 880}, 0.18);
    return s;
}

std::shared_ptr<const plat::SoundAsset> time_up_sound() {
    static const auto s = tones("endTimes", {784, 659, 523, 392}, 0.25);
    return s;
}

} // namespace artwork
