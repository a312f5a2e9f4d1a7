/*
 * Adds the notes as decaying sine waves into one mono buffer, passes the mix through a few echoes
 * and scales it to a fixed peak; pcmOf then makes 16-bit samples of it. Scaling has to come last,
 * because overlapping notes and echoes simply add up and can go past 1. A track's voice decides
 * its sound; its instrument number is not used.
 */
#include "assets/music/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {
namespace {

// Room after the last note for its release and for the echoes to die away.
constexpr double kTailSeconds = 2.5;

struct Timbre {
    double harmonics[4];  // strength of the first four partials
    double decayPerSecond;
    double loudness;
};

constexpr Timbre timbreOf(Voice voice) {
    switch (voice) {
        case Voice::Melody: return {{1.0, 0.35, 0.12, 0.05}, 1.1, 0.45};
        case Voice::Accompaniment: return {{1.0, 0.5, 0.25, 0.1}, 3.0, 0.16};
        case Voice::Bass: return {{1.0, 0.45, 0.1, 0.0}, 1.4, 0.38};
    }
    return {{1.0, 0, 0, 0}, 1.0, 0.3};
}

double frequencyOf(int key) {
    // Key 69 is the A at 440 Hz, and twelve keys double the frequency: 81 gives 880.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

void addNote(std::vector<float>& out, const Piece& piece, const Note& note, const Timbre& timbre) {
    const double start = secondsAt(piece, note.start);
    const double length = secondsAt(piece, note.start + note.length) - start;
    constexpr double kAttack = 0.012;
    constexpr double kRelease = 0.25;
    const double frequency = frequencyOf(note.key);
    const double level = timbre.loudness * note.velocity / 127.0;
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    // The note sounds on past its written length while the release fades it.
    const auto count = static_cast<std::size_t>((length + kRelease) * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // A 12 ms rise avoids a click at the start; the decay runs from the first sample.
        double envelope = std::min(1.0, t / kAttack) * std::exp(-t * timbre.decayPerSecond);
        // After the written length a straight fade reaches zero 0.25 seconds later, just where the
        // loop ends.
        if (t > length) envelope *= std::max(0.0, 1.0 - (t - length) / kRelease);
        const double vibrato = 1.0 + 0.002 * std::sin(2 * std::numbers::pi * 5.0 * t) * std::min(1.0, t / 0.3);
        double tone = 0;
        for (int h = 0; h < 4; ++h) {
            tone += timbre.harmonics[h] * std::sin(2 * std::numbers::pi * frequency * (h + 1) * vibrato * t);
        }
        out[first + i] += static_cast<float>(level * envelope * tone);
    }
}

// A few feedback delays of prime lengths: a small, soft room.
void addRoom(std::vector<float>& samples) {
    const std::vector<float> dry = samples;
    for (const int delayMs : {29, 37, 43, 53}) {
        const auto delay = static_cast<std::size_t>(delayMs * kSampleRate / 1000);
        std::vector<float> echo(samples.size(), 0.0f);
        // The echo feeds on itself, so one click returns at strengths 1, 0.72, 0.52 and so on,
        // each a delay apart. Reading the dry copy keeps the four delays side by side instead of
        // one echoing another.
        for (std::size_t i = delay; i < samples.size(); ++i) echo[i] = dry[i - delay] + 0.72f * echo[i - delay];
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += 0.05f * echo[i];
    }
}

void normalize(std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // Silence stays as it is; scaling would divide by zero.
    if (peak == 0) return;
    for (float& s : samples) s *= 0.9f / peak;
}

}  // namespace

std::vector<float> render(const Piece& piece) {
    // The size is fixed here and addNote stops at the end of the buffer. A piece without notes
    // still gives 2.5 seconds of silence.
    std::vector<float> samples(
        static_cast<std::size_t>((secondsAt(piece, endTick(piece)) + kTailSeconds) * kSampleRate));
    for (const Track& track : piece.tracks) {
        const Timbre timbre = timbreOf(track.voice);
        for (const Note& note : track.notes) addNote(samples, piece, note, timbre);
    }
    addRoom(samples);
    normalize(samples);
    return samples;
}

std::vector<std::int16_t> pcmOf(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    // Clamping keeps other callers' samples in range as well: 1 becomes 32767 and -1 becomes
    // -32767.
    for (float s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return pcm;
}

}  // namespace music
